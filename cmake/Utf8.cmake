# trelvok_remove_utf8_sequences(<string> <out-var>)
# Sets <out-var> to <string> without its valid UTF-8 sequences of two to four
# bytes (RFC 3629: no overlong forms, surrogates or code points past
# U+10FFFF): a byte above 0x7F left in it is not valid UTF-8.
function(trelvok_remove_utf8_sequences string out_var)
  foreach(code 128 143 144 159 160 191 194 223 224 225 236 237 238 239 240 241 243 244)
    string(ASCII ${code} b${code})
  endforeach()
  set(tail "[${b128}-${b191}]")
  set(sequence "[${b194}-${b223}]${tail}")
  string(APPEND sequence "|${b224}[${b160}-${b191}]${tail}|[${b225}-${b236}${b238}${b239}]${tail}${tail}")
  string(APPEND sequence "|${b237}[${b128}-${b159}]${tail}")
  string(APPEND sequence "|${b240}[${b144}-${b191}]${tail}${tail}|[${b241}-${b243}]${tail}${tail}${tail}")
  string(APPEND sequence "|${b244}[${b128}-${b143}]${tail}${tail}")
  string(REGEX REPLACE "${sequence}" "" rest "${string}")
  set(${out_var} "${rest}" PARENT_SCOPE)
endfunction()
