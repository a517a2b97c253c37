# Sourced by the commands that build Kardolin, from the project's folder.
# bauen <build folder> [--target <target>] [<configure options>...]: installs what the build needs
# (scripts/setup, with the packages of the array setup_zusatz when the caller sets it), configures
# the folder quietly with those options, saying only which tests it leaves out, and builds it, or
# only that target, on every core.
bauen() {
  local ordner=$1 ziel=()
  shift
  if [ "${1:-}" = --target ]; then
    ziel=(--target "$2")
    shift 2
  fi
  scripts/setup ${setup_zusatz[@]+"${setup_zusatz[@]}"}
  local meldungen
  meldungen=$(cmake -S . -B "$ordner" "$@")
  # What the configure leaves out (a test that needs root, for one) is said, one line each.
  sed -n 's/^-- \(Test .* left out: .*\)/\1/p' <<<"$meldungen"
  cmake --build "$ordner" --parallel "$(nproc)" "${ziel[@]}"
}
