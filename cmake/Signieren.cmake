# Run by CPack before and after it makes each Windows package: signs Kardolin.exe in the folder a
# package is made from, then the installer that was made, with Authenticode by osslsigncode; and
# included by Deinstallation.cmake (with KARDOLIN_DATEI and CPack's configuration
# KARDOLIN_KONFIGURATION) to sign the uninstaller makensis puts into the installer. The
# certificate is a PKCS#12 file and a file holding its password, named by the build values
# KARDOLIN_SIGN_PKCS12 and KARDOLIN_SIGN_PASSWORD_FILE or by environment variables of the same
# names; without them the packages stay unsigned. The password goes to osslsigncode as a file
# (-readpass), so it is on no command line and in no log.
if(KARDOLIN_DATEI)
  include("${KARDOLIN_KONFIGURATION}")
endif()
set(pkcs12 "${CPACK_KARDOLIN_SIGN_PKCS12}")
if(NOT pkcs12)
  set(pkcs12 "$ENV{KARDOLIN_SIGN_PKCS12}")
endif()
set(passwort "${CPACK_KARDOLIN_SIGN_PASSWORD_FILE}")
if(NOT passwort)
  set(passwort "$ENV{KARDOLIN_SIGN_PASSWORD_FILE}")
endif()
set(zeitstempel "${CPACK_KARDOLIN_SIGN_TIMESTAMP_URL}")
if(NOT zeitstempel)
  set(zeitstempel "$ENV{KARDOLIN_SIGN_TIMESTAMP_URL}")
endif()

if(NOT pkcs12)
  if(NOT CPACK_PACKAGE_FILES AND NOT KARDOLIN_DATEI)
    message(STATUS "Kardolin: no certificate named (KARDOLIN_SIGN_PKCS12), the packages are unsigned")
  endif()
  return()
endif()
if(NOT passwort)
  message(FATAL_ERROR "KARDOLIN_SIGN_PKCS12 is set, but no KARDOLIN_SIGN_PASSWORD_FILE")
endif()
foreach(datei "${pkcs12}" "${passwort}")
  if(NOT EXISTS "${datei}")
    message(FATAL_ERROR "Signing: no file ${datei}")
  endif()
endforeach()
find_program(OSSLSIGNCODE osslsigncode)
if(NOT OSSLSIGNCODE)
  message(FATAL_ERROR "Signing needs osslsigncode (scripts/setup osslsigncode)")
endif()

function(kardolin_signieren datei)
  set(zeit)
  if(zeitstempel)
    set(zeit -ts "${zeitstempel}")
  endif()
  execute_process(COMMAND "${OSSLSIGNCODE}" sign -pkcs12 "${pkcs12}" -readpass "${passwort}"
      -h sha256 -n "${CPACK_KARDOLIN_SIGN_NAME}" -i "${CPACK_KARDOLIN_SIGN_URL}" ${zeit}
      -in "${datei}" -out "${datei}.signiert"
      RESULT_VARIABLE status OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
  if(NOT status EQUAL 0)
    file(REMOVE "${datei}.signiert")
    message(FATAL_ERROR "Signing ${datei} failed:\n${ausgabe}")
  endif()
  file(RENAME "${datei}.signiert" "${datei}")
  message(STATUS "Kardolin: signed ${datei}")
endfunction()

if(KARDOLIN_DATEI)
  kardolin_signieren("${KARDOLIN_DATEI}")
elseif(CPACK_PACKAGE_FILES)
  foreach(paket IN LISTS CPACK_PACKAGE_FILES)
    if(paket MATCHES "\\.exe$")
      kardolin_signieren("${paket}")
    endif()
  endforeach()
else()
  kardolin_signieren("${CPACK_TEMPORARY_DIRECTORY}/${CPACK_KARDOLIN_EXECUTABLE}")
endif()
