# Run by makensis on the uninstaller it is about to put into the installer (cmake -P, with
# KARDOLIN_DATEI, that file, and CPack's configuration KARDOLIN_KONFIGURATION): gives it a version
# record of its own, then signs it as the packages are signed (Signieren.cmake).
# makensis builds the uninstaller from the installer's exe stub, so it carries the installer's
# record ("Kardolin 1.0.0 Installation", the installer's file name), and NSIS has no command for
# the uninstaller's. So makensis builds a stub here with the uninstaller's record, from the same
# lines as the installer's (versionsrecord.nsh), and versionsrecord.py puts that record in place
# of the installer's.
include("${KARDOLIN_KONFIGURATION}")

find_program(KARDOLIN_MAKENSIS makensis)
# Debian's pefile belongs to the system's Python, which another python3 on the PATH may hide.
find_program(KARDOLIN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(KARDOLIN_PYTHON python3)
if(NOT KARDOLIN_MAKENSIS OR NOT KARDOLIN_PYTHON)
  message(FATAL_ERROR "The uninstaller's version record needs makensis and python3 with pefile")
endif()

set(vorlage "${KARDOLIN_DATEI}-versionsrecord")
file(WRITE "${vorlage}.nsi" "\
Target amd64-unicode
OutFile \"${vorlage}.exe\"
LoadLanguageFile \"\${NSISDIR}/Contrib/Language files/German.nlf\"
!define KARDOLIN_VERSION4 \"${CPACK_KARDOLIN_VERSION4}\"
!define KARDOLIN_TEXTVERSION \"${CPACK_KARDOLIN_TEXT_VERSION}\"
!define KARDOLIN_PRODUKT \"${CPACK_NSIS_PACKAGE_NAME}\"
!define KARDOLIN_BESCHREIBUNG \"${CPACK_KARDOLIN_UNINSTALLER_DESCRIPTION}\"
!define KARDOLIN_HERAUSGEBER \"${CPACK_KARDOLIN_PUBLISHER}\"
!define KARDOLIN_COPYRIGHT \"${CPACK_KARDOLIN_COPYRIGHT}\"
!define KARDOLIN_INTERN \"${CPACK_NSIS_UNINSTALL_NAME}\"
!define KARDOLIN_ORIGINAL \"${CPACK_NSIS_UNINSTALL_NAME}.exe\"
!include \"${CPACK_KARDOLIN_VERSIONSRECORD}\"
Section
SectionEnd
")
execute_process(COMMAND "${KARDOLIN_MAKENSIS}" -V1 "${vorlage}.nsi"
  RESULT_VARIABLE status OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
if(status EQUAL 0)
  execute_process(COMMAND "${KARDOLIN_PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/versionsrecord.py"
      "${KARDOLIN_DATEI}" "${vorlage}.exe"
    RESULT_VARIABLE status OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
endif()
file(REMOVE "${vorlage}.nsi" "${vorlage}.exe")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The uninstaller's version record:\n${ausgabe}")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/Signieren.cmake")
