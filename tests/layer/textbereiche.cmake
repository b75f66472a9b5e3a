cmake_minimum_required(VERSION 3.25)
# Qt's multi-line text areas are named in the window kit alone (src/ui/fenster): every window
# makes its text areas as the kit's Textbereich or Reichtextbereich, whose paste takes only the
# text of the clipboard.
if(NOT DEFINED WURZEL)
  message(FATAL_ERROR "WURZEL (the src folder) is not set")
endif()

set(verstoesse 0)
file(GLOB_RECURSE dateien ${WURZEL}/*.h ${WURZEL}/*.cpp)
foreach(datei IN LISTS dateien)
  file(RELATIVE_PATH name ${WURZEL} ${datei})
  if(name MATCHES "^ui/fenster/")
    continue()
  endif()
  file(STRINGS ${datei} zeilen REGEX "Q(Plain)?TextEdit|QTextBrowser")
  foreach(zeile IN LISTS zeilen)
    # Whole names only.
    if(zeile MATCHES "(^|[^A-Za-z0-9_])(QPlainTextEdit|QTextEdit|QTextBrowser)([^A-Za-z0-9_]|$)")
      message(SEND_ERROR "${name} names ${CMAKE_MATCH_2}; a text area is the kit's Textbereich: ${zeile}")
      math(EXPR verstoesse "${verstoesse} + 1")
    endif()
  endforeach()
endforeach()

if(verstoesse EQUAL 0)
  message(STATUS "every text area is the kit's")
endif()
