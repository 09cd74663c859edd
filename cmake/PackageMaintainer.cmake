# trelvok_package_maintainer_error(<maintainer> <error-var>)
# Sets <error-var> to why <maintainer> cannot be the Debian package's
# maintainer, or to "" when it can: one name and one address in angle
# brackets, as lintian takes them into the control file and the changelog. The
# name holds no commas, quotes, colons or other marks that make it several or
# none, round brackets only in pairs that hold no others (a comment), and
# outside them words, the first not a dot; the address is user@host, the user
# a dot-separated run of the characters an address holds unquoted, the host a
# name of at least two labels whose last is two letters or more. Neither may
# be root.
function(trelvok_package_maintainer_error maintainer error_var)
  string(ASCII 1 control_first)
  string(ASCII 31 control_last)
  string(ASCII 127 delete)
  string(ASCII 128 high_first)
  string(ASCII 255 high_last)
  set(user_characters "-A-Za-z0-9!#$%&'*+/=?^_`{|}~${high_first}-${high_last}")
  set(label "[A-Za-z0-9]([-A-Za-z0-9]*[A-Za-z0-9])?")
  set(error "")
  if(maintainer MATCHES "[${control_first}-${control_last}${delete}]")
    set(error "must not hold control characters")
  elseif(NOT maintainer MATCHES "^([^<>]*) <([^<>]*)@([^<>]*)>$")
    set(error "must be one name and one address in angle brackets")
  else()
    set(name "${CMAKE_MATCH_1}")
    set(user "${CMAKE_MATCH_2}")
    set(host "${CMAKE_MATCH_3}")
    string(REGEX REPLACE "\\([^()]*\\)" "" phrase "${name}")
    if(NOT phrase MATCHES "[^ ]" OR name MATCHES "[],;:\"\\\\@[]")
      set(error "must have one name, without commas, quotes, semicolons, colons, backslashes, @ or square brackets")
    elseif(phrase MATCHES "[()]")
      set(error "must have round brackets only in pairs, none inside another")
    elseif(phrase MATCHES "^ *\\.")
      set(error "must have a name that starts with a word, not a dot")
    elseif(NOT user MATCHES "^[${user_characters}]+(\\.[${user_characters}]+)*$")
      set(error "must have an address whose user part is plain (no blanks, quotes, second @ or stray dots)")
    elseif(NOT host MATCHES "^(${label}\\.)+([A-Za-z][A-Za-z]+|xn--${label})$")
      set(error "must have an address whose mail host has a dot, ends in two letters or more and is a valid host name")
    elseif(phrase MATCHES "^ *root *$" OR user STREQUAL "root")
      set(error "must not be root")
    endif()
  endif()
  set(${error_var} "${error}" PARENT_SCOPE)
endfunction()
