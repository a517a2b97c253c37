include(XmlText)
# kardolin_metainfo(<template> <file>): the AppStream data with the publisher's name and web host
# as XML, for the program's package and for the check of what those values may hold.
function(kardolin_metainfo vorlage datei)
  kardolin_xml_text("${KARDOLIN_PUBLISHER_NAME}" KARDOLIN_PUBLISHER_NAME_XML)
  kardolin_xml_text("${KARDOLIN_PUBLISHER_WEB_HOST}" KARDOLIN_PUBLISHER_WEB_HOST_XML)
  configure_file("${vorlage}" "${datei}" @ONLY)
endfunction()
