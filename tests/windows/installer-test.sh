#!/usr/bin/env bash
# The Windows installer under Wine, as a user meets it: a silent install, the installed files, the
# entry among the installed programs and the installer's version record; the installed program
# started through its Start-menu shortcut on a virtual display with a window manager, its window
# without a sizing frame and not resizable, its About dialog, "Systeminfo..." starting the tool
# that the registry names and the message without one; the uninstall commands the entry registers,
# whose exit codes tell whether the program is gone, and which leave nothing behind, files or
# registry. Then the portable ZIP, unpacked into another folder and started there, and the wizard
# walked through page by page in a German Wine prefix.
# Every step ends in a PASS or FAIL line: a window that is gone when a key is due is a FAIL of that
# step, and should the script end anywhere else, its last line says where.
# Usage: installer-test.sh <Kardolin-…-win64.exe> <folder of the test helpers> [screenshot folder]
#          [installer made with a licence file] [that licence file] [certificate it was signed with]
# (the ZIP lies beside the installer; the helpers are the build's tests/windows folder). With the
# licence, the German wizard of the licensed installer must show the licence's text; with the
# certificate, the installed program and uninstaller must carry a signature made with it.
set -Eeuo pipefail
source "$(dirname "$0")/../../scripts/virtuelle-anzeige.sh"
installer=$(realpath "$1")
zip=${installer%.exe}.zip
helfer=$(realpath "$2")
marker=$helfer/markierer.exe
# Without a folder the pictures are still taken: waiting for them is how the check knows that a
# window has been drawn and a run has ended.
bilder=${3:-}
[ -z "$bilder" ] || bilder=$(mkdir -p "$bilder" && realpath "$bilder")
[ -n "$bilder" ] || bilder=$(mktemp -d) wegwerfbilder=$bilder
lizenz_installer=${4:+$(realpath "$4")}
lizenz=${5:+$(realpath "$5")}
zertifikat=${6:+$(realpath "$6")}

source "$(dirname "$0")/../pruefung.sh"
export WINEPREFIX=$(mktemp -d)
source "$(dirname "$0")/wine-umgebung.sh"
# No Linux menu entries made from the shortcut.
WINEDLLOVERRIDES+=";winemenubuilder.exe=d"
# Window titles with umlauts pass between the shell and Wine as UTF-8.
export LANG=C.UTF-8
unset LC_ALL
xvfb= wm= app= deutsch= locales= wegwerfbilder= abbruch= zu_ende=
trap 'abbruch="line $LINENO: $BASH_COMMAND (status $?)"' ERR
cleanup() {
  if [ -z "$zu_ende" ]; then
    bad "the check ended before its last step, at ${abbruch:-an unknown line}"
    echo "$passed passed, $failed failed"
  fi
  "$wineserver" -k 2>/dev/null || true
  [ -z "$deutsch" ] || WINEPREFIX=$deutsch "$wineserver" -k 2>/dev/null || true
  kill $app $wm $xvfb 2>/dev/null || true
  rm -rf "$WINEPREFIX" "$deutsch" "$locales" "$wegwerfbilder"
}
trap cleanup EXIT

source "$(dirname "$0")/signatur.sh"
reg() { "$wine" reg "$@" 2>/dev/null | tr -d '\r'; }

# A display of its own, with a window manager so that windows get the focus as on a desktop.
virtuelle_anzeige_starten 1024x768x24
xvfb=$anzeige_pid
fenstermanager_starten
wm=$fenstermanager_pid
# A fresh prefix as on a new computer, with a sans-serif dialog face.
prefix_anlegen() {
  "$wine" wineboot --init >/dev/null 2>&1
  "$wineserver" -w
  # Wine's dialog faces (Tahoma behind "MS Shell Dlg") are not in Debian; without a substitute
  # Wine falls back to a serif face, which no Windows shows. Liberation Sans has Arial's metrics.
  for schrift in "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "MS Sans Serif"; do
    reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' /v "$schrift" \
      /t REG_SZ /d "Liberation Sans" /f >/dev/null
  done
}
prefix_anlegen
cp "$helfer/fensterpruefer.exe" "$helfer/tst_windows.exe" "$installer" "$WINEPREFIX/drive_c/"
pruefer() { "$wine" 'C:\fensterpruefer.exe' "$@" 2>/dev/null | tr -d '\r'; }
# Everything of the program's own in the registry, one line each: keys and values that name it or
# its publisher.
registry_spuren() {
  local wurzel datei
  for wurzel in 'HKLM\Software' 'HKCU\Software'; do
    datei="$WINEPREFIX/drive_c/export.reg"
    "$wine" reg export "$wurzel" 'C:\export.reg' /y >/dev/null 2>&1
    iconv -f UTF-16LE -t UTF-8 "$datei" | tr -d '\r' | grep -iF -e Kardolin -e "$1" || true
    rm -f "$datei"
  done
}

# bereit <window>: the window is shown, the active one on the display and the one Windows gives
# the keys to. A key sent before that goes to the window that had the focus, or is lost to one
# that does not take input yet; one sent to a window that has gone is an X error.
bereit() {
  local id=$1 name
  name=$(xdotool getwindowname "$id" 2>/dev/null) &&
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' &&
    timeout 5 xdotool windowactivate --sync "$id" >/dev/null 2>&1 &&
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ] &&
    pruefer vorne "$name" >/dev/null
}
# vorn <title>: the id of the shown window titled so (a regular expression, as fenster takes it)
# once it is bereit, within 30 s; fails when no such window gets there. Wine may give a window a
# new X window while it stays the same window, so it is looked up by its title each time.
vorn() {
  local titel=$1 id=
  warte eval 'id=$(fenster "$titel") && [ -n "$id" ] && bereit "$id"' || return 1
  echo "$id"
}
# taste <title> <key…>: the keys typed into the window titled so once it takes them (vorn), as a
# user types them, into the focused window. Fails, typing nothing, when the window is gone or
# never takes them.
taste() {
  local titel=$1
  shift
  vorn "$titel" >/dev/null && xdotool key "$@" 2>/dev/null
}
# weg <title>: waits until no window titled so is shown (30 s at most).
weg() {
  local titel=$1
  warte eval '[ -z "$(fenster "$titel")" ]'
}

# seite <name> <text>: waits for the page of the wizard titled $assistent that shows the text,
# keeps its texts in the file $seiten, and presses Enter (its default button).
seite() {
  local name=$1 merkmal=$2 texte= w
  if ! warte eval 'texte=$(pruefer texte "$assistent"); grep -qF "$merkmal" <<<"$texte"'; then
    bad "wizard \"$assistent\": $name page (\"$merkmal\"); the window shows:"
    printf '  %s\n' "$texte"
    return 1
  fi
  ok "wizard \"$assistent\": $name page (\"$merkmal\")"
  printf '%s\n' "$texte" >>"$seiten"
  w=$(fenster "$assistent") || true
  [ -z "$w" ] || ruhiges_bild "$bilder/installer-$name.png" -- -window "$w" || true
  # A page that is still there half a minute after its key has lost it; it gets it once more.
  local versuch
  for versuch in 1 2; do
    if ! taste "$assistent" Return; then
      bad "wizard \"$assistent\": $name page gone or never in front before its Enter"
      return 1
    fi
    warte eval '! pruefer texte "$assistent" | grep -qF "$merkmal"' && return 0
    echo "  (still on the $name page, Enter again)"
  done
  bad "wizard \"$assistent\": $name page stays after Enter"
  return 1
}

echo "== silent install"
"$wine" "$installer" /S
"$wineserver" -w
ordner="$WINEPREFIX/drive_c/Program Files/Kardolin"
for datei in Kardolin.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
    Uninstall.exe; do
  check "installed $datei" test -f "$ordner/$datei"
done
if [ -n "$zertifikat" ]; then
  for datei in Kardolin.exe Uninstall.exe; do
    check "installed $datei signed with the certificate" signiert_mit "$zertifikat" "$ordner/$datei"
  done
fi
verknuepfung=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Kardolin.lnk' | head -n 1)
check "Start-menu shortcut" test -n "$verknuepfung"
eintrag='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kardolin'
# Without the entry every check of it below fails on its own line instead of the script ending.
programme=$(reg query "$eintrag") || bad "installed programs entry $eintrag"
wert() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" <<<"$programme"; }
typ() { sed -n "s/^ *$1 *\(REG_[A-Z_]*\).*/\1/p" <<<"$programme"; }
check "installed programs: name" test "$(wert DisplayName)" = Kardolin
check "installed programs: version 1.0.0" test "$(wert DisplayVersion)" = 1.0.0
herausgeber=$(wert Publisher)
check "installed programs: publisher" test -n "$herausgeber"
# The commands it registers to uninstall the program, quietly and with the wizard; what they do
# is tried below.
leise=$(wert QuietUninstallString)
interaktiv=$(wert UninstallString)
check "installed programs: QuietUninstallString $leise" grep -qi 'Uninstall.exe.* /S' <<<"$leise"
check "installed programs: UninstallString $interaktiv" grep -qi 'Uninstall.exe' <<<"$interaktiv"
check "installed programs: install folder" test "$(wert InstallLocation)" = 'C:\Program Files\Kardolin'
for flagge in NoModify NoRepair; do
  check "installed programs: $flagge is the number 1" \
    test "$(typ $flagge) $(wert $flagge)" = "REG_DWORD 0x1"
done
# Windows shows EstimatedSize in KiB; the uninstaller is the only file besides the runnable folder.
kib=$(du -sk --apparent-size "$ordner" | cut -f1)
geschaetzt=$(($(wert EstimatedSize)))
check "installed programs: EstimatedSize $geschaetzt KiB, a number near the folder's $kib KiB" \
  test "$(typ EstimatedSize)" = REG_DWORD -a $((geschaetzt * 10)) -ge $((kib * 9)) \
    -a $((geschaetzt * 10)) -le $((kib * 11))
# versionsrecord installer|uninstaller <file>: tst_windows reads the file's version record back.
versionsrecord() {
  local ausgabe
  if ausgabe=$("$wine" 'C:\tst_windows.exe' "$1" "$2" 2>&1); then
    ok "$1 version record"
  else
    bad "$1 version record"
  fi
  printf '%s\n' "$ausgabe" | tr -d '\r'
}
echo "-- the installer's version record"
versionsrecord installer "C:\\$(basename "$installer")"
echo "-- the uninstaller's own version record"
versionsrecord uninstaller 'C:\Program Files\Kardolin\Uninstall.exe'
spuren_installiert=$(registry_spuren "$herausgeber")
check "the registry shows the installed program (the check below can see it)" \
  grep -q 'Uninstall\\Kardolin' <<<"$spuren_installiert"

echo "== the installed program, started through its Start-menu shortcut"
# bild <window> <file> [<picture it must differ from>]: the window's picture once it has settled.
bild() { ruhiges_bild "$bilder/$2" ${3:+"$bilder/$3"} -- -window "$1"; }
# fest <window> <title> <what it is> <picture>: the window drawn, without a sizing frame or maximise
# box in the style Windows keeps for it, and keeping its size when the window manager is asked to
# resize and maximise it.
fest() {
  local id=$1 titel=$2 was=$3 stil vorher
  check "$was drawn" bild "$id" "$4"
  stil=$(pruefer rahmen "$titel") && ok "$was without sizing frame or maximise box: $stil" ||
    bad "$was without sizing frame or maximise box: $stil"
  vorher=$(groesse "$id") || true
  check "$was keeps its size $vorher when resized and maximised" \
    test -n "$vorher" -a "$(groesse_nach_wunsch "$id" 2>/dev/null)" = "$vorher"
}
# As the shell opens a shortcut; /wait keeps start running as long as the program it started.
"$wine" start /wait "$("$wine" winepath -w "$verknuepfung" 2>/dev/null | tr -d '\r')" \
  >/dev/null 2>&1 &
app=$!
haupt=$(warte_auf_fenster "Häufigkeit von Ziffern berechen") || true
check "main window \"Häufigkeit von Ziffern berechen\" shown" test -n "$haupt"
if [ -n "$haupt" ]; then
  titel="Häufigkeit von Ziffern berechen"
  fest "$haupt" "$titel" "main window" hauptfenster.png
  # Enter starts the calculation of the initial inputs: 21 digits. The run has ended once the
  # window has changed and stands still.
  check "Enter typed into the main window" taste "^$titel\$" Return
  check "the run after Enter has ended" bild "$haupt" hauptfenster-ergebnis.png hauptfenster.png

  # The tool named by the registry is started by "Systeminfo...".
  mkdir -p "$WINEPREFIX/drive_c/werkzeug"
  cp "$marker" "$WINEPREFIX/drive_c/werkzeug/msinfo.exe"
  reg add 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /v PATH /t REG_SZ \
    /d 'C:\werkzeug\msinfo.exe' /f >/dev/null
  # The focus is on "Berechnen" after the run: Tab to "Hilfe", Space presses it.
  check "Tab and Space typed into the main window" taste "^$titel\$" Tab space
  info=$(warte_auf_fenster "Info zu Kardolin") || true
  check "About dialog \"Info zu Kardolin\" shown" test -n "$info"
  if [ -n "$info" ]; then
    fest "$info" "Info zu Kardolin" "About dialog" info.png
    check "Alt+S typed into the About dialog" taste "^Info zu Kardolin\$" alt+s
    check "Systeminfo... started the tool named by the registry" \
      warte test -f "$WINEPREFIX/drive_c/werkzeug/gelaufen"
    reg delete 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /f >/dev/null
    rm -f "$WINEPREFIX/drive_c/werkzeug/gelaufen"
    # The tool's start may have moved the focus: Alt+S waits until the dialog is in front again.
    check "without the entry: Alt+S typed into the About dialog" \
      taste "^Info zu Kardolin\$" alt+s
    meldung=$(warte_auf_fenster "^Kardolin\$") || true
    check "without the entry: the message box \"Kardolin\"" test -n "$meldung"
    check "without the entry: no tool started" test ! -f "$WINEPREFIX/drive_c/werkzeug/gelaufen"
    if [ -n "$meldung" ]; then
      bild "$meldung" meldung.png || true
      check "without the entry: Return typed into the message box" taste "^Kardolin\$" Return
      check "without the entry: the message box closed by Return" weg "^Kardolin\$"
    fi
    check "Escape typed into the About dialog" taste "^Info zu Kardolin\$" Escape
    check "the About dialog closed by Escape" weg "^Info zu Kardolin\$"
  fi
  # Alt+F4 typed into the active window, as a user closes it.
  check "Alt+F4 typed into the main window" taste "^$titel\$" alt+F4
  warte eval '! kill -0 $app 2>/dev/null' || true
  check "the program ended when its window was closed" eval '! kill -0 $app 2>/dev/null'
fi
# Whatever is still running would keep the uninstaller from removing it.
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w

echo "== installing over and uninstalling the program while it runs"
# frage: the id of the question to close Kardolin first, once one is shown (30 s at most). It comes
# before any page, titled as the wizard is.
frage() {
  local id=
  warte eval 'id=$(fenster "^Kardolin 1\.0\.0") && [ -n "$id" ] &&
    pruefer texte "$(xdotool getwindowname "$id" 2>/dev/null)" | grep -qF "Kardolin läuft noch"' ||
    return 1
  echo "$id"
}
# antwort <window> <key>: the key typed into the question once it takes keys (bereit), and the
# question gone within 30 s; a question still there then has lost the key and gets it once more.
# The window is followed by its id here: after Retry the next question has the same title and
# text. Fails when the question is gone before its key or stays.
antwort() {
  local id=$1 versuch
  for versuch in 1 2; do
    warte bereit "$id" || return 1
    xdotool key "$2" 2>/dev/null || return 1
    warte eval '! xdotool getwindowname "$id" >/dev/null 2>&1' && return 0
    echo "  (the question is still there, $2 again)"
  done
  return 1
}
# A window that goes away on a key's press can leave the display holding the key down, and the
# display's auto-repeat then types it into the next window: a wizard started after it ran through
# all its pages by itself. Released before a new window is started.
tasten_loslassen() { xdotool keyup Return keyup Escape 2>/dev/null || true; }
# ende <pid>: leaves the exit code of a program started in the background in ende_status once it
# has ended (60 s at most), or "none" while it still runs.
ende() {
  ende_status=none
  timeout 60 tail --pid="$1" -f /dev/null || return 0
  ende_status=0
  wait "$1" || ende_status=$?
}
# A silent run that waits for an answer nobody can give is killed after two minutes: status 124.
gescheitert() { test "$1" -ne 0 -a "$1" -ne 124; }
# registriert <command>: runs the command as it is written, two minutes at most, and returns its
# exit code. A batch file passes the line unchanged (Wine would quote an argument holding a space,
# and NSIS's uninstaller takes "_?=<folder>" only unquoted at the end of its command line), and
# waits for the program it starts, as Windows's list of installed programs does.
registriert() {
  printf '@%s\r\n@exit /b %%errorlevel%%\r\n' "$1" >"$WINEPREFIX/drive_c/deinstallieren.bat"
  timeout 120 "$wine" cmd /c 'C:\deinstallieren.bat'
}
# fragt <what> <command…>: the command started in the background (its process in lauf), and the
# question it asks to close Kardolin first in frage, checked.
fragt() {
  local was=$1
  shift
  tasten_loslassen
  "$@" >/dev/null 2>&1 &
  lauf=$!
  frage=$(frage) || true
  check "$was asks to close Kardolin first" test -n "$frage"
}
# behalten <how>: the program still installed: its files, shortcut and entry.
behalten() {
  local datei
  for datei in Kardolin.exe Qt6Core.dll translations/qtbase_de.qm Uninstall.exe; do
    check "$1: keeps $datei" test -f "$ordner/$datei"
  done
  check "$1: keeps the Start-menu shortcut" test -f "$verknuepfung"
  check "$1: keeps the installed programs entry" eval 'reg query "$eintrag" >/dev/null'
}
"$wine" 'C:\Program Files\Kardolin\Kardolin.exe' >/dev/null 2>&1 &
app=$!
haupt=$(warte_auf_fenster "Häufigkeit von Ziffern berechen" $app) || true
check "the installed program runs again" test -n "$haupt"
# What the installer would write anew shows whether it wrote anything.
mv "$ordner/translations/qtbase_de.qm" "$WINEPREFIX/qtbase_de.qm"
status=0
timeout 120 "$wine" "C:\\$(basename "$installer")" /S || status=$?
check "silent install over the running program fails (exit code $status)" gescheitert "$status"
check "... and writes nothing" test ! -e "$ordner/translations/qtbase_de.qm"
mv "$WINEPREFIX/qtbase_de.qm" "$ordner/translations/qtbase_de.qm"
fragt "the installer" "$wine" "C:\\$(basename "$installer")"
if [ -n "$frage" ]; then
  printf '  %s\n' "$(pruefer texte "$(xdotool getwindowname "$frage" 2>/dev/null)")"
  check "the installer's question: Enter (Retry) typed" antwort "$frage" Return
  frage=$(frage) || true
  check "Retry while it still runs: the installer asks again" test -n "$frage"
  [ -z "$frage" ] || check "the installer's question: Escape (Cancel) typed" antwort "$frage" Escape
fi
ende $lauf
check "Cancel ends the installer with an error (exit code $ende_status)" \
  test "$ende_status" != none -a "$ende_status" != 0
kill $lauf 2>/dev/null || true

status=0
registriert "$leise" || status=$?
check "QuietUninstallString with the program running fails (exit code $status)" \
  gescheitert "$status"
behalten "QuietUninstallString with the program running"

fragt "UninstallString with the program running" registriert "$interaktiv"
[ -z "$frage" ] || check "the uninstaller's question: Escape (Cancel) typed" antwort "$frage" Escape
ende $lauf
check "UninstallString with the program running, Cancel: fails (exit code $ende_status)" \
  test "$ende_status" != none -a "$ende_status" != 0
kill $lauf 2>/dev/null || true
behalten "UninstallString with the program running, Cancel"

fragt "UninstallString with the program running, once more" registriert "$interaktiv"
if [ -n "$frage" ] && [ -n "$haupt" ]; then
  check "Alt+F4 typed into the main window" taste "^Häufigkeit von Ziffern berechen\$" alt+F4
  warte eval '! kill -0 $app 2>/dev/null' || true
  check "the program ended when its window was closed" eval '! kill -0 $app 2>/dev/null'
  check "the uninstaller's question: Enter (Retry) typed" antwort "$frage" Return
fi
# The uninstaller's own pages, in the language of this (English) prefix.
seiten="$WINEPREFIX/seiten"
: >"$seiten"
assistent="Kardolin 1.0.0 Uninstall"
seite uninstall-confirm "&Uninstall" && seite uninstall-finished "Uninstallation Complete" || true
ende $lauf
check "UninstallString, the program closed: succeeds (exit code $ende_status)" \
  test "$ende_status" = 0
kill $lauf 2>/dev/null || true
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w

# entfernt <how>: nothing of the program left, files, shortcut or registry.
entfernt() {
  check "$1: program folder removed" test ! -e "$ordner"
  check "$1: Start-menu shortcut removed" \
    test -z "$(find "$WINEPREFIX/drive_c" -name 'Kardolin.lnk')"
  check "$1: Start-menu folder removed" \
    test -z "$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Kardolin')"
  check "$1: installed programs entry removed" eval '! reg query "$eintrag" >/dev/null'
  spuren=$(registry_spuren "$herausgeber")
  check "$1: nothing of Kardolin's or its publisher's left in the registry" test -z "$spuren"
  [ -z "$spuren" ] || printf '  %s\n' "$spuren"
}
entfernt "UninstallString, the program closed"

echo "== silent install, a file the uninstaller does not know, QuietUninstallString"
"$wine" "$installer" /S
"$wineserver" -w
echo "Notiz" >"$ordner/notiz.txt"
status=0
registriert "$leise" || status=$?
check "QuietUninstallString with a file left in the folder fails (exit code $status)" \
  gescheitert "$status"
check "... and keeps Uninstall.exe" test -f "$ordner/Uninstall.exe"
check "... and keeps the installed programs entry" eval 'reg query "$eintrag" >/dev/null'
rm "$ordner/notiz.txt"
status=0
registriert "$leise" || status=$?
check "QuietUninstallString, the program closed: succeeds (exit code $status)" test "$status" -eq 0
entfernt "QuietUninstallString, the program closed"

# The entry's commands run through cmd.exe with the folder in them.
echo "== a folder whose name cmd.exe would read as a command"
status=0
timeout 120 "$wine" "$installer" /S '/D=C:\Kardolin&Co' || status=$?
check "silent install into C:\\Kardolin&Co fails (exit code $status)" gescheitert "$status"
check "... and writes nothing" test ! -e "$WINEPREFIX/drive_c/Kardolin&Co"
check "... and no installed programs entry" eval '! reg query "$eintrag" >/dev/null'

echo "== the portable ZIP, unpacked into a folder of its own and started there"
mkdir -p "$WINEPREFIX/drive_c/USB-Stick"
unzip -q "$zip" -d "$WINEPREFIX/drive_c/USB-Stick"
portabel="C:\\USB-Stick\\$(basename "$zip" .zip)\\Kardolin.exe"
check "the ZIP holds Kardolin.exe in a folder" test -f "$WINEPREFIX/drive_c/USB-Stick/$(basename "$zip" .zip)/Kardolin.exe"
# Started from another working folder, as from a file manager.
(cd "$WINEPREFIX/drive_c" && "$wine" "$portabel" >/dev/null 2>&1) &
app=$!
haupt=$(warte_auf_fenster "Häufigkeit von Ziffern berechen") || true
check "the unpacked program shows its main window" test -n "$haupt"
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w

echo "== the wizard in a German Wine prefix"
# Wine takes its language from the locale, which is made here when the system has none.
locales=$(mktemp -d)
deutsch=$(mktemp -d)
localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" 2>/dev/null || true
# A function with its own environment: the English prefix's comes back at its end.
deutsch_pruefen() {
  local -x LOCPATH=$locales LANG=de_DE.UTF-8 WINEPREFIX=$deutsch
  prefix_anlegen
  cp "$helfer/fensterpruefer.exe" "$installer" "$WINEPREFIX/drive_c/"
  if [ -n "$lizenz_installer" ]; then
    mkdir -p "$WINEPREFIX/drive_c/lizenz"
    cp "$lizenz_installer" "$WINEPREFIX/drive_c/lizenz/"
  fi
  tasten_loslassen
  "$wine" "C:\\$(basename "$installer")" >/dev/null 2>&1 &
  seiten="$WINEPREFIX/seiten"
  : >"$seiten"
  assistent="Installation von Kardolin"
  seite welcome "Willkommen" && seite folder "Zielverzeichnis auswählen" &&
    seite startmenu "Startmenü-Ordner bestimmen" && seite finish "Fertigstellen" || true
  check "German wizard: caption names the version (\"Installation von Kardolin 1.0.0\")" \
    grep -qF "Installation von Kardolin 1.0.0" "$seiten"
  check "German wizard: the publisher \"$herausgeber\" is named" grep -qF "$herausgeber" "$seiten"
  check "German wizard: buttons in German (\"Weiter >\")" grep -qF "&Weiter >" "$seiten"
  check "German wizard: no licence page" eval '! grep -qi -e lizenz -e license "$seiten"'
  check "German wizard: closed by its last button" warte eval '[ -z "$(fenster "Installation von Kardolin")" ]'
  "$wineserver" -k 2>/dev/null || true
  # A program started while the server still shuts down reaches no server and shows nothing.
  "$wineserver" -w 2>/dev/null || true
  check "German wizard: Kardolin.exe installed" test -f "$WINEPREFIX/drive_c/Program Files/Kardolin/Kardolin.exe"

  if [ -n "$lizenz_installer" ]; then
    echo "-- an installer made with a licence file"
    : >"$seiten"
    tasten_loslassen
    "$wine" "C:\\lizenz\\$(basename "$lizenz_installer")" >/dev/null 2>&1 &
    zeile=$(grep -m 1 '[^[:space:]]' "$lizenz" | sed 's/^\xef\xbb\xbf//' | tr -d '\r')
    seite welcome-lizenz "Willkommen" && seite lizenz "Lizenzabkommen" || true
    check "German wizard: the licence page shows the licence (\"$zeile\")" grep -qF "$zeile" "$seiten"
    "$wineserver" -k 2>/dev/null || true
  fi
}
deutsch_pruefen

zu_ende=1
echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
