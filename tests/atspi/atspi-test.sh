#!/usr/bin/env bash
# Kardolin as a screen reader meets it: on a virtual X display, with a D-Bus session bus of its own
# (which starts the AT-SPI bus when Qt asks for it), read through the AT-SPI client pyatspi.
# Usage: atspi-test.sh <Kardolin program>
set -euo pipefail
programm=$(realpath "$1")
for werkzeug in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$werkzeug" >/dev/null || { echo "atspi-test: $werkzeug missing (scripts/setup)"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' || { echo "atspi-test: python3-pyatspi missing"; exit 1; }

anzeige=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$anzeige" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$anzeige"' EXIT
for _ in $(seq 100); do [ -s "$anzeige" ] && break; sleep 0.1; done
[ -s "$anzeige" ] || { echo "$(basename "$0"): Xvfb reported no display"; exit 1; }
export DISPLAY=:$(cat "$anzeige")
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# The system Python, which has Debian's pyatspi.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/leser.py" "$programm"
