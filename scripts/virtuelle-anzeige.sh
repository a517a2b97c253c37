# Sourced by the tests and scripts that need an X display of their own.
# virtuelle_anzeige_starten <width>x<height>x<depth> starts Xvfb, exports DISPLAY and leaves the
# server's process number in anzeige_pid for the caller's EXIT trap.
# The number is drawn well away from :0 and the first few, which a desktop, a CI runner or another
# test is the most likely to hold. Xvfb refuses a number in use, and the display counts as ready
# only once a client of our own gets an answer from it: a server that says it is ready is not
# proof that ours is the one that answers. Without -noreset the server resets each time its last
# client leaves (that check, for one), and a client connecting at that moment can be dropped.
# The other functions find, wait for and look at windows on it (they need xdotool, wmctrl and
# ImageMagick's import and compare, as the caller uses them).
source "$(dirname "${BASH_SOURCE[0]}")/warten.sh"
# Window titles are UTF-8 ("Häufigkeit ..."): under the POSIX locale of a fresh login xdotool
# cannot match them, so the tests choose a UTF-8 locale themselves.
export LC_ALL=C.UTF-8

# fenster <title>: the first shown window on the display whose title matches the regular
# expression, empty when there is none.
fenster() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }

virtuelle_anzeige_starten() {
  local groesse=$1 nummer bereit protokoll
  bereit=$(mktemp)
  protokoll=$(mktemp)
  for _ in $(seq 20); do
    nummer=$((100 + RANDOM % 900))
    # A new display, not the one that may have failed the caller just now.
    [ ":$nummer" != "${DISPLAY-}" ] || continue
    : >"$bereit"
    Xvfb ":$nummer" -displayfd 3 -screen 0 "$groesse" -nolisten tcp -noreset \
      3>"$bereit" 2>"$protokoll" &
    anzeige_pid=$!
    for _ in $(seq 100); do
      { [ -s "$bereit" ] || ! kill -0 "$anzeige_pid" 2>/dev/null; } && break
      sleep 0.1
    done
    if [ -s "$bereit" ] && DISPLAY=":$nummer" xwininfo -root >/dev/null 2>&1; then
      export DISPLAY=":$nummer"
      rm -f "$bereit" "$protokoll"
      return 0
    fi
    kill "$anzeige_pid" 2>/dev/null || true
    wait "$anzeige_pid" 2>/dev/null || true
  done
  echo "no virtual display would start; Xvfb said:" >&2
  cat "$protokoll" >&2
  rm -f "$bereit" "$protokoll"
  return 1
}

# fenstermanager_starten [program]: a window manager (openbox unless named) on the display, its
# process number in fenstermanager_pid for the caller's EXIT trap. Returns once it manages
# windows: a window mapped while it is still starting may never be managed, nor shown.
fenstermanager_starten() {
  "${1:-openbox}" >/dev/null 2>&1 &
  fenstermanager_pid=$!
  warte eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" ||
    ! kill -0 "$fenstermanager_pid" 2>/dev/null' &&
    kill -0 "$fenstermanager_pid" 2>/dev/null && return 0
  echo "the window manager ${1:-openbox} did not start" >&2
  return 1
}

# warte_auf_fenster <title> [pid]: prints the id of the shown window (see fenster) once there is
# one, within 30 s; gives up at once when the process pid has ended. Fails without a window.
warte_auf_fenster() {
  local titel=$1 pid=${2:-} id=
  warte eval 'id=$(fenster "$titel"); [ -n "$id" ] || { [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; }'
  [ -n "$id" ] && echo "$id"
}

groesse() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p'; }
position() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Position: \([0-9]*,[0-9]*\).*/\1/p'; }

# groesse_nach_wunsch <id>: asks the window manager to make the window 900 x 700 and to maximise
# it, and prints the window's size once both requests are dealt with: the window manager takes
# requests in order, so once a move asked for after them has happened, an accepted resize has
# happened too. A window that the window manager resized anyway may then ask back for its own
# size; that answer is waited for (30 s at most). The window is put back where it was.
groesse_nach_wunsch() {
  local id=$1 vorher stelle
  vorher=$(groesse "$id")
  stelle=$(position "$id")
  xdotool windowsize "$id" 900 700
  wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz
  xdotool windowmove "$id" 40 40
  warte eval '[ "$(position "$id")" != "$stelle" ]' ||
    echo "the window manager did not move window $id" >&2
  warte eval '[ "$(groesse "$id")" = "$vorher" ]' || true
  groesse "$id"
  wmctrl -i -r "$id" -b remove,maximized_vert,maximized_horz
  xdotool windowmove "$id" "${stelle%,*}" "${stelle#*,}"
}

# ruhiges_bild <file> [<picture to differ from>] -- <import's choice of the part>: saves a picture
# once the screen has stopped changing (two pictures in a row the same) and, when a picture is
# named, differs from it, so that what a key started is seen. Fails when that does not come
# within 30 s.
ruhiges_bild() {
  local datei=$1 anders= vorher jetzt
  shift
  [ "$1" = -- ] || { anders=$1; shift; }
  shift
  vorher=$(mktemp --suffix=.png)
  jetzt=$(mktemp --suffix=.png)
  import "$@" "$vorher"
  for _ in $(seq 100); do
    import "$@" "$jetzt"
    if [ "$(compare -metric AE "$vorher" "$jetzt" null: 2>&1 || true)" = 0 ] &&
      { [ -z "$anders" ] || [ "$(compare -metric AE "$anders" "$jetzt" null: 2>&1 || true)" != 0 ]; }; then
      mv "$jetzt" "$datei"
      rm -f "$vorher"
      return 0
    fi
    mv "$jetzt" "$vorher"
  done
  rm -f "$vorher"
  echo "the picture $datei would not settle" >&2
  return 1
}

# programm_zeigen <title> <window manager or ""> <width>x<height>x<depth> <command…>: starts a
# virtual display, the window manager when one is named, and the command on it, and waits for the
# command's window titled <title>. Leaves its id in programm_fenster (empty when none came), the
# processes in anzeige_pid, fenstermanager_pid and programm_pid for the caller's EXIT trap, and
# what the command said in the file programm_meldungen (the caller removes it).
# The message that the display could not be reached (Qt's, or Kardolin's own) marks a fault of the
# surroundings, not of the program: then all of it starts again on a new display, three times at
# most.
programm_zeigen() {
  local titel=$1 verwalter=$2 groesse=$3 versuch
  shift 3
  programm_meldungen=$(mktemp)
  programm_fenster= fenstermanager_pid= programm_pid=
  for versuch in 1 2 3; do
    virtuelle_anzeige_starten "$groesse" || return 1
    [ -z "$verwalter" ] || fenstermanager_starten "$verwalter" || return 1
    "$@" 2>"$programm_meldungen" &
    programm_pid=$!
    programm_fenster=$(warte_auf_fenster "$titel" "$programm_pid") && return 0
    grep -qe "could not connect to display" -e "Anzeige .* ist nicht erreichbar" \
      "$programm_meldungen" || return 1
    echo "the program could not reach display $DISPLAY (attempt $versuch)"
    kill $programm_pid $fenstermanager_pid $anzeige_pid 2>/dev/null || true
    wait $programm_pid $fenstermanager_pid $anzeige_pid 2>/dev/null || true
  done
  return 1
}
