# cmake -DSOURCE_DIR=<source tree> -P package-maintainer.cmake
# The package maintainer check, over a table of values the build takes or
# refuses: lintian's malformed-contact, too-many-contacts, bogus-mail-host,
# no-phrase and root-in-contact among them.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/PackageMaintainer.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/CaseTable.cmake)

string(ASCII 1 control)
# Pairs: a value, and "taken" or, for a value that is refused, "refused:"
# and a word of the reason.
set(cases
  "ONDRIX <packages@ondrix.example>" "taken"
  "Nombre <nombre@ayuda.example.org>" "taken"
  "José Pérez <jose@h.example>" "taken"
  "Ann O'Neil <ann@h.example>" "taken"
  "J. R. Smith (ayuda) <j.r+smith@h.example>" "taken"
  "Name <a!#$%&'*+/=?^_`{|}~-@h-1.example>" "taken"
  "Name <ñ@xn--bcher-kva.xn--p1ai>" "taken"
  "(ayuda) Name (a) (b) <a@h.example>" "taken"
  "x . <a@h.example>" "taken"
  "Name <a@ayuda.es>" "taken"
  "" "refused:one name"
  "Name a@h.example" "refused:one name"
  "Name <a@h.example" "refused:one name"
  "Name <a@h.example>, B <b@h.example>" "refused:one name"
  "Name<a@h.example>" "refused:one name"
  "<a@h.example>" "refused:one name"
  " <a@h.example>" "refused:one name"
  "Name, Other <a@b.example>" "refused:commas"
  "Name \"Q\" <a@b.example>" "refused:quotes"
  "Name\\ <a@b.example>" "refused:backslashes"
  "Name @ X <a@b.example>" "refused:@"
  "Name [x] <a@b.example>" "refused:square"
  "Name: <a@h.example>" "refused:colons"
  "(ayuda) <a@h.example>" "refused:one name"
  "Name ( <a@h.example>" "refused:round brackets"
  "Name ) <a@h.example>" "refused:round brackets"
  "Name (x <a@h.example>" "refused:round brackets"
  "Name (a (b)) <a@h.example>" "refused:round brackets"
  ". <a@h.example>" "refused:dot"
  ".Name <a@h.example>" "refused:dot"
  "Na${control}me <a@b.example>" "refused:control"
  "Name <a@@b.example>" "refused:user"
  "Name <a..b@h.example>" "refused:user"
  "Name <.a@h.example>" "refused:user"
  "Name <a b@h.example>" "refused:user"
  "Name <@h.example>" "refused:user"
  "Name <a@b>" "refused:host"
  "Name <a@h.e>" "refused:host"
  "Name <a@a.b.c.d.e.f>" "refused:host"
  "Name <a@>" "refused:host"
  "Name <a@h..example>" "refused:host"
  "Name <a@h.example.>" "refused:host"
  "Name <a@-h.example>" "refused:host"
  "Name <a@h_x.example>" "refused:host"
  "Name <a@1.2>" "refused:host"
  "Name <a@[192.0.2.1]>" "refused:host"
  "root <a@h.example>" "refused:root"
  "root (admin) <a@h.example>" "refused:root"
  "Name <root@h.example>" "refused:root")

# The check as the table takes it: "taken", or the reason.
function(maintainer_taken maintainer result_var error_var)
  trelvok_package_maintainer_error("${maintainer}" error)
  if(error)
    set(${result_var} "" PARENT_SCOPE)
  else()
    set(${result_var} "taken" PARENT_SCOPE)
  endif()
  set(${error_var} "${error}" PARENT_SCOPE)
endfunction()
check_case_table(maintainer_taken cases)
