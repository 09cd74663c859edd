# trelvok_package_maintainer_error(<maintainer> <error-var>)
# Sets <error-var> to why <maintainer> cannot be the Debian package's
# maintainer, or to "" when it can: one name and one address in angle
# brackets, as lintian takes them into the control file and the changelog. The
# name holds no commas, quotes or other marks that make it several or none;
# the address is user@host, the user a dot-separated run of the characters
# an address holds unquoted, the host a name of at least two labels whose
# last is letters. Neither may be root.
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
    if(NOT name MATCHES "[^ ]" OR name MATCHES "[],;\"\\\\@[]")
      set(error "must have one name, without commas, quotes, semicolons, backslashes, @ or square brackets")
    elseif(NOT user MATCHES "^[${user_characters}]+(\\.[${user_characters}]+)*$")
      set(error "must have an address whose user part is plain (no blanks, quotes, second @ or stray dots)")
    elseif(NOT host MATCHES "^(${label}\\.)+([A-Za-z]+|xn--${label})$")
      set(error "must have an address whose mail host has a dot and is a valid host name")
    elseif(name MATCHES "^ *root *$" OR user STREQUAL "root")
      set(error "must not be root")
    endif()
  endif()
  set(${error_var} "${error}" PARENT_SCOPE)
endfunction()
