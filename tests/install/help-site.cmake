# cmake -DSOURCE_DIR=<source tree> -P help-site.cmake
# The help site check, over a table of addresses the build takes or refuses.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/HelpSite.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/CaseTable.cmake)

set(page trvok-zf-help.html)
string(ASCII 1 control)
string(ASCII 127 delete)
# Bytes that are no valid UTF-8 where they stand: a byte that starts no
# sequence, a sequence cut short, an overlong "/" and a surrogate.
string(ASCII 255 xFF)
string(ASCII 195 xC3)
string(ASCII 192 xC0)
string(ASCII 175 xAF)
string(ASCII 237 xED)
string(ASCII 160 xA0)
string(ASCII 128 x80)
# Pairs: a site, and the help page's address made of it or, for a site that
# is refused, "refused:" and a word of the reason.
set(cases
  "https://ondrix.example" "https://ondrix.example/${page}"
  "https://ondrix.example/" "https://ondrix.example/${page}"
  "https://ayuda.example.org/docs" "https://ayuda.example.org/docs/${page}"
  "https://ayuda.example.org/docs//" "https://ayuda.example.org/docs/${page}"
  "https://h.example:8443/a/b/" "https://h.example:8443/a/b/${page}"
  "https://[2001:db8::1]/ayuda/" "https://[2001:db8::1]/ayuda/${page}"
  "https://ayuda@h.example/" "https://ayuda@h.example/${page}"
  "https://h.example/a&b/" "https://h.example/a&b/${page}"
  "https://ayuda.españa.example/" "https://ayuda.españa.example/${page}"
  "https://h.example/a%20b/%C3%B1" "https://h.example/a%20b/%C3%B1/${page}"
  "https://h.example/~a_b.c-d/!$(x)*+,=:@/" "https://h.example/~a_b.c-d/!$(x)*+,=:@/${page}"
  "https://h.example:65535/" "https://h.example:65535/${page}"
  "https://[::1]:443/" "https://[::1]:443/${page}"
  "https://h.example/ñandú/€/𝄞" "https://h.example/ñandú/€/𝄞/${page}"
  "https://a-b.x1.example:1/" "https://a-b.x1.example:1/${page}"
  "" "refused:https://"
  "ondrix.example" "refused:https://"
  "http://ondrix.example" "refused:https://"
  "HTTPS://ondrix.example" "refused:https://"
  "https://" "refused:host"
  "https:///" "refused:host"
  "https:///docs/" "refused:host"
  "https://:443/" "refused:host"
  "https://user@/" "refused:host"
  "https://h.example:port/" "refused:host"
  "https://h.example:65536/" "refused:port"
  "https://h.example:99999999/" "refused:port"
  "https://h.example:000000099999999/" "refused:port"
  "https://h.example:0/" "refused:port"
  "https://h.example:000/" "refused:port"
  "https://-/" "refused:host"
  "https://./" "refused:host"
  "https://a..b/" "refused:host"
  "https://.h.example/" "refused:host"
  "https://h.example./" "refused:host"
  "https://-h.example/" "refused:host"
  "https://h-.example/" "refused:host"
  "https://h.example/${xFF}/" "refused:UTF-8"
  "https://h.example/${xC3}/" "refused:UTF-8"
  "https://h.example/${xC0}${xAF}/" "refused:UTF-8"
  "https://h.example/${xED}${xA0}${x80}/" "refused:UTF-8"
  "https://h${xFF}.example/" "refused:UTF-8"
  "https://[zz]/" "refused:host"
  "https://h.example/?a=1&b=2" "refused:query"
  "https://h.example/docs?x" "refused:query"
  "https://h.example/#top" "refused:fragment"
  "https://h.example?" "refused:query"
  "https://h.example/a b/" "refused:blanks"
  "https://h.example/a\tb/" "refused:blanks"
  "https://h.example/a\nb/" "refused:blanks"
  "https://h.example/\"x" "refused:quotes"
  "https://h.example/a\\b" "refused:backslashes"
  "https://h.example/<x>" "refused:angle"
  "https://a.example/x${control}y" "refused:unescaped"
  "https://a.example/x${delete}y" "refused:unescaped"
  "https://h.example/it's/" "refused:unescaped"
  "https://h.example/a`b/" "refused:unescaped"
  "https://h.example/a|b/" "refused:unescaped"
  "https://h.example/{x}/" "refused:unescaped"
  "https://h.example/a^b/" "refused:unescaped"
  "https://h.example/[x]/" "refused:square"
  "https://h.example/100%/" "refused:%-escapes"
  "https://h.example/%zz/" "refused:%-escapes"
  "https://h.example/%4/" "refused:%-escapes")

check_case_table(trelvok_help_page_address cases)
