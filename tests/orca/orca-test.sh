#!/usr/bin/env bash
# Kardolin as a blind user hears it: driven by keys with the real Orca listening (gehoert.py, or
# with --gedrosselt on a machine slowed down, gedrosselt.py; --gedrosselt-tab adds Tab in each run
# for a figure scripts/bench prints).
# Usage: orca-test.sh [--gedrosselt | --gedrosselt-tab] <Kardolin program>
set -euo pipefail
hier=$(dirname "$0")
pruefung=gehoert.py
mehr=()
case "${1-}" in
  --gedrosselt) pruefung=gedrosselt.py; shift ;;
  --gedrosselt-tab) pruefung=gedrosselt.py; mehr=(--tab); shift ;;
esac
for werkzeug in orca openbox xdotool xprop; do
  command -v "$werkzeug" >/dev/null || { echo "orca-test: $werkzeug missing (scripts/setup)"; exit 1; }
done
bash "$hier/../atspi/sitzung.sh" "$hier/$pruefung" "$(realpath "$1")" "${mehr[@]}"
