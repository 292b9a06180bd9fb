# SPDX-FileCopyrightText: 2026 The Veskora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a validator and fails on anything it reports beyond hints: an error, a warning or a
# failing exit.
#   validates.sh VALIDATOR [ARGS...] FILE
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
[ $status -eq 0 ] || exit 1
# desktop-file-validate exits 0 after warnings; appstreamcli marks them "W:" and errors "E:".
if printf '%s\n' "$output" | grep -E -q '(error|warning): |^[EW]: '; then exit 1; fi
exit 0
