#!/usr/bin/env bash
# Kardolin as a blind user hears it: driven by keys with the real Orca listening (gehoert.py, or
# with --gedrosselt on a machine slowed down, gedrosselt.py).
# Usage: orca-test.sh [--gedrosselt] <Kardolin program>
set -euo pipefail
hier=$(dirname "$0")
pruefung=gehoert.py
if [ "${1-}" = --gedrosselt ]; then
  pruefung=gedrosselt.py
  shift
fi
for werkzeug in orca openbox xdotool xprop; do
  command -v "$werkzeug" >/dev/null || { echo "orca-test: $werkzeug missing (scripts/setup)"; exit 1; }
done
bash "$hier/../atspi/sitzung.sh" "$hier/$pruefung" "$(realpath "$1")"
