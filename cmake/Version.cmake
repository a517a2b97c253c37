# The release: read by the program's project and by the Windows layer's own check project, so that
# both speak of one version and one file description.
set(KARDOLIN_VERSION 1.0.0)
# The day this version was released, for the AppStream data; set with the version.
set(KARDOLIN_RELEASE_DATE 2026-12-15)
set(KARDOLIN_DESCRIPTION
    "Programm zur Berechnung der Anzahl von Ziffern in aufeinander folgenden Zahlen")
