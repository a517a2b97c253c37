#!/usr/bin/env bash
# Started where no window can be shown, the program says so in one German line of its own and
# exits with status 1: with no display named, and with a DISPLAY or WAYLAND_DISPLAY that nothing
# answers (where Qt itself would abort with an English line).
# Usage: ohne-anzeige.sh <the program Kardolin>
set -euo pipefail
programm=$(realpath "$1")
source "$(dirname "$0")/pruefung.sh"
leer=$(mktemp -d)
meldungen=$(mktemp)
trap 'rm -rf "$leer" "$meldungen"' EXIT
# A display number with no server behind it.
nummer=869
while [ -e "/tmp/.X11-unix/X$nummer" ] || [ -e "/tmp/.X$nummer-lock" ]; do nummer=$((nummer + 1)); done

# ohne <what> <line it starts with> <VAR=value>...: one start in that environment.
ohne() {
  local was=$1 anfang=$2 status=0
  shift 2
  echo "== $was"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$leer" \
    "$@" "$programm" >/dev/null 2>"$meldungen" || status=$?
  check "exit status 1" test "$status" -eq 1
  check "one line" test "$(wc -l <"$meldungen")" -eq 1
  check "it begins \"$anfang\"" grep -qF "$anfang" "$meldungen"
  check "it names xvfb-run and the program" grep -qF "xvfb-run $programm" "$meldungen"
  sed 's/^/   /' "$meldungen"
}

ohne "no display named" "Kardolin: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt)."
ohne "DISPLAY with no server" "Kardolin: die grafische Anzeige :$nummer ist nicht erreichbar." \
  DISPLAY=:$nummer
ohne "WAYLAND_DISPLAY with no compositor" \
  "Kardolin: die grafische Anzeige kardolin-nirgends ist nicht erreichbar." \
  WAYLAND_DISPLAY=kardolin-nirgends
ohne "both, in a Wayland session" "Kardolin: die grafische Anzeige :$nummer ist nicht erreichbar." \
  DISPLAY=:$nummer WAYLAND_DISPLAY=kardolin-nirgends XDG_SESSION_TYPE=wayland

echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
