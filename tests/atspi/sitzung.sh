#!/usr/bin/env bash
# What a screen reader runs in: a virtual X display and a D-Bus session bus of its own (which
# starts the AT-SPI bus when Qt asks for it). Runs the given AT-SPI client there with the system
# Python, which has Debian's pyatspi, and ends with the client's exit status.
# Usage: sitzung.sh <client.py> [arguments ...]
set -euo pipefail
for werkzeug in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$werkzeug" >/dev/null || { echo "sitzung: $werkzeug missing (scripts/setup)"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' || { echo "sitzung: python3-pyatspi missing"; exit 1; }

anzeige=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$anzeige" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$anzeige"' EXIT
for _ in $(seq 100); do [ -s "$anzeige" ] && break; sleep 0.1; done
[ -s "$anzeige" ] || { echo "sitzung: Xvfb reported no display"; exit 1; }
export DISPLAY=:$(cat "$anzeige")
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
dbus-run-session -- /usr/bin/python3 "$@"
