#!/usr/bin/env bash
# Kardolin as a screen reader meets it, read through the AT-SPI client pyatspi (leser.py).
# Usage: atspi-test.sh <Kardolin program>
set -euo pipefail
hier=$(dirname "$0")
bash "$hier/sitzung.sh" "$hier/leser.py" "$(realpath "$1")"
