# Sourced by the Wayland tests: stops with a FAIL line when Qt's Wayland plugin is missing, and
# makes XDG_RUNTIME_DIR a folder of the test's own, where Weston puts its socket; the caller
# removes it.
plugin=$(qtpaths6 --query QT_INSTALL_PLUGINS)
if [ ! -e "$plugin/platforms/libqwayland-generic.so" ]; then
  echo "FAIL: Qt's Wayland plugin is missing (qt6-wayland; scripts/setup --testwerkzeuge installs it)"
  exit 1
fi
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
