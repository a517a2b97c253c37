#!/usr/bin/env bash
# What a Windows screen reader is told of the results: Kardolin.exe under Wine on a virtual display,
# with the stand-in for UI Automation (uiaattrappe.cpp) writing down every event Qt raises, driven
# by keys as a blind user drives it: a run at each of the three speeds, a very fast one again from
# "Berechnen" itself, then a slow run cancelled, then a range refused by the message box. Each must
# raise exactly one notification, with the text Orca hears, after the focus event that puts the
# focus back (on "Berechnen", after the message box on the field Enter was pressed in). Nothing is
# raised as a notification before the first key or while a run goes on.
# Usage: ansage-test.sh <Kardolin.exe> <stand-in uiautomationcore.dll> <fensterpruefer.exe>
#          <DLL>...  (the DLLs Kardolin.exe loads: Wine looks for them in those DLLs' folders)
set -euo pipefail
hier=$(dirname "$0")
source "$hier/../../scripts/virtuelle-anzeige.sh"
programm=$(realpath "$1")
attrappe=$(realpath "$2")
pruefer_programm=$(realpath "$3")
shift 3
titel="Häufigkeit von Ziffern berechen"

export WINEPREFIX=$(mktemp -d)
source "$hier/wine-umgebung.sh"
# Qt loads UI Automation from the system folder, where the stand-in takes the place of Wine's own.
WINEDLLOVERRIDES+=";uiautomationcore=n;winemenubuilder.exe=d"
# The window's title passes between the shell and Wine as UTF-8.
export LANG=C.UTF-8
unset LC_ALL
WINEPATH=
for dll; do
  WINEPATH+="${WINEPATH:+;}Z:$(dirname "$(realpath "$dll")" | tr / '\\')"
done
export WINEPATH
export KARDOLIN_UIA_PROTOKOLL='C:\uia-ereignisse.txt'
protokoll=$WINEPREFIX/drive_c/uia-ereignisse.txt
anzeige_pid= fenstermanager_pid= programm_pid= programm_meldungen=
cleanup() {
  # The program ends with the Wine session; its end is no news.
  { "$wineserver" -k; [ -z "$programm_pid" ] || wait "$programm_pid"; } 2>/dev/null || true
  kill $fenstermanager_pid $anzeige_pid 2>/dev/null || true
  rm -rf "$WINEPREFIX" "$programm_meldungen"
}
trap cleanup EXIT
source "$hier/../pruefung.sh"

"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w
cp "$attrappe" "$WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll"
cp "$pruefer_programm" "$WINEPREFIX/drive_c/fensterpruefer.exe"

# The log's lines after line <n>, and what they tell.
seit() { [ -f "$protokoll" ] && tail -n +"$(($1 + 1))" "$protokoll" | tr -d '\r' || true; }
zeilen() { seit 0 | wc -l; }
mitteilungen() { seit "$1" | awk -F'\t' '$1 == "Mitteilung"'; }
# hat <n> <what> [<which> [<name>]]: a line of that kind came after line <n>.
hat() {
  seit "$1" | awk -F'\t' -v was="$2" -v welche="${3:-}" -v name="${4:-}" '
    $1 == was && (welche == "" || $2 == welche) && (name == "" || $3 == name) { f = 1 }
    END { exit !f }'
}
# The name of the control the last focus event (UIA_AutomationFocusChangedEventId) went to.
fokus() { seit 0 | awk -F'\t' '$1 == "Ereignis" && $2 == 20005 { n = $3 } END { print n }'; }
fokus_nicht() { local jetzt; jetzt=$(fokus); [ -n "$jetzt" ] && [ "$jetzt" != "$1" ]; }
fokus_auf() { [ "$(fokus)" = "$1" ]; }
# Typed into the active window, as a user does.
taste() {
  xdotool windowactivate --sync "$haupt" 2>/dev/null || true
  xdotool key --window "$haupt" "$1"
}
# gehe <key> <name>: the key moves the focus to the control <name>.
gehe() {
  taste "$1"
  warte fokus_auf "$2" || bad "$1 moves the focus to \"$2\" (the log last names \"$(fokus)\")"
}
# waehle <speed>: Shift+Tab from "Berechnen" reaches the chosen speed, the arrow keys the others;
# Space chooses one.
optionen=(langsam schnell "sehr schnell")
platz() { local k; for k in 0 1 2; do [ "${optionen[k]}" = "$1" ] && echo "$k"; done; }
waehle() {
  local jetzt
  taste shift+Tab
  warte fokus_nicht Berechnen || true
  for _ in 1 2; do
    jetzt=$(fokus)
    [ -n "$(platz "$jetzt")" ] && [ "$jetzt" != "$1" ] || break
    if [ "$(platz "$jetzt")" -lt "$(platz "$1")" ]; then taste Down; else taste Up; fi
    warte fokus_nicht "$jetzt" || true
  done
  check "the keys reach the option \"$1\"" fokus_auf "$1"
  taste space
}

# ende <what> <mark> <text> [<focus>]: the run started after line <mark> of the log has ended once
# it has raised a notification. Exactly one, with <text>, raised as Qt's string notification (kind
# Other, processing ImportantMostRecent), and after the run's last focus event, which went to
# <focus> ("Berechnen" unless named).
mitteilung_zeile=
ende() {
  local was=$1 marke=$2 erwartet=$3 fokus_danach=${4:-Berechnen} liste letzter
  mitteilung_zeile=
  if ! warte eval '[ -n "$(mitteilungen "$marke")" ]'; then
    bad "$was: a notification at the end of the run"
    return
  fi
  liste=$(mitteilungen "$marke")
  check "$was: one notification" test "$(wc -l <<<"$liste")" -eq 1
  check "$was: its text \"$erwartet\"" test "$(cut -f5 <<<"$liste" | head -n 1)" = "$erwartet"
  check "$was: raised as kind Other, processing ImportantMostRecent" \
    test "$(cut -f2 <<<"$liste" | head -n 1)" = "4 1"
  mitteilung_zeile=$((marke + $(seit "$marke" | awk -F'\t' '!f && $1 == "Mitteilung" { print NR; f = 1 }')))
  letzter=$(head -n "$mitteilung_zeile" "$protokoll" | tr -d '\r' |
    awk -F'\t' 'NR > '"$marke"' && $1 == "Ereignis" && $2 == 20005 { n = $3 } END { print n }')
  check "$was: after the focus went back to \"$fokus_danach\"" test "$letzter" = "$fokus_danach"
}
# Before the next key: no focus event came after the run's notification, which a reader would
# speak over it. (A run without one has failed already.)
danach_ruhig() {
  [ -n "$mitteilung_zeile" ] || return 0
  check "no focus event after the notification" eval '! hat "$mitteilung_zeile" Ereignis 20005'
}

programm_zeigen "$titel" openbox 1024x768x24 "$wine" "$programm" || true
haupt=$programm_fenster
if [ -z "$haupt" ]; then
  bad "Kardolin.exe shows its window \"$titel\""
  cat "$programm_meldungen"
  exit 1
fi
xdotool windowactivate --sync "$haupt" 2>/dev/null || true

echo "== a reader's first request switches Qt's bridge on"
check "the window answers WM_GETOBJECT for its UI Automation root" \
  "$wine" 'C:\fensterpruefer.exe' uia "$titel"
check "Qt hands the stand-in its root" warte hat 0 Anfrage
check "no notification before the first key" test -z "$(mitteilungen 0)"

echo "== slow run, Enter in the first field"
marke=$(zeilen)
taste Return
ende "slow run" "$marke" "Ergebnis: 21 Ziffern"

echo "== fast run, Enter on the option"
danach_ruhig
waehle schnell
marke=$(zeilen)
taste Return
ende "fast run" "$marke" "Ergebnis: 21 Ziffern"

echo "== very fast run"
danach_ruhig
waehle "sehr schnell"
marke=$(zeilen)
taste Return
ende "very fast run" "$marke" "Ergebnis: 21 Ziffern"

echo "== very fast run again, Enter on \"Berechnen\""
danach_ruhig
marke=$(zeilen)
taste Return
ende "very fast run from \"Berechnen\"" "$marke" "Ergebnis: 21 Ziffern"

echo "== slow run over 0 to 99999, cancelled with Tab and Space once the bar moves"
danach_ruhig
waehle langsam
gehe shift+Tab "Gesuchte Ziffer"
gehe shift+Tab "Höchste Zahl"
# Entering a field selects its text, so typing replaces it.
for ziffer in 9 9 9 9 9; do taste "$ziffer"; done
marke=$(zeilen)
taste Return
check "the bar moves" warte hat "$marke" Eigenschaft "" Verlauf
check "no notification while the run goes on" test -z "$(mitteilungen "$marke")"
gehe Tab Abbrechen
taste space
ende "cancelled run" "$marke" "Ergebnis: Abgebrochen ..."

echo "== 500 to 100, refused by the message box, which OK closes"
danach_ruhig
waehle langsam
gehe shift+Tab "Gesuchte Ziffer"
gehe shift+Tab "Höchste Zahl"
for ziffer in 1 0 0; do taste "$ziffer"; done
gehe shift+Tab "Niedrigste Zahl"
for ziffer in 5 0 0; do taste "$ziffer"; done
marke=$(zeilen)
taste Return
box=$(warte_auf_fenster '^Kardolin$') || true
if [ -n "$box" ]; then
  check "no notification while the message box is open" test -z "$(mitteilungen "$marke")"
  xdotool windowactivate --sync "$box" 2>/dev/null || true
  xdotool key --window "$box" Return
  ende "refused range" "$marke" "Ergebnis: Abgebrochen ..." "Niedrigste Zahl"
else
  bad "the message box \"Kardolin\" comes up"
fi
danach_ruhig
check "six notifications in all, one for each run and the refused range" \
  test "$(mitteilungen 0 | wc -l)" -eq 6

echo "-- what the stand-in was told (what, which, sender's name, its control type, text)"
seit 0 | awk -F'\t' '$1 != "Eigenschaft" || $3 != "Verlauf"'
echo "   (and $(seit 0 | awk -F'\t' '$1 == "Eigenschaft" && $3 == "Verlauf"' | wc -l) changes of \"Verlauf\")"
echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
