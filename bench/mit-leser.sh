#!/usr/bin/env bash
# Runs the benchmark as a screen reader's user meets the program: with the accessibility bridge on
# and an AT-SPI client listening to every event (zuhoerer.py), in the surroundings the screen-reader
# test uses.
# Usage: mit-leser.sh <kardolin_bench>
set -euo pipefail
hier=$(dirname "$0")
bash "$hier/../tests/atspi/sitzung.sh" "$hier/zuhoerer.py" "$(realpath "$1")"
