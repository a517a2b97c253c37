#!/usr/bin/env bash
# Kardolin as a blind user hears it: driven by keys with the real Orca listening (gehoert.py).
# Usage: orca-test.sh <Kardolin program>
set -euo pipefail
hier=$(dirname "$0")
for werkzeug in orca openbox xdotool xprop; do
  command -v "$werkzeug" >/dev/null || { echo "orca-test: $werkzeug missing (scripts/setup)"; exit 1; }
done
bash "$hier/../atspi/sitzung.sh" "$hier/gehoert.py" "$(realpath "$1")"
