#!/usr/bin/env bash
# The Windows installer under Wine, as a user meets it: a silent install, the installed files, the
# Start-menu shortcut and the entry among the installed programs; the installed program started on
# a virtual display with a window manager, its About dialog, "Systeminfo..." starting the tool that
# the registry names and the message without one; a silent uninstall that leaves nothing behind.
# Usage: installer-test.sh <Kardolin-…-win64.exe> <marker.exe> [screenshot folder]
set -euo pipefail
source "$(dirname "$0")/../../scripts/virtuelle-anzeige.sh"
installer=$(realpath "$1")
marker=$(realpath "$2")
bilder=${3:-}
[ -z "$bilder" ] || bilder=$(mkdir -p "$bilder" && realpath "$bilder")

export WINEPREFIX=$(mktemp -d)
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Debian's wine64 package keeps its programs out of the PATH.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
xvfb= wm= app=
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  kill $app $wm $xvfb 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

passed=0
failed=0
ok() { echo "PASS: $*"; passed=$((passed + 1)); }
bad() { echo "FAIL: $*"; failed=$((failed + 1)); }
check() { local what=$1; shift; if "$@"; then ok "$what"; else bad "$what"; fi; }
reg() { "$wine" reg "$@" 2>/dev/null | tr -d '\r'; }
# Waits up to 30 s for a condition.
warte() { for _ in $(seq 300); do "$@" && return 0; sleep 0.1; done; return 1; }

# A display of its own, with a window manager so that windows get the focus as on a desktop.
virtuelle_anzeige_starten 1024x768x24
xvfb=$anzeige_pid
openbox >/dev/null 2>&1 &
wm=$!
"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w
# Wine's dialog faces (Tahoma behind "MS Shell Dlg") are not in Debian; without a substitute Wine
# falls back to a serif face, which no Windows shows. Liberation Sans has Arial's metrics.
for schrift in "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "MS Sans Serif"; do
  reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' /v "$schrift" \
    /t REG_SZ /d "Liberation Sans" /f >/dev/null
done

echo "== silent install"
"$wine" "$installer" /S
"$wineserver" -w
ordner="$WINEPREFIX/drive_c/Program Files/Kardolin"
for datei in Kardolin.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
    Uninstall.exe; do
  check "installed $datei" test -f "$ordner/$datei"
done
verknuepfung=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Kardolin.lnk' | head -n 1)
check "Start-menu shortcut" test -n "$verknuepfung"
eintrag='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kardolin'
programme=$(reg query "$eintrag")
check "installed programs: name" grep -q 'DisplayName.*Kardolin' <<<"$programme"
check "installed programs: version 1.0.0" grep -q 'DisplayVersion.*1\.0\.0' <<<"$programme"
check "installed programs: publisher" grep -q 'Publisher.*REG_SZ.*[^ ]' <<<"$programme"
check "installed programs: uninstaller" grep -qi 'UninstallString.*Uninstall.exe' <<<"$programme"

echo "== the installed program"
fenster() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
bild() { [ -z "$bilder" ] || import -window "$1" "$bilder/$2"; }
"$wine" 'C:\Program Files\Kardolin\Kardolin.exe' >/dev/null 2>&1 &
app=$!
haupt=
warte eval 'haupt=$(fenster "Häufigkeit von Ziffern berechen"); [ -n "$haupt" ]' || true
check "main window \"Häufigkeit von Ziffern berechen\" shown" test -n "$haupt"
if [ -n "$haupt" ]; then
  xdotool windowactivate --sync "$haupt" 2>/dev/null || true
  sleep 1
  bild "$haupt" hauptfenster.png
  # Enter starts the calculation of the initial inputs: 21 digits.
  xdotool key --window "$haupt" Return
  sleep 1
  bild "$haupt" hauptfenster-ergebnis.png

  # The tool named by the registry is started by "Systeminfo...".
  mkdir -p "$WINEPREFIX/drive_c/werkzeug"
  cp "$marker" "$WINEPREFIX/drive_c/werkzeug/msinfo.exe"
  reg add 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /v PATH /t REG_SZ \
    /d 'C:\werkzeug\msinfo.exe' /f >/dev/null
  # The focus is on "Berechnen" after the run: Tab to "Hilfe", Space presses it.
  xdotool key --window "$haupt" Tab space
  info=
  warte eval 'info=$(fenster "Info zu Kardolin"); [ -n "$info" ]' || true
  check "About dialog \"Info zu Kardolin\" shown" test -n "$info"
  if [ -n "$info" ]; then
    sleep 1
    bild "$info" info.png
    xdotool key --window "$info" alt+s
    check "Systeminfo... started the tool named by the registry" \
      warte test -f "$WINEPREFIX/drive_c/werkzeug/gelaufen"
    reg delete 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /f >/dev/null
    rm -f "$WINEPREFIX/drive_c/werkzeug/gelaufen"
    xdotool key --window "$info" alt+s
    meldung=
    warte eval 'meldung=$(xdotool search --onlyvisible --name "^Kardolin$" | head -n 1); [ -n "$meldung" ]' || true
    check "without the entry: the message box \"Kardolin\"" test -n "$meldung"
    check "without the entry: no tool started" test ! -f "$WINEPREFIX/drive_c/werkzeug/gelaufen"
    if [ -n "$meldung" ]; then
      bild "$meldung" meldung.png
      xdotool key --window "$meldung" Return
    fi
    sleep 0.5
    xdotool key --window "$info" Escape
    warte eval '[ -z "$(fenster "Info zu Kardolin")" ]' || true
  fi
  # Alt+F4 typed into the active window, as a user closes it.
  xdotool windowactivate --sync "$haupt" key alt+F4
  warte eval '! kill -0 $app 2>/dev/null' || true
  check "the program ended when its window was closed" eval '! kill -0 $app 2>/dev/null'
fi
# Whatever is still running would keep the uninstaller from removing it.
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w

echo "== silent uninstall"
# NSIS's uninstaller copies itself away and returns at once; _? keeps it in place and waiting.
"$wine" 'C:\Program Files\Kardolin\Uninstall.exe' /S '_?=C:\Program Files\Kardolin'
"$wineserver" -w
# With _? the uninstaller stays where it is; everything else must be gone, or rmdir fails.
rm -f "$ordner/Uninstall.exe"
rmdir "$ordner" 2>/dev/null || true
check "program folder removed" test ! -e "$ordner"
check "Start-menu shortcut removed" test -z "$(find "$WINEPREFIX/drive_c" -name 'Kardolin.lnk')"
check "installed programs entry removed" eval '! reg query "$eintrag" >/dev/null'

echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
