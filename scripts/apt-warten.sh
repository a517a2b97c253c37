# Sourced by the scripts that call apt: apt_get waits for the locks another installation holds
# (the automatic updates a fresh machine runs after booting, a package manager's window), says
# once what for, and gives up only after KARDOLIN_APT_WARTEZEIT seconds (30 minutes). It uses
# sudo where the caller is not root. Also sets listen, dpkg_ordner and archiv, the folders whose
# locks a caller names.
sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
wartezeit=${KARDOLIN_APT_WARTEZEIT:-1800}

# The locks, where apt's configuration puts them: the package lists' for an update; dpkg's and the
# download folder's for an installation.
eval "$(apt-config shell status Dir::State::status/f listen Dir::State::Lists/d \
  archiv Dir::Cache::Archives/d)"
dpkg_ordner=$(dirname "$status")
if [ "$wartezeit" -ge 120 ]; then dauer="$((wartezeit / 60)) min"; else dauer="$wartezeit s"; fi

# Prints "process <pid> (<name>)" for the process holding a lock on file $1; fails when none does.
# Read from /proc/locks, which any user may read, by the file's device and inode.
halter() {
  [ -e "$1" ] || return 1
  local geraet kennung pid
  geraet=$((16#$(stat -c %D "$1")))
  kennung=$(printf '%02x:%02x:%s' $(((geraet >> 8) & 0xfff)) \
    $(((geraet & 0xff) | ((geraet >> 12) & 0xfff00))) "$(stat -c %i "$1")")
  # Lines with "->" are processes waiting for a lock, not holding it.
  pid=$(awk -v k="$kennung" '$2 != "->" && $6 == k { print $5; exit }' /proc/locks)
  [ -n "$pid" ] || return 1
  if [ "$pid" -gt 0 ] 2>/dev/null; then
    echo "process $pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo "?"))"
  else
    echo "another process"
  fi
}

# apt_get <lock files> -- <apt-get arguments>: runs apt-get once none of the locks is held, waiting
# for them; apt waits for dpkg's lock as well, should another installation take it in between.
apt_get() {
  local sperren=() ende=$((SECONDS + wartezeit)) gemeldet= sperre wer status
  while [ "$1" != -- ]; do sperren+=("$1"); shift; done
  shift
  while :; do
    wer=
    for sperre in "${sperren[@]}"; do
      wer=$(halter "$sperre") && break
    done
    if [ -n "$wer" ]; then
      if [ -z "$gemeldet" ]; then
        echo "${0##*/}: another installation is running; waiting up to $dauer for" \
          "$wer to release $sperre"
        gemeldet=1
      fi
      if [ "$SECONDS" -ge "$ende" ]; then
        echo "${0##*/}: gave up after $dauer: $wer still holds $sperre." \
          "Run the command again once that installation has finished." >&2
        return 1
      fi
      sleep 1
      continue
    fi
    status=0
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get \
      -o DPkg::Lock::Timeout=$((ende > SECONDS ? ende - SECONDS : 1)) "$@" || status=$?
    [ "$status" -ne 0 ] || return 0
    # A lock taken between the look and apt's start: back to waiting for it.
    wer=
    for sperre in "${sperren[@]}"; do
      wer=$(halter "$sperre") && break
    done
    [ -n "$wer" ] || return "$status"
  done
}
