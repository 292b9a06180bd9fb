#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Veskora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The recognize tool as a user runs it: a cross and a stroke across recognized first, a line for
# every line read, the lines it cannot read empty and named on standard error with an exit of 1,
# and a folder without the median file refused.
set -uo pipefail
recognize=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

printf '100,500 900,500;500,100 500,900\n0,1 2\n\n150,480 850,500\r\n' >"$work/in.txt"
(cd "$data" && "$recognize") <"$work/in.txt" >"$work/out.txt" 2>"$work/err.txt"
status=$?
[ "$status" -eq 1 ] || fail "exit $status, not 1"
[ "$(wc -l <"$work/out.txt")" -eq 4 ] || fail "not one line out for each line in: $(cat "$work/out.txt")"
[ "$(sed -n 1p "$work/out.txt" | cut -d' ' -f1)" = "十" ] || fail "the cross: $(sed -n 1p "$work/out.txt")"
[ "$(sed -n 1p "$work/out.txt" | wc -w)" -eq 10 ] || fail "not ten candidates"
[ -z "$(sed -n 2p "$work/out.txt")" ] && [ -z "$(sed -n 3p "$work/out.txt")" ] ||
  fail "a line it cannot read gives output"
[ "$(sed -n 4p "$work/out.txt" | cut -d' ' -f1)" = "一" ] || fail "the stroke: $(sed -n 4p "$work/out.txt")"
grep -qx 'recognize: line 2: stroke 1: "2" is no point x,y of whole numbers from 0 to 1000' \
  "$work/err.txt" || fail "line 2's message: $(cat "$work/err.txt")"
grep -qx 'recognize: line 3: no strokes' "$work/err.txt" || fail "line 3's message"
[ "$(wc -l <"$work/err.txt")" -eq 2 ] || fail "messages for lines that read: $(cat "$work/err.txt")"

# --data names the folder from anywhere; all lines read give an exit of 0.
echo '100,500 900,500;500,100 500,900' | (cd "$work" && "$recognize" --data "$data") >"$work/out.txt" ||
  fail "--data: exit $?"
[ "$(cut -d' ' -f1 "$work/out.txt")" = "十" ] || fail "--data: $(cat "$work/out.txt")"

# Without the median file there is nothing to recognize with.
echo '1,1' | (cd "$work" && "$recognize") >/dev/null 2>"$work/err.txt"
[ $? -eq 2 ] || fail "without the median file: not 2"
grep -q 'cannot read ./vesksx.dat' "$work/err.txt" || fail "without the file: $(cat "$work/err.txt")"
echo "recognize: every check passed"
