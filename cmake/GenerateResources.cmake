# Script mode: writes a C++ file holding the bytes of each resource file.
string(REPLACE "|" ";" entries "${ENTRIES}")
set(body "")
set(table "")
set(i 0)
while(entries)
  list(POP_FRONT entries type id file)
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "alignas(4) const unsigned char data${i}[] = {${bytes}};\n")
  string(APPEND table "    {\"${type}\", ${id}, {data${i}, ${size}}},\n")
  math(EXPR i "${i} + 1")
endwhile()
if(table STREQUAL "")
  set(ret "  return {};")
else()
  set(ret "  static const forms::ResourceEntry entries[] = {\n${table}  };\n  return entries;")
endif()
file(WRITE "${OUT}.tmp"
"// Generated from the files under resources/; do not edit.
#include \"forms/Resources.h\"

namespace {
${body}}  // namespace

std::span<const forms::ResourceEntry> ${FUNCTION}() {
${ret}
}
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
