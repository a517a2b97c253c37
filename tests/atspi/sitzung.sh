#!/usr/bin/env bash
# What a screen reader runs in: a virtual X display and a D-Bus session bus of its own (which
# starts the AT-SPI bus when a client asks for it; Qt's bridge waits for it to be there). Runs the
# given AT-SPI client there with the system Python, which has Debian's pyatspi, and ends with the
# client's exit status.
# A client that exits with 75 says the program could not reach the display; that is the
# surroundings, not the program, so it runs again on a new display (three times at most).
# Usage: sitzung.sh <client.py> [arguments ...]
set -euo pipefail
for werkzeug in Xvfb xwininfo dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$werkzeug" >/dev/null || { echo "sitzung: $werkzeug missing (scripts/setup)"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' || { echo "sitzung: python3-pyatspi missing"; exit 1; }
source "$(dirname "$0")/../../scripts/virtuelle-anzeige.sh"

anzeige_pid=
trap 'kill $anzeige_pid 2>/dev/null || true' EXIT
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
for versuch in 1 2 3; do
  virtuelle_anzeige_starten 1024x768x24
  status=0
  dbus-run-session -- /usr/bin/python3 "$@" || status=$?
  [ "$status" -eq 75 ] || exit "$status"
  echo "sitzung: the program could not reach display $DISPLAY (attempt $versuch)"
  kill "$anzeige_pid" 2>/dev/null || true
  wait "$anzeige_pid" 2>/dev/null || true
done
exit 75
