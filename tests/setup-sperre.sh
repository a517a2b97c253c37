#!/usr/bin/env bash
# scripts/setup while another installation holds a lock of apt or dpkg: it says once what it waits
# for, waits, and goes on when the lock is released; held too long, it gives up with a clear
# message. apt runs on a copy of its state (APT_CONFIG), so the machine's own locks and packages
# are not touched; the package asked for is one no source offers, so apt, once past the locks,
# stops with "Unable to locate package".
# Usage: setup-sperre.sh (as root: scripts/setup uses sudo otherwise, which drops APT_CONFIG)
set -euo pipefail
setup=$(cd "$(dirname "$0")/../scripts" && pwd)/setup
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: needs root"
  # Where the project's set-up is meant to have made everything possible, that is a failure.
  [ -z "${KARDOLIN_ALLES_DA:-}" ] || exit 1
  exit 77
fi
arbeit=$(mktemp -d)
halter_pid= setup_pid=
trap 'kill $halter_pid $setup_pid 2>/dev/null || true; rm -rf "$arbeit"' EXIT
mkdir -p "$arbeit/dpkg" "$arbeit/lists/partial" "$arbeit/archives/partial" "$arbeit/sources.d"
cp /var/lib/dpkg/status "$arbeit/dpkg/status"
: >"$arbeit/sources.list"
cat >"$arbeit/apt.conf" <<KONF
Dir::State::status "$arbeit/dpkg/status";
Dir::State::Lists "$arbeit/lists";
Dir::Cache::Archives "$arbeit/archives";
Dir::Etc::sourcelist "$arbeit/sources.list";
Dir::Etc::sourceparts "$arbeit/sources.d";
KONF
export APT_CONFIG=$arbeit/apt.conf
paket=kardolin-sperrprobe

source "$(dirname "$0")/pruefung.sh"

# Holds an fcntl lock on file $1, as apt and dpkg take theirs, until it is killed.
sperren() {
  rm -f "$arbeit/gesperrt"
  python3 -c '
import fcntl, signal, sys
datei = open(sys.argv[1], "w")
fcntl.lockf(datei, fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
signal.pause()' "$1" "$arbeit/gesperrt" &
  halter_pid=$!
  warte test -e "$arbeit/gesperrt"
}

# A lock held while setup starts, released once setup says it waits: setup goes on to apt.
for sperre in "dpkg/lock-frontend" "dpkg/lock" "lists/lock" "archives/lock"; do
  echo "== $sperre held, then released"
  sperren "$arbeit/$sperre"
  KARDOLIN_APT_WARTEZEIT=600 "$setup" "$paket" >"$arbeit/ausgabe" 2>&1 &
  setup_pid=$!
  if warte grep -q "waiting" "$arbeit/ausgabe"; then
    check "setup still runs while it waits" kill -0 "$setup_pid"
  else
    bad "setup said that it waits"
  fi
  kill "$halter_pid"
  wait "$halter_pid" 2>/dev/null || true
  status=0
  wait "$setup_pid" || status=$?
  setup_pid=
  sed 's/^/  | /' "$arbeit/ausgabe"
  check "one line says what setup waits for, naming the lock and its holder" \
    test "$(grep -c "waiting up to 10 min for process $halter_pid (python3) to release $arbeit/$sperre" "$arbeit/ausgabe")" -eq 1
  check "after the release apt got past the locks (status $status)" \
    grep -q "Unable to locate package $paket" "$arbeit/ausgabe"
  check "no lock error" eval '! grep -qi "could not get lock\|unable to acquire\|gave up" "$arbeit/ausgabe"'
done

echo "== dpkg/lock-frontend held longer than setup waits"
sperren "$arbeit/dpkg/lock-frontend"
status=0
KARDOLIN_APT_WARTEZEIT=2 "$setup" "$paket" >"$arbeit/ausgabe" 2>&1 || status=$?
sed 's/^/  | /' "$arbeit/ausgabe"
check "setup fails (status $status)" test "$status" -ne 0
check "it says it gave up, and on which lock" \
  grep -q "gave up after .*process $halter_pid (python3) still holds $arbeit/dpkg/lock-frontend" "$arbeit/ausgabe"
check "apt did not go on" eval '! grep -q "Unable to locate package" "$arbeit/ausgabe"'
kill "$halter_pid"

echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
