#!/usr/bin/env bash
# Runs the benchmark as a screen reader's user meets the program: on a virtual X display, with
# the accessibility bridge on and an AT-SPI client listening to every event, in a D-Bus session of
# its own (which starts the AT-SPI bus when Qt asks for it).
# Usage: mit-leser.sh <kardolin_bench>
set -euo pipefail
programm=$(realpath "$1")
anzeige=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$anzeige" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$anzeige"' EXIT
for _ in $(seq 100); do [ -s "$anzeige" ] && break; sleep 0.1; done
[ -s "$anzeige" ] || { echo "$(basename "$0"): Xvfb reported no display"; exit 1; }
export DISPLAY=:$(cat "$anzeige")
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# The system Python, which has Debian's pyatspi.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/zuhoerer.py" "$programm"
