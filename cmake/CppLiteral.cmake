# kardolin_cpp_literal(<value> <out-var>): a C++ string literal holding the UTF-8 bytes of value,
# each written as a hex escape, so quotes, backslashes and letters beyond ASCII pass unchanged.
function(kardolin_cpp_literal value out)
  string(HEX "${value}" hex)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  set(${out} "\"${escaped}\"" PARENT_SCOPE)
endfunction()
