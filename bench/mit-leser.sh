#!/usr/bin/env bash
# Runs the benchmark as a screen reader's user meets the program: with the accessibility bridge on
# and an AT-SPI client listening to every event (zuhoerer.py), in the surroundings the screen-reader
# test uses.
# With --nur-bruecke the bridge is on and the client listens to nothing.
# Usage: mit-leser.sh [--nur-bruecke] <kardolin_bench>
set -euo pipefail
hier=$(dirname "$0")
nur_bruecke=()
if [ "${1-}" = --nur-bruecke ]; then
  nur_bruecke=(--nur-bruecke)
  shift
fi
bash "$hier/../tests/atspi/sitzung.sh" "$hier/zuhoerer.py" "${nur_bruecke[@]}" "$(realpath "$1")"
