#!/usr/bin/env bash
# Makes the Windows packages with CPack twice: without a certificate, and signed with a throwaway
# self-signed one made here, as a publisher signs with theirs. Without one Kardolin.exe and the
# installer carry no signature; with one osslsigncode verifies both, and the password appears in
# no output or CPack log. The signed packages are made in a folder of their own, testsigniert/,
# for the installer check, with the certificate (not its key) as testsigniert/zertifikat.pem, to
# check the installed program and the uninstaller the installer writes out with. The build
# folder's own packages stay unsigned: a test signature (self-signed, valid for two days) must
# never lie where a release is taken from.
# Usage: signatur-test.sh <build-windows-dir>
set -euo pipefail
build=$(cd "$1" && pwd)
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
source "$(dirname "$0")/../pruefung.sh"
source "$(dirname "$0")/signatur.sh"
kurz() { local d=${1#"$build"/}; echo "${d#"$arbeit"/}"; }
signiert=$build/testsigniert
# pakete <folder>: the installer in the folder CPack made the packages in, Kardolin.exe as the
# ZIP there holds it, and as it went into the installer.
pakete() {
  rm -rf "$arbeit/zip"
  echo "$1/Kardolin-1.0.0-win64.exe"
  unzip -q "$1/Kardolin-1.0.0-win64.zip" Kardolin-1.0.0-win64/Kardolin.exe -d "$arbeit/zip"
  echo "$arbeit/zip/Kardolin-1.0.0-win64/Kardolin.exe"
  echo "$1/_CPack_Packages/win64/NSIS/Kardolin-1.0.0-win64/Kardolin.exe"
}

echo "== without a certificate"
unset KARDOLIN_SIGN_PKCS12 KARDOLIN_SIGN_PASSWORD_FILE KARDOLIN_SIGN_TIMESTAMP_URL
(cd "$build" && cpack) >"$arbeit/cpack.log" 2>&1 || { cat "$arbeit/cpack.log"; exit 1; }
for datei in $(pakete "$build"); do
  check "unsigned: $(kurz "$datei")" unsigniert "$datei"
done

echo "== signed with a throwaway certificate"
head -c 24 /dev/urandom | base64 >"$arbeit/passwort"
openssl req -x509 -newkey rsa:3072 -nodes -keyout "$arbeit/schluessel.pem" \
  -out "$arbeit/zertifikat.pem" -days 2 -subj "/CN=Kardolin Testzertifikat" \
  -addext "extendedKeyUsage=codeSigning" -addext "keyUsage=digitalSignature" 2>/dev/null
openssl pkcs12 -export -inkey "$arbeit/schluessel.pem" -in "$arbeit/zertifikat.pem" \
  -out "$arbeit/zertifikat.p12" -passout "file:$arbeit/passwort"
rm -rf "$signiert"
(cd "$build" && KARDOLIN_SIGN_PKCS12="$arbeit/zertifikat.p12" \
  KARDOLIN_SIGN_PASSWORD_FILE="$arbeit/passwort" cpack -B "$signiert") >"$arbeit/cpack.log" 2>&1 ||
  { cat "$arbeit/cpack.log"; exit 1; }
if grep -qF "$(head -n 1 "$arbeit/passwort")" "$arbeit/cpack.log" ||
  grep -rqF --include='*.log' "$(head -n 1 "$arbeit/passwort")" "$signiert/_CPack_Packages"; then
  bad "the password appears in CPack's output or logs"
else
  ok "the password appears nowhere in CPack's output or logs"
fi
cp "$arbeit/zertifikat.pem" "$signiert/zertifikat.pem"
for datei in $(pakete "$signiert"); do
  check "signed and verified: $(kurz "$datei")" signiert_mit "$arbeit/zertifikat.pem" "$datei"
done
for datei in $(pakete "$build"); do
  check "still unsigned after the signed run: $(kurz "$datei")" unsigniert "$datei"
done

echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
