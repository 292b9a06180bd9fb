# SPDX-FileCopyrightText: 2026 The Veskora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the fuzz targets of the fuzz build: briefly for the tests, or long for a campaign. Sourced,
# from the top of the repository, not run.

# Absolute, since the window's fuzzer runs each input in a data folder of its own, where relative
# names of the corpus and the artifacts would point elsewhere.
FUZZ_BUILD=$PWD/build/fuzz
FUZZ_WORK=$FUZZ_BUILD/work
FUZZ_CAMPAIGN=$FUZZ_BUILD/campaign
FUZZ_SECONDS=20
# The campaign's executions of every target over all its runs, one "target count" line each; kept
# beside the corpora so that the count goes on from any clone.
FUZZ_TOTALS=$PWD/fuzz/campaign_executions.txt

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
      "$FUZZ_WORK/$name" "$PWD/fuzz/corpus/$name" >"$log" 2>&1; then
      tail -n 60 "$log"
      echo "fuzz $name: FINDING (log: $log)"
      return 1
    fi
    echo "fuzz $name: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") runs, no finding"
    touch "$stamp"
  done <"$FUZZ_BUILD/fuzz/fuzz_targets.txt"
}

# One campaign run of the given targets (every target when none is given) for the given seconds
# each, starting from fuzz/corpus and from the corpus that earlier campaigns grew in
# $FUZZ_CAMPAIGN; its executions add to $FUZZ_TOTALS. Each target runs as one process per core,
# all sharing its grown corpus (libFuzzer reloads what the others add), and its executions are
# the sum over them. A finding ends that process's run and is kept in $FUZZ_CAMPAIGN and named in
# the table; the other targets still run. Each grown corpus is then merged into a minimal one that
# replaces fuzz/corpus/<target>, whose coverage the table gives, one row per target. Fails when
# any target found something.
run_campaign() {
  local seconds=$1
  shift
  local -a selected=("$@")
  local workers name maxLength target grown log worker executions total cov ft files bytes findings
  local found=0
  workers=$(nproc)
  touch "$FUZZ_TOTALS"
  printf '| target | executions | executions, all runs | cov | ft | corpus | findings |\n'
  printf '|---|---:|---:|---:|---:|---:|---|\n'
  while read -r name maxLength; do
    if [ ${#selected[@]} -gt 0 ] && ! [[ " ${selected[*]} " == *" $name "* ]]; then
      continue
    fi
    target=$FUZZ_BUILD/fuzz/$name
    grown=$FUZZ_CAMPAIGN/$name
    log=$FUZZ_CAMPAIGN/$name.log
    mkdir -p "$grown"
    rm -rf "$grown.merged"
    touch "$grown.started"
    for ((worker = 1; worker <= workers; worker++)); do
      "$target" -max_total_time="$seconds" -max_len="$maxLength" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$FUZZ_CAMPAIGN/$name-" "$grown" "$PWD/fuzz/corpus/$name" \
        >"$log.$worker" 2>&1 &
    done
    wait
    executions=$(cat "$log".[0-9]* | sed -n 's/^stat::number_of_executed_units: *//p' |
      awk '{ sum += $1 } END { print sum + 0 }')
    total=$(($(awk -v name="$name" '$1 == name { print $2 }' "$FUZZ_TOTALS") + executions))
    { grep -v "^$name " "$FUZZ_TOTALS" || true; echo "$name $total"; } |
      sort >"$FUZZ_TOTALS.new"
    mv "$FUZZ_TOTALS.new" "$FUZZ_TOTALS"

    mkdir "$grown.merged"
    "$target" -merge=1 -max_len="$maxLength" -timeout=10 "$grown.merged" \
      "$PWD/fuzz/corpus/$name" "$grown" >"$log.merge" 2>&1
    rm -rf "fuzz/corpus/$name"
    mv "$grown.merged" "fuzz/corpus/$name"
    "$target" -runs=0 -max_len="$maxLength" "$PWD/fuzz/corpus/$name" >"$log.coverage" 2>&1
    read -r cov ft < <(sed -n 's/.*INITED cov: \([0-9]*\) ft: \([0-9]*\).*/\1 \2/p' "$log.coverage") ||
      true
    files=$(find "fuzz/corpus/$name" -type f | wc -l)
    bytes=$(find "fuzz/corpus/$name" -type f -printf '%s\n' | awk '{ sum += $1 } END { print sum + 0 }')

    findings=$(find "$FUZZ_CAMPAIGN" -maxdepth 1 -name "$name-*" -newer "$grown.started" -printf '%f ')
    if [ -n "$findings" ]; then
      found=1
    else
      findings=none
    fi
    printf '| %s | %s | %s | %s | %s | %s files, %s bytes | %s |\n' \
      "$name" "$executions" "$total" "$cov" "$ft" "$files" "$bytes" "$findings"
  done <"$FUZZ_BUILD/fuzz/fuzz_targets.txt"
  return $found
}
