# cmake -DSOURCE_DIR=<source tree> -P help-site.cmake
# The help site check, over a table of addresses the build takes or refuses.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/HelpSite.cmake)

set(page trvok-zf-help.html)
# Pairs: a site, and the help page's address made of it.
set(accepted
  "https://ondrix.example" "https://ondrix.example/${page}"
  "https://ondrix.example/" "https://ondrix.example/${page}"
  "https://ayuda.example.org/docs" "https://ayuda.example.org/docs/${page}"
  "https://ayuda.example.org/docs//" "https://ayuda.example.org/docs/${page}"
  "https://h.example:8443/a/b/" "https://h.example:8443/a/b/${page}"
  "https://[2001:db8::1]/ayuda/" "https://[2001:db8::1]/ayuda/${page}"
  "https://ayuda@h.example/" "https://ayuda@h.example/${page}"
  "https://h.example/a&b/" "https://h.example/a&b/${page}"
  "https://ayuda.españa.example/" "https://ayuda.españa.example/${page}")
# Pairs: a site, and a word of the reason it is refused.
set(refused
  "" "https://"
  "ondrix.example" "https://"
  "http://ondrix.example" "https://"
  "HTTPS://ondrix.example" "https://"
  "https://" "host"
  "https:///" "host"
  "https:///docs/" "host"
  "https://:443/" "host"
  "https://user@/" "host"
  "https://h.example:port/" "host"
  "https://[zz]/" "host"
  "https://h.example/?a=1&b=2" "query"
  "https://h.example/docs?x" "query"
  "https://h.example/#top" "fragment"
  "https://h.example?" "query"
  "https://h.example/a b/" "blanks"
  "https://h.example/a\tb/" "blanks"
  "https://h.example/a\nb/" "blanks"
  "https://h.example/\"x" "quotes"
  "https://h.example/a\\b" "backslashes"
  "https://h.example/<x>" "angle")

set(failures 0)
list(LENGTH accepted n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET accepted ${i} site)
  list(GET accepted ${j} expected)
  trelvok_help_page_address("${site}" address error)
  if(error OR NOT address STREQUAL expected)
    message(SEND_ERROR "'${site}' gave '${address}' (${error}), not '${expected}'")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

list(LENGTH refused n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET refused ${i} site)
  list(GET refused ${j} reason)
  trelvok_help_page_address("${site}" address error)
  string(FIND "${error}" "${reason}" at)
  if(address OR at EQUAL -1)
    message(SEND_ERROR "'${site}' gave '${address}' (${error}), not a refusal for '${reason}'")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} help site cases failed")
endif()
