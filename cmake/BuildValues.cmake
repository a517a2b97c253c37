# The publisher's data are values of the build, shown in the About dialog and written into the
# package and the Windows version record. Set them when configuring, e.g.
#   cmake -S . -B build -DKARDOLIN_PUBLISHER_NAME="Erika Musterfrau"
set(KARDOLIN_PUBLISHER_NAME "Beispiel-Herausgeber" CACHE STRING "Publisher's name")
set(KARDOLIN_PUBLISHER_STREET "Beispielstraße 1" CACHE STRING "Publisher's street and house number")
set(KARDOLIN_PUBLISHER_TOWN "12345 Beispielstadt" CACHE STRING "Publisher's postal code and town")
set(KARDOLIN_PUBLISHER_EMAIL "kardolin@example.org" CACHE STRING "Publisher's e-mail address")
set(KARDOLIN_PUBLISHER_WEB_HOST "www.example.org" CACHE STRING "Publisher's web host name")
set(KARDOLIN_COPYRIGHT "Copyright © 2026 Beispiel-Herausgeber" CACHE STRING "Copyright line")
# Reverse-DNS id of the desktop entry, the icon and the AppStream component.
set(KARDOLIN_APP_ID "org.example.Kardolin" CACHE STRING "Application id for desktop integration")
