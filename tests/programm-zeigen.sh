#!/usr/bin/env bash
# The second try of programm_zeigen (scripts/virtuelle-anzeige.sh), which the package tests rely
# on: a program that could not reach its display, as Qt says, is started again on a new display and
# its window is found there; a program that fails for another reason is not started again.
# Usage: programm-zeigen.sh <the program Kardolin>
set -euo pipefail
programm=$(realpath "$1")
source "$(dirname "$0")/../scripts/virtuelle-anzeige.sh"
source "$(dirname "$0")/pruefung.sh"
starts=$(mktemp)
ausgabe=$(mktemp)
anzeige_pid= fenstermanager_pid= programm_pid= programm_meldungen=
trap 'kill $programm_pid $anzeige_pid 2>/dev/null || true
  rm -f "$starts" "$ausgabe" "$programm_meldungen"' EXIT

# Its first start ends as the program does on a display that does not answer (or, with "qt", as
# another Qt program does); the next one is the program.
erst_ohne_anzeige() {
  echo "$DISPLAY" >>"$starts"
  if [ "$(wc -l <"$starts")" -eq 1 ]; then
    if [ "$1" = qt ]; then
      echo "qt.qpa.xcb: could not connect to display $DISPLAY" >&2
      return 1
    fi
    exec env DISPLAY=:869 "$programm"
  fi
  exec env QT_QPA_PLATFORM=xcb "$programm"
}
for wie in kardolin qt; do
  echo "== the display cannot be reached at the first start ($wie)"
  : >"$starts"
  check "the window is found" eval \
    'programm_zeigen "Häufigkeit von Ziffern berechen" "" 800x600x24 erst_ohne_anzeige $wie >"$ausgabe"'
  check "it says what it tried again" grep -qF "could not reach display $(head -n 1 "$starts") (attempt 1)" "$ausgabe"
  check "two starts, on two displays" test "$(sort -u "$starts" | wc -l)" -eq 2
  check "the window is on the second" test "$(tail -n 1 "$starts")" = "$DISPLAY"
  check "the first display is gone" eval '! DISPLAY=$(head -n 1 "$starts") xwininfo -root >/dev/null 2>&1'
  kill $programm_pid $anzeige_pid 2>/dev/null || true
  wait $programm_pid $anzeige_pid 2>/dev/null || true
  rm -f "$programm_meldungen"
done

echo "== any other failure"
: >"$starts"
scheitert() { echo "$DISPLAY" >>"$starts"; echo "kaputt" >&2; return 1; }
check "no window, and a failure" eval '! programm_zeigen "Häufigkeit von Ziffern berechen" "" 800x600x24 scheitert >"$ausgabe"'
check "started once" test "$(wc -l <"$starts")" -eq 1
check "what the program said is kept" grep -qx kaputt "$programm_meldungen"

echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
