; The German version record of the installer and of the uninstaller it writes out: the same but
; for the texts that name the file. The includer defines each value as the inside of a quoted
; NSIS string, and loads the German language first.
VIProductVersion "${KARDOLIN_VERSION4}"
VIFileVersion "${KARDOLIN_VERSION4}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "${KARDOLIN_PRODUKT}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${KARDOLIN_TEXTVERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${KARDOLIN_TEXTVERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "${KARDOLIN_BESCHREIBUNG}"
VIAddVersionKey /LANG=${LANG_GERMAN} "CompanyName" "${KARDOLIN_HERAUSGEBER}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "${KARDOLIN_COPYRIGHT}"
VIAddVersionKey /LANG=${LANG_GERMAN} "InternalName" "${KARDOLIN_INTERN}"
VIAddVersionKey /LANG=${LANG_GERMAN} "OriginalFilename" "${KARDOLIN_ORIGINAL}"
