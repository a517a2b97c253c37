# The packages' fields from the project's description and the publisher's build values: read by
# the program's project and by the check of what those values may hold (tests/paketwerte), which
# makes a package of them without building the program.
set(CPACK_PACKAGE_NAME kardolin)
# The build values reach CPack's configuration as they are, quotes, backslashes and semicolons
# included.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_VENDOR "${KARDOLIN_PUBLISHER_NAME}")
set(CPACK_PACKAGE_CONTACT "${KARDOLIN_PUBLISHER_NAME} <${KARDOLIN_PUBLISHER_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The extended description, in lines short enough for a terminal, as dpkg and apt show it.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Kardolin beantwortet eine Frage, die in Quizsendungen gestellt wird: Wie oft"
    "kommt eine Ziffer vor, wenn man alle ganzen Zahlen von einer Zahl bis zu einer"
    "anderen aufschreibt? Das Fenster nimmt die niedrigste und die höchste Zahl"
    "(0 bis 99999) und die Ziffer; die langsame Berechnung zeigt jede Zahl, die die"
    "Ziffer enthält, mit ihrer Anzahl an, die schnellen zeigen nur den Verlauf.")
set(CPACK_PACKAGE_HOMEPAGE_URL "http://${KARDOLIN_PUBLISHER_WEB_HOST}")
if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window system plugin at run time, so no library dependency names it; the font is
# looked up by name, and Liberation Sans 2 is the face the fixed layout holds at 8.5 pt in (Debian
# 13's fonts-liberation, Debian 12's fonts-liberation2, where fonts-liberation is the older 1.07);
# Qt's own words (a field's context menu) come in German from Qt's catalogue.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation (>= 1:2.1) | fonts-liberation2, qt6-translations-l10n")
# "Systeminfo..." starts the first of these the Linux stand-in finds; without one it can only say
# that none is there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hardinfo | kinfocenter | lshw-gtk")
set(CPACK_STRIP_FILES ON)
# The folders the package makes are 0755 whatever the builder's umask (0002 in a Debian 13 login).
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
