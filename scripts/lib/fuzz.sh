# Runs every fuzz target of the fuzz build for a bounded time. Sourced, not run.

FUZZ_BUILD=build/fuzz
FUZZ_WORK=build/fuzz/work
FUZZ_SECONDS=20

# Each target starts from its seeds in fuzz/corpus and from what its earlier runs kept, and fails
# the script on any finding: a crash, a sanitizer report, a leak, a slow input or memory beyond
# libFuzzer's limit. A target whose program and seeds have not changed since its last clean run
# is not run again.
run_fuzzers() {
  local name maxLength log stamp
  while read -r name maxLength; do
    stamp=$FUZZ_WORK/$name.passed
    log=$FUZZ_WORK/$name.log
    if [ -f "$stamp" ] &&
      [ -z "$(find "$FUZZ_BUILD/fuzz/$name" "fuzz/corpus/$name" -newer "$stamp" -print -quit)" ]; then
      echo "fuzz $name: unchanged since its last clean run"
      continue
    fi
    mkdir -p "$FUZZ_WORK/$name"
    if ! "$FUZZ_BUILD/fuzz/$name" -max_total_time=$FUZZ_SECONDS -max_len="$maxLength" \
      -timeout=10 -print_final_stats=1 -artifact_prefix="$FUZZ_WORK/$name-" \
      "$FUZZ_WORK/$name" "fuzz/corpus/$name" >"$log" 2>&1; then
      tail -n 60 "$log"
      echo "fuzz $name: FINDING (log: $log)"
      return 1
    fi
    echo "fuzz $name: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") runs, no finding"
    touch "$stamp"
  done <"$FUZZ_BUILD/fuzz/fuzz_targets.txt"
}
