# A precompiled header of the library headers the given files include: the Qt class headers
# (<QString>, <QtEndian>) and the standard C++ headers (<vector>), each once, sorted, plus the
# `weitere` given. Whole-module headers (<QtWidgets/QtWidgets>) cost twice their parse and
# every translation unit pays for the templates they instantiate; the headers in use cost less.
# The list follows the files at each configure, so a new include joins it by itself.
function(kavelo_pch_der_quellen target dateien)
  set(kopf "")
  foreach(datei IN LISTS dateien)
    if(NOT datei MATCHES "\\.(cpp|h)$")
      continue()
    endif()
    file(STRINGS ${datei} zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*<")
    foreach(zeile IN LISTS zeilen)
      if(zeile MATCHES "<(Q[A-Za-z]+|[a-z_]+)>")
        list(APPEND kopf ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES kopf)
  list(SORT kopf)
  list(TRANSFORM kopf PREPEND "<")
  list(TRANSFORM kopf APPEND ">")
  target_precompile_headers(${target} PRIVATE ${ARGN} ${kopf})
endfunction()
