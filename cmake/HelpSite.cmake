# trelvok_help_page_address(<site> <address-var> <error-var>)
# Sets <address-var> to the address of the help page trvok-zf-help.html in
# the folder that <site> names (its root when <site> has no path), or
# <error-var> to why <site> is refused. The address goes as it stands into a
# C++ string literal, the metainfo, the manual page and the browser: it must
# be https:// with a host and perhaps a port, hold only what an address holds
# unescaped (RFC 3986, less ' and the query and fragment; names in valid
# UTF-8 pass as they are) and %-escapes, and end in a path, since the page's
# name is appended to it.
include(${CMAKE_CURRENT_LIST_DIR}/Utf8.cmake)
function(trelvok_help_page_address site address_var error_var)
  set(address "")
  set(error "")
  string(ASCII 128 high_first)
  string(ASCII 255 high_last)
  string(REGEX REPLACE "%[0-9A-Fa-f][0-9A-Fa-f]" "" unescaped "${site}")
  trelvok_remove_utf8_sequences("${unescaped}" unescaped_ascii)
  if(site MATCHES "[\"\\<> \t\r\n]")
    set(error "must not hold blanks, quotes, backslashes or angle brackets")
  elseif(unescaped_ascii MATCHES "[${high_first}-${high_last}]")
    set(error "must be valid UTF-8")
  elseif(unescaped_ascii MATCHES "[^]A-Za-z0-9._~!$&()*+,;=:@/%?#[-]")
    set(error "must hold only what an address holds unescaped (RFC 3986), and no '")
  elseif(unescaped MATCHES "%")
    set(error "must write % only in %-escapes of two hexadecimal digits")
  elseif(NOT site MATCHES "^https://([^/]*)(.*)$")
    set(error "must be an https:// address")
  else()
    set(authority "${CMAKE_MATCH_1}")
    set(path "${CMAKE_MATCH_2}")
    string(REGEX MATCH ":[0-9]+$" port "${authority}")
    string(REGEX REPLACE "^:0*" "" port "${port}")
    # [user@]host[:port], the host a name of labels that neither are empty
    # nor start or end in a hyphen, or a bracketed IPv6 address.
    set(label "[^]:@[./-]([^]:@[./]*[^]:@[./-])?")
    if(NOT authority MATCHES "^([^][@]*@)?(${label}(\\.${label})*|\\[[0-9A-Fa-f:.]+\\])(:[0-9]+)?$")
      set(error "must name a host (and perhaps a port) after https://")
    elseif(port MATCHES "......" OR port GREATER 65535 OR authority MATCHES ":0+$")
      set(error "must have a port from 1 to 65535")
    elseif(site MATCHES "[?#]")
      set(error "must not have a query (?) or a fragment (#): the page's name follows its path")
    elseif(path MATCHES "[][]")
      set(error "must not hold square brackets but around an IPv6 host")
    else()
      string(REGEX REPLACE "/+$" "" path "${path}")
      set(address "https://${authority}${path}/trvok-zf-help.html")
    endif()
  endif()
  set(${address_var} "${address}" PARENT_SCOPE)
  set(${error_var} "${error}" PARENT_SCOPE)
endfunction()
