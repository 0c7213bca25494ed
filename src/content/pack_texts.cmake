# Writes every text of the lesson material (ROOT/**/*.txt, UTF-8) into OUT as a C++
# source of UTF-16 arrays with CR LF line breaks, the form the lesson's lists hold,
# so the program takes its texts in place at start-up instead of decoding them.
#   cmake -DROOT=<lesson folder> -DOUT=<file.cpp> [-DNAMESPACE=content] -P pack_texts.cmake
include(${CMAKE_CURRENT_LIST_DIR}/pack_literal.cmake)
if(NOT NAMESPACE)
  set(NAMESPACE content)
endif()
file(GLOB_RECURSE texts RELATIVE "${ROOT}" "${ROOT}/*.txt")
list(FILTER texts EXCLUDE REGEX "(^|/)\\.")
list(SORT texts)

set(arrays "")
set(entries "")
set(index 0)
foreach(name IN LISTS texts)
  file(READ "${ROOT}/${name}" text)
  string(REPLACE "\r" "" text "${text}")
  # One final line break of a file is not part of its text.
  string(REGEX REPLACE "\n$" "" text "${text}")
  u16_literal_body(text "${text}")
  string(REPLACE "\n" "\\r\\n\"\n    u\"" text "${text}")
  string(APPEND arrays "constexpr char16_t kText${index}[] =\n    u\"${text}\";\n")
  u16_literal_body(quotedName "${name}")
  string(APPEND entries "    {u\"${quotedName}\", {kText${index}, std::size(kText${index}) - 1}},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(source "// Made at build time from the lesson's texts; do not edit.\n")
string(APPEND source "#include \"content/packaged_material.h\"\n\n#include <iterator>\n\n")
string(APPEND source "namespace ${NAMESPACE} {\nnamespace {\n\n${arrays}\n")
string(APPEND source "constexpr PackagedText kTexts[] = {\n${entries}};\n\n}  // namespace\n\n")
string(APPEND source "std::span<const PackagedText> packagedTexts() { return kTexts; }\n\n}  // namespace ${NAMESPACE}\n")

file(WRITE "${OUT}" "${source}")
