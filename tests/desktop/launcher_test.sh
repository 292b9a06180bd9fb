# SPDX-FileCopyrightText: 2026 The Veskora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed launcher, started from several places and ways: the window comes up with all
# data loaded, in the installed data folder, unless the folder it is started in holds the
# dictionary's data files, which it then uses. A file named on its command line is in the folder
# it was started from.
#   launcher_test.sh PREFIX WINDOW_PROBE WORK_DIR
prefix=$1 probe=$2 work=$3
installedData=$(cd "$prefix/share/veskora" && pwd -P)
title='Veskora V1.1    Orsam编'
failures=0

rm -rf "$work"
mkdir -p "$work/unrelated" "$work/links" "$work/own data" "$work/database only"
ln -s "$prefix/bin/veskora" "$work/links/veskora"
cp "$installedData"/* "$work/own data/"
cp "$installedData/veskjnm.mwt" "$work/database only/"

# case NAME FOLDER EXPECTED_DATA_FOLDER COMMAND...: runs COMMAND in FOLDER under the probe.
case_() {
  name=$1 folder=$2 expected=$(cd "$3" && pwd -P)
  shift 3
  # In a sanitizer build the probe brings the sanitizer's runtime into every process of the
  # launcher, its shell and readlink too: it need not come first there, and their leaks at exit
  # are not the dictionary's (the probe ends the program before a leak check could run).
  # The design's Chinese interface, whatever the machine's locale, and settings of the test's own.
  report=$(cd "$folder" && QT_QPA_PLATFORM=offscreen LANGUAGE=zh_CN XDG_CONFIG_HOME="$work/config" \
    LD_PRELOAD="$probe" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:detect_leaks=0" \
    timeout 60 "$@" 2>&1)
  problems=
  value() { printf '%s\n' "$report" | sed -n "s/^$1: //p"; }
  [ "$(value folder)" = "$expected" ] || problems="$problems; runs in '$(value folder)', not '$expected'"
  [ "$(value 'error box')" = none ] || problems="$problems; error box '$(value 'error box')'"
  [ "$(value title)" = "$title" ] || problems="$problems; title '$(value title)'"
  [ "$(value 'memo1 lines')" -gt 0 ] 2>/dev/null || problems="$problems; no help text in memo1"
  [ "$(value 'StringGrid1 row 2 ink')" -gt 0 ] 2>/dev/null ||
    problems="$problems; the grid's first record row is empty"
  if [ -n "$problems" ]; then
    echo "FAIL: $name${problems}"
    printf '%s\n' "$report" | sed 's/^/  | /'
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
}

case_ "by its path from an unrelated folder" \
  "$work/unrelated" "$installedData" "$prefix/bin/veskora"
case_ "by name through PATH, as the menu entry starts it" \
  "$work/unrelated" "$installedData" env PATH="$prefix/bin:$PATH" veskora
case_ "through a symbolic link in another folder" \
  "$work/unrelated" "$installedData" "$work/links/veskora"
case_ "in a folder with data of its own" \
  "$work/own data" "$work/own data" "$prefix/bin/veskora"
# One file is not a dictionary: the installed data is used.
case_ "in a folder with the character database alone" \
  "$work/database only" "$installedData" "$prefix/bin/veskora"

# A practice sheet written through the launcher lands where the user started it, not in the data
# folder the program runs in.
said=$(cd "$work/unrelated" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  timeout 60 "$prefix/bin/veskora" --practice-sheet 好 sheet.pdf 2>&1)
if [ -s "$work/unrelated/sheet.pdf" ] && [ ! -e "$installedData/sheet.pdf" ]; then
  echo "ok: a practice sheet from the command line, in the folder it was started from"
else
  echo "FAIL: the practice sheet is not in $work/unrelated"
  printf '%s\n' "$said" | sed 's/^/  | /'
  failures=$((failures + 1))
fi

# A task of the command line names its file from the folder it was started in, though the
# program runs in the data folder; the favourites live in a home of the test's own.
header=$(printf 'character,pinyin,strokes,radical,codepoint,meaning\r')
if (cd "$work/unrelated" && env -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CONFIG_HOME \
  HOME="$work/home" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  timeout 60 "$prefix/bin/veskora" --export-favourites list.csv >/dev/null) &&
  [ "$(head -n 1 "$work/unrelated/list.csv")" = "$header" ]; then
  echo "ok: a task of the command line writes where it was started"
else
  echo "FAIL: a task of the command line writes where it was started"
  failures=$((failures + 1))
fi

[ $failures -eq 0 ]
