# Sourced by the tests and scripts that need an X display of their own.
# virtuelle_anzeige_starten <width>x<height>x<depth> starts Xvfb, exports DISPLAY and leaves the
# server's process number in anzeige_pid for the caller's EXIT trap.
# The number is drawn well away from :0 and the first few, which a desktop, a CI runner or another
# test is the most likely to hold. Xvfb refuses a number in use, and the display counts as ready
# only once a client of our own gets an answer from it: a server that says it is ready is not
# proof that ours is the one that answers. Without -noreset the server resets each time its last
# client leaves (that check, for one), and a client connecting at that moment can be dropped.
# fenster <title>: the first shown window on the display whose title matches the regular
# expression, empty when there is none (needs xdotool).
fenster() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }

virtuelle_anzeige_starten() {
  local groesse=$1 nummer bereit protokoll
  bereit=$(mktemp)
  protokoll=$(mktemp)
  for _ in $(seq 20); do
    nummer=$((100 + RANDOM % 900))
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
