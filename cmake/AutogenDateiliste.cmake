# The sources are globbed. When the glob finds a new or removed file, moc's own bookkeeping
# does not notice a new header with Q_OBJECT; removing its stamp makes it look again.
function(kavelo_autogen_folgt_dateiliste target dateien)
  set(liste ${CMAKE_BINARY_DIR}/${target}_dateien.txt)
  string(REPLACE ";" "\n" inhalt "${dateien}\n")
  set(alt "")
  if(EXISTS ${liste})
    file(READ ${liste} alt)
  endif()
  if(NOT alt STREQUAL inhalt)
    file(WRITE ${liste} "${inhalt}")
    file(REMOVE ${CMAKE_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()
