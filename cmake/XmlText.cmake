# kardolin_xml_text(<text> <out-var>): the text as XML character data or attribute value. The
# ampersand goes first, so that the entities written for the others stay as they are.
function(kardolin_xml_text text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  string(REPLACE "'" "&apos;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
