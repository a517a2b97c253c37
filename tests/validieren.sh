# Sourced by the package tests: the desktop and AppStream files judged as the validators judge
# them, with their exit status counted. Each prints what the validator said and fails on an error;
# desktop-file-validate's warnings count too (it exits 0 on them), its hints do not.
desktop_datei_gueltig() {
  local meldung
  meldung=$(desktop-file-validate "$1" 2>&1) || { printf '%s\n' "$meldung"; return 1; }
  printf '%s\n' "$meldung"
  [ -z "$(grep -v "hint:" <<<"$meldung" || true)" ]
}
appstream_gueltig() { appstreamcli validate --no-net "$1" 2>&1; }
