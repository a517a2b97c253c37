#!/usr/bin/env bash
# The .deb installed as a user installs it, with apt and its recommendations: the system
# information tool it recommends comes with it, and "Systeminfo..." in the installed program's
# About dialog starts it. On a virtual display with a window manager, which can neither resize
# nor maximise the main window, under openbox and under fluxbox. Afterwards the machine's packages
# are as they were: what the test installed is purged again, and a kardolin the user had installed
# is put back as it was, also when a check fails or the test is stopped.
# Usage: paket-installiert.sh <build-dir> (as root: it installs into the system)
set -euo pipefail
build=$1
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing a package needs root"
  # Where the project's set-up is meant to have made everything possible, that is a failure.
  [ -z "${KARDOLIN_ALLES_DA:-}" ] || exit 1
  exit 77
fi
source "$(dirname "$0")/../scripts/virtuelle-anzeige.sh"
source "$(dirname "$0")/pruefung.sh"
source "$(dirname "$0")/../scripts/debian-paket.sh"
# One line a package the machine knows: name, version and dpkg's state ("ii", "rc", ...).
pakete() { dpkg-query -W -f='${binary:Package} ${Version} ${db:Status-Abbrev}\n' | sed 's/ *$//' | sort; }
apt() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1800 "$@"; }

deb=$(deb_bauen "$build")
empfehlungen=$(dpkg-deb --field "$deb" Recommends)
echo "Recommends: $empfehlungen"
check "the package recommends hardinfo" grep -q '^hardinfo\b' <<<"$empfehlungen"

anzeige_pid= fenstermanager_pid= programm_pid= programm_meldungen= werkzeug= sicherung= automatisch=
vorher=$(mktemp)
pakete >"$vorher"
# The user's own kardolin, packed again from what is installed, to be put back afterwards.
if installiert kardolin; then
  sicherung=$(mktemp -d)
  (cd "$sicherung" && dpkg-repack kardolin >/dev/null)
  apt-mark showauto kardolin | grep -q . && automatisch=1
  echo "a kardolin was installed ($(dpkg-query -W -f='${Version}' kardolin)); it is put back afterwards"
fi
zurueckgestellt=
zurueckstellen() {
  [ -z "$zurueckgestellt" ] || return 0
  zurueckgestellt=1
  kill $werkzeug $programm_pid $fenstermanager_pid $anzeige_pid 2>/dev/null || true
  rm -f "$programm_meldungen"
  # Installed by this test: the packages installed now that were not before. Those that had only
  # their configuration left keep it, as before; the others go with theirs. One that was installed
  # before stays, whatever its version now (the check at the end would show a change).
  local neu=() restlich=() name zustand
  while read -r name zustand; do
    if [ "$zustand" = rc ]; then restlich+=("$name"); else neu+=("$name"); fi
  done < <(pakete | awk 'NR == FNR { vorher[$1] = $NF; next }
    $NF == "ii" && vorher[$1] != "ii" { print $1, (vorher[$1] == "rc" ? "rc" : "neu") }' "$vorher" -)
  [ ${#neu[@]} -eq 0 ] || apt purge -y -qq "${neu[@]}" >/dev/null 2>&1 || true
  [ ${#restlich[@]} -eq 0 ] || apt remove -y -qq "${restlich[@]}" >/dev/null 2>&1 || true
  if [ -n "$sicherung" ]; then
    dpkg -i "$sicherung"/kardolin_*.deb >/dev/null || true
    [ -z "$automatisch" ] || apt-mark auto kardolin >/dev/null
    rm -rf "$sicherung"
  fi
}
trap 'zurueckstellen; rm -f "$vorher"' EXIT
# apt waits for another installation's lock, as scripts/setup does.
apt -o APT::Install-Recommends=true install -y -qq "$deb" >/dev/null
check "kardolin installed" installiert kardolin
check "hardinfo installed as its recommendation" installiert hardinfo

# fest_unter <window manager>: the installed program, started as the menu entry starts it (by
# name, from the PATH), shows its main window, which the window manager can neither resize nor
# maximise. Leaves the window's id in haupt, empty when none came.
fest_unter() {
  local groesse_vorher was
  programm_zeigen "Häufigkeit von Ziffern berechen" "$1" 1024x768x24 env QT_QPA_PLATFORM=xcb \
    kardolin || true
  haupt=$programm_fenster
  check "under $1: the installed program shows its main window" test -n "$haupt"
  if [ -z "$haupt" ]; then
    cat "$programm_meldungen"
    return 0
  fi
  xdotool windowactivate --sync "$haupt" 2>/dev/null || true
  groesse_vorher=$(groesse "$haupt")
  was="under $1: the window manager neither resizes nor maximises the main window"
  check "$was ($groesse_vorher)" test "$(groesse_nach_wunsch "$haupt")" = "$groesse_vorher"
  xdotool windowactivate --sync "$haupt" 2>/dev/null || true
}

fest_unter openbox
if [ -n "$haupt" ]; then
  # A click on "Hilfe" (at 224,280 in the window, 105 x 33).
  xdotool mousemove --window "$haupt" 276 296 click 1
  info=$(warte_auf_fenster "Info zu Kardolin") || true
  check "About dialog shown" test -n "$info"
  if [ -n "$info" ]; then
    xdotool windowactivate --sync "$info" 2>/dev/null || true
    xdotool key --window "$info" alt+s
    tool=
    warte eval 'tool=$(xdotool search --onlyvisible --class hardinfo 2>/dev/null | head -n 1); [ -n "$tool" ]' || true
    check "\"Systeminfo...\" started hardinfo, whose window is shown" test -n "$tool"
    if [ -n "$tool" ]; then
      werkzeug=$(xdotool getwindowpid "$tool")
      check "no message instead" test -z "$(fenster "^Kardolin$")"
    fi
  fi
fi
kill $werkzeug $programm_pid $fenstermanager_pid $anzeige_pid 2>/dev/null || true
wait $programm_pid $fenstermanager_pid $anzeige_pid 2>/dev/null || true
rm -f "$programm_meldungen"
# A window manager of another family, which reads the window's size hints in its own way.
fest_unter fluxbox

zurueckstellen
unterschied=$(diff "$vorher" <(pakete)) || true
check "the machine's packages are as before the test" test -z "$unterschied"
[ -z "$unterschied" ] || echo "$unterschied"

echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
