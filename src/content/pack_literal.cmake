# Shared by the material's packaging scripts: text as the body of a C++ u"" literal.
# Backslashes and quotes are escaped, and every "?" too, so that no "??" pair reads as a
# trigraph to a compiler that warns of them. Line breaks are left to the caller.
function(u16_literal_body out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "?" "\\?" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
