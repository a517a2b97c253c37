#!/usr/bin/env bash
# What the program says when it starts under a locale whose character set is not UTF-8, as a fresh
# login's POSIX locale: nothing about the locale (Qt 6.8 warns in four lines unless the program has
# chosen UTF-8 first), and its window with its German title. The program is started on a virtual
# display until its window is shown, by when Qt has looked at the locale.
# Usage: start-meldungen.sh <the program Kardolin>
set -euo pipefail
programm=$(realpath "$1")
source "$(dirname "$0")/../scripts/virtuelle-anzeige.sh"
source "$(dirname "$0")/pruefung.sh"
anzeige_pid= fenstermanager_pid= programm_pid= programm_meldungen=
trap 'kill $programm_pid $anzeige_pid 2>/dev/null || true; rm -f "$programm_meldungen"' EXIT

# Name, then the locale variables the program starts with (virtuelle-anzeige.sh sets LC_ALL for
# the tools, so each start sets its own).
faelle=(
  "LC_ALL=C|LC_ALL=C"
  "LANG=C, no LC_ALL|-u LC_ALL LANG=C"
  "LC_ALL=POSIX over LANG=C.UTF-8|LC_ALL=POSIX LANG=C.UTF-8"
  "LC_CTYPE=C under LANG=C.UTF-8|-u LC_ALL LANG=C.UTF-8 LC_CTYPE=C"
)
for fall in "${faelle[@]}"; do
  name=${fall%%|*}
  read -ra umgebung <<<"${fall#*|}"
  echo "== $name"
  if programm_zeigen "Häufigkeit von Ziffern berechen" "" 800x600x24 \
    env "${umgebung[@]}" QT_QPA_PLATFORM=xcb "$programm"; then
    ok "the window is shown"
  else
    bad "the window is shown"
  fi
  check "nothing said about the locale" eval '! grep -i "locale" "$programm_meldungen"'
  kill $programm_pid $anzeige_pid 2>/dev/null || true
  wait $programm_pid $anzeige_pid 2>/dev/null || true
  rm -f "$programm_meldungen"
  programm_pid= anzeige_pid=
done

echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
