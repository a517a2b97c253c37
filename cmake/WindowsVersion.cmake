# kardolin_text_version(<out-var>): the text form of the version in a version record; for 1.0.0
# it is "1.00", the major version and two digits of the minor one.
function(kardolin_text_version out)
  math(EXPR minor2 "${PROJECT_VERSION_MINOR} + 100")
  string(SUBSTRING "${minor2}" 1 2 minor2)
  set(${out} "${PROJECT_VERSION_MAJOR}.${minor2}" PARENT_SCOPE)
endfunction()

# kardolin_version_resource(<template.rc.in> <out.rc> <icon.ico>): the Windows version record and
# icon of Kardolin.exe, from the project's version and the publisher's build values.
function(kardolin_version_resource vorlage out icon)
  # Quotes in a resource string are doubled, backslashes doubled.
  foreach(name PUBLISHER_NAME COPYRIGHT)
    string(REPLACE "\\" "\\\\" wert "${KARDOLIN_${name}}")
    string(REPLACE "\"" "\"\"" wert "${wert}")
    set(RC_${name} "${wert}")
  endforeach()
  set(RC_DESCRIPTION "${PROJECT_DESCRIPTION}")
  kardolin_text_version(RC_TEXT_VERSION)
  file(TO_NATIVE_PATH "${icon}" RC_ICON)
  string(REPLACE "\\" "\\\\" RC_ICON "${RC_ICON}")
  configure_file("${vorlage}" "${out}" @ONLY)
endfunction()
