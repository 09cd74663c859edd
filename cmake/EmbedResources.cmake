# trelvok_embed_resources(<target> <function> ENTRIES <type> <id> <file> ...)
# Compiles files into a static library as byte arrays and generates a C++
# function `<function>()` that returns them as a table of forms::ResourceEntry.
function(trelvok_embed_resources target function)
  cmake_parse_arguments(ARG "" "" "ENTRIES" ${ARGN})
  list(LENGTH ARG_ENTRIES n)
  math(EXPR rem "${n} % 3")
  if(NOT rem EQUAL 0)
    message(FATAL_ERROR "trelvok_embed_resources: ENTRIES take <type> <id> <file> triples")
  endif()
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp")
  set(files "")
  set(args "")
  while(ARG_ENTRIES)
    list(POP_FRONT ARG_ENTRIES type id file)
    get_filename_component(file "${file}" ABSOLUTE)
    list(APPEND files "${file}")
    list(APPEND args "${type}" "${id}" "${file}")
  endwhile()
  string(REPLACE ";" "|" args_joined "${args}")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} "-DOUT=${out}" "-DFUNCTION=${function}" "-DENTRIES=${args_joined}"
            -P "${PROJECT_SOURCE_DIR}/cmake/GenerateResources.cmake"
    DEPENDS ${files} "${PROJECT_SOURCE_DIR}/cmake/GenerateResources.cmake"
    COMMENT "Embedding resources into ${function}"
    VERBATIM)
  add_library(${target} STATIC "${out}")
  target_link_libraries(${target} PUBLIC trelvok_forms)
endfunction()
