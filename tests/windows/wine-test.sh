#!/usr/bin/env bash
# Runs the Windows layer's checks under Wine, in a fresh Wine prefix whose registry is seeded with
# `reg add` for each case. Usage: wine-test.sh <build-windows-dir>
set -euo pipefail
build=$(cd "$1" && pwd)
export WINEPREFIX=$(mktemp -d)
source "$(dirname "$0")/wine-umgebung.sh"
unset DISPLAY WAYLAND_DISPLAY
cleanup() { "$wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX"; }
trap cleanup EXIT

"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w

msinfo='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
location='HKLM\SOFTWARE\Microsoft\Shared Tools Location'
c="$WINEPREFIX/drive_c"
# A tool in a folder with a space, and folders for the "Shared Tools Location" cases.
mkdir -p "$c/kardolin test" "$c/mit tool" "$c/ohne tool" "$c/ordner statt datei/MSINFO32.EXE"
cp "$build/markierer.exe" "$c/kardolin test/marker.exe"
cp "$build/markierer.exe" "$c/mit tool/MSINFO32.EXE"
cp "$build/tst_windows.exe" "$c/tst_windows.exe"

passed=0
failed=0
check() {
  local output
  if output=$("$wine" 'C:\tst_windows.exe' "$@" 2>&1); then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
  fi
  printf '%s\n' "$output" | tr -d '\r'
}
reg() { "$wine" reg "$@" >/dev/null 2>&1; }
fresh() {
  reg delete "$msinfo" /f || true
  reg delete "$location" /f || true
  rm -f "$c/kardolin test/gelaufen" "$c/mit tool/gelaufen"
}
import() {
  printf 'REGEDIT4\r\n\r\n[%s]\r\n%s\r\n' "$1" "$2" > "$c/wert.reg"
  reg import 'C:\wert.reg'
}
hklm_path() { printf 'HKEY_LOCAL_MACHINE\\%s' "${1#HKLM\\}"; }
# fall <what>: a new case, on a registry without either entry.
fall() { echo "== $1"; fresh; }
# ordner <folder>: the "Shared Tools Location" entry names the folder.
ordner() { reg add "$location" /v MSINFO /t REG_SZ /d "$1" /f; }
# pfad_gelesen <expectation…>: what GetKeyValue reads from the PATH entry (see tst_windows).
pfad_gelesen() { check getkey 'SOFTWARE\Microsoft\Shared Tools\MSINFO' PATH "$@"; }

echo "== version record"
check version

fall "PATH names the tool"
reg add "$msinfo" /v PATH /t REG_SZ /d 'C:\kardolin test\marker.exe' /f
pfad_gelesen true 'C:\kardolin test\marker.exe'
check start Gestartet 'C:\kardolin test\gelaufen'

fall "no entry at all"
pfad_gelesen false
check start NichtVerfuegbar

fall "the key without a PATH value: the folder entry is used"
reg add "$msinfo" /v Anderes /t REG_SZ /d 'C:\kardolin test\marker.exe' /f
ordner 'C:\mit tool'
pfad_gelesen false
check start Gestartet 'C:\mit tool\gelaufen'

fall "PATH stored with zero bytes: the folder entry is not consulted"
import "$(hklm_path "$msinfo")" '"PATH"=hex(1):'
ordner 'C:\mit tool'
pfad_gelesen throws
check start NichtVerfuegbar 'C:\mit tool\gelaufen'

fall "PATH over 1024 bytes: the folder entry is used"
reg add "$msinfo" /v PATH /t REG_SZ /d "C:\\$(printf 'x%.0s' $(seq 1100))" /f
ordner 'C:\mit tool'
pfad_gelesen false
check start Gestartet 'C:\mit tool\gelaufen'

fall "PATH holds a DWORD"
reg add "$msinfo" /v PATH /t REG_DWORD /d 42 /f
pfad_gelesen true 42
check start NichtVerfuegbar

fall "PATH names a program that is missing"
reg add "$msinfo" /v PATH /t REG_SZ /d 'C:\kardolin test\fehlt.exe' /f
ordner 'C:\mit tool'
check start NichtVerfuegbar 'C:\mit tool\gelaufen'

fall "folder entry with MSINFO32.EXE"
ordner 'C:\mit tool'
check getkey 'SOFTWARE\Microsoft\Shared Tools Location' MSINFO true 'C:\mit tool'
check start Gestartet 'C:\mit tool\gelaufen'

fall "folder entry without MSINFO32.EXE"
ordner 'C:\ohne tool'
check start NichtVerfuegbar

fall "MSINFO32.EXE is a folder"
ordner 'C:\ordner statt datei'
check start NichtVerfuegbar

fall "ShellExec"
check shellexec 'C:\kardolin test\marker.exe' true 'C:\kardolin test\gelaufen'
check shellexec 'kardolin-unbekannt:nichts' false

echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
