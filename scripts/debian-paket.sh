# Sourced by the commands and tests that make or install Kardolin's Debian package.

# installiert <package>: whether dpkg has that package installed.
installiert() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

# deb_bauen <build folder>: makes the .deb of that build folder with CPack and prints its path; a
# folder can still hold one of an older version, so the newest is taken.
deb_bauen() {
  local ordner
  ordner=$(cd "$1" && pwd)
  (cd "$ordner" && cpack -G DEB >/dev/null)
  ls -t "$ordner"/kardolin_*.deb | head -n 1
}
