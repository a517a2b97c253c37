# The Windows packages CPack makes beside each other: Kardolin-<version>-win64.exe, the installer
# (NSIS, from cmake/NSIS.template.in), and Kardolin-<version>-win64.zip, the runnable folder to
# unpack anywhere. Both are signed when the publisher names a certificate (cmake/Signieren.cmake).
include(WindowsVersion)

set(KARDOLIN_LICENSE_FILE "" CACHE FILEPATH
    "Licence text the installer asks the user to accept (.txt in UTF-8 with BOM, or .rtf); none: no licence page")
set(KARDOLIN_SIGN_PKCS12 "" CACHE FILEPATH
    "PKCS#12 file with the code-signing certificate and key (else the environment's KARDOLIN_SIGN_PKCS12)")
set(KARDOLIN_SIGN_PASSWORD_FILE "" CACHE FILEPATH
    "File holding the PKCS#12 file's password (else the environment's KARDOLIN_SIGN_PASSWORD_FILE)")
set(KARDOLIN_SIGN_TIMESTAMP_URL "" CACHE STRING
    "Time-stamping server for the signatures (else the environment's KARDOLIN_SIGN_TIMESTAMP_URL)")

# kardolin_nsis_text(<value> <out-var>): value as the inside of a quoted NSIS string.
function(kardolin_nsis_text value out)
  string(REPLACE "$" "$$" value "${value}")
  string(REPLACE "\"" "$\\\"" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_FILE_NAME "Kardolin-${PROJECT_VERSION}-win64")

set(CPACK_NSIS_PACKAGE_NAME Kardolin)
set(CPACK_NSIS_DISPLAY_NAME Kardolin)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kardolin)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Kardolin)
kardolin_nsis_text("http://${KARDOLIN_PUBLISHER_WEB_HOST}" CPACK_NSIS_URL_INFO_ABOUT)
kardolin_nsis_text("${KARDOLIN_PUBLISHER_EMAIL}" CPACK_NSIS_CONTACT)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit installer for the 64-bit program: it installs into the 64-bit program folder and
# registry, and runs where only 64-bit programs can (Wine without its 32-bit part).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")

# What only this project's template reads.
set(CPACK_KARDOLIN_EXECUTABLE Kardolin.exe)
kardolin_nsis_text("${KARDOLIN_PUBLISHER_NAME}" CPACK_KARDOLIN_PUBLISHER)
kardolin_nsis_text("${KARDOLIN_COPYRIGHT}" CPACK_KARDOLIN_COPYRIGHT)
kardolin_nsis_text("Kardolin ${PROJECT_VERSION} Installation" CPACK_KARDOLIN_INSTALLER_DESCRIPTION)
kardolin_nsis_text("Kardolin ${PROJECT_VERSION} Deinstallation" CPACK_KARDOLIN_UNINSTALLER_DESCRIPTION)
set(CPACK_KARDOLIN_VERSIONSRECORD "${CMAKE_CURRENT_LIST_DIR}/versionsrecord.nsh")
kardolin_text_version(CPACK_KARDOLIN_TEXT_VERSION)
set(CPACK_KARDOLIN_VERSION4 "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
if(KARDOLIN_LICENSE_FILE)
  get_filename_component(CPACK_KARDOLIN_LICENSE_FILE "${KARDOLIN_LICENSE_FILE}" ABSOLUTE)
  if(NOT EXISTS "${CPACK_KARDOLIN_LICENSE_FILE}")
    message(FATAL_ERROR "KARDOLIN_LICENSE_FILE: no file ${CPACK_KARDOLIN_LICENSE_FILE}")
  endif()
else()
  set(CPACK_KARDOLIN_LICENSE_FILE "")
endif()

set(CPACK_KARDOLIN_SIGN_PKCS12 "${KARDOLIN_SIGN_PKCS12}")
set(CPACK_KARDOLIN_SIGN_PASSWORD_FILE "${KARDOLIN_SIGN_PASSWORD_FILE}")
set(CPACK_KARDOLIN_SIGN_TIMESTAMP_URL "${KARDOLIN_SIGN_TIMESTAMP_URL}")
set(CPACK_KARDOLIN_SIGN_NAME "Kardolin")
set(CPACK_KARDOLIN_SIGN_URL "http://${KARDOLIN_PUBLISHER_WEB_HOST}")
# The program is signed in the folder each package is made from, the installer once it is made,
# and the uninstaller as makensis writes it into the installer, after it has got its own version
# record.
set(CPACK_KARDOLIN_CMAKE "${CMAKE_COMMAND}")
set(CPACK_KARDOLIN_UNINSTALLER_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/Deinstallation.cmake")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/Signieren.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/Signieren.cmake")

# kardolin_installer_symbol(<icon.ico>): the icon of the installer and the uninstaller.
function(kardolin_installer_symbol icon)
  set(CPACK_NSIS_MUI_ICON "${icon}" PARENT_SCOPE)
  set(CPACK_NSIS_MUI_UNIICON "${icon}" PARENT_SCOPE)
endfunction()
