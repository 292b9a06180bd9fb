#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Veskora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window as a screen reader meets it over AT-SPI, without the machine's display: a
# private X server, a private D-Bus session with its accessibility bus, the program in its data
# folder, and a probe (at_spi_probe.py) that finds the table, reads the cell of 啊 and follows the
# focus as the arrow keys move it. Every process it starts ends with it.
#
# at_spi_test.sh PROGRAM DATA_FOLDER
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
data=$(realpath "$2")

fail() {
  echo "at_spi_test: $*" >&2
  exit 1
}

# Inside the private session: the accessibility bus, the program, then the probe.
if [ "${AT_SPI_TEST_IN_SESSION:-}" = 1 ]; then
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/bus.log" 2>&1 &
  bus=$!
  # In Chinese, the language the probe reads, whatever the machine's.
  (cd "$data" && LANG=zh_CN.UTF-8 LANGUAGE=zh_CN QT_QPA_PLATFORM=xcb \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program") >"$WORK/program.log" 2>&1 &
  app=$!
  status=0
  /usr/bin/python3 "$here/at_spi_probe.py" || status=$?
  kill "$app" "$bus" 2>/dev/null || true
  wait "$app" "$bus" 2>/dev/null || true
  if [ "$status" -ne 0 ]; then
    echo "--- the program's output:" >&2
    cat "$WORK/program.log" >&2
  fi
  exit "$status"
fi

for tool in Xvfb dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
  command -v "$tool" >/dev/null || fail "$tool is missing: scripts/test installs it"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"

WORK=$(mktemp -d)
export WORK
xserver=
cleanup() {
  if [ -n "$xserver" ]; then
    kill "$xserver" 2>/dev/null || true
    wait "$xserver" 2>/dev/null || true
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT

# The first display number that no X server holds, nor any test running beside this one.
display=
for number in $(seq 90 189); do
  if [ ! -e "/tmp/.X$number-lock" ] && [ ! -e "/tmp/.X11-unix/X$number" ]; then
    display=$number
    break
  fi
done
[ -n "$display" ] || fail "no free X display number"
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
xserver=$!
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  kill -0 "$xserver" 2>/dev/null || { cat "$WORK/xvfb.log" >&2; fail "Xvfb did not start"; }
  sleep 0.1
done
[ -e "/tmp/.X11-unix/X$display" ] || fail "Xvfb did not open display :$display"

# The program keeps its settings in a home of the test's own.
mkdir -m 700 "$WORK/home" "$WORK/runtime"
env -u WAYLAND_DISPLAY DISPLAY=":$display" HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" \
  XDG_DATA_HOME="$WORK/home/.local/share" XDG_STATE_HOME="$WORK/home/.local/state" \
  XDG_RUNTIME_DIR="$WORK/runtime" AT_SPI_TEST_IN_SESSION=1 \
  timeout --kill-after=5 60 dbus-run-session -- bash "$0" "$program" "$data"
