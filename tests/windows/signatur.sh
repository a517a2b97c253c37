# Sourced by the Windows checks that look at Authenticode signatures (with osslsigncode). Each
# prints osslsigncode's answer when the file is not as asked.
# signiert_mit <certificate> <file>: the file carries a valid signature made with the certificate.
signiert_mit() {
  local ausgabe
  ausgabe=$(osslsigncode verify -CAfile "$1" -in "$2" 2>&1) &&
    grep -q "Signature verification: ok" <<<"$ausgabe" && return 0
  printf '%s\n' "$ausgabe"
  return 1
}
# unsigniert <file>: the file carries no signature at all.
unsigniert() {
  local ausgabe
  ! ausgabe=$(osslsigncode verify -in "$1" 2>&1) &&
    grep -q "Unable to extract existing signature" <<<"$ausgabe" && return 0
  printf '%s\n' "$ausgabe"
  return 1
}
