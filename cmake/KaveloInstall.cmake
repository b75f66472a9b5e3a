# The installed program and its Debian package (`make deb`). The desktop knows the program by
# its id de.kavelo.KAVELO: the desktop entry, the icon, the AppStream file and the MIME package
# all carry it, and the program names it as its desktop file (src/main.cpp).
include(GNUInstallDirs)
# Folders as Debian wants them whatever the umask of the one who builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)

install(TARGETS kavelo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/de.kavelo.KAVELO.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/de.kavelo.KAVELO.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/kavelo-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME de.kavelo.KAVELO.xml)
# The icons were made once from data/bilder/kaveloicon_128x128.jpg: the coin cut out round on a
# transparent ground, scaled to 48 and 256 pixels.
install(DIRECTORY data/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The manual page and the changelog go gzipped at the highest level, without name or time in the
# header: the same bytes on every build. The copyright file is the project's terms, as the about
# box states them.
find_program(KAVELO_GZIP gzip REQUIRED)
set(_kavelo_gepackt)
foreach(quelle kavelo.1 changelog)
  set(ziel ${CMAKE_BINARY_DIR}/paketdateien/${quelle}.gz)
  add_custom_command(OUTPUT ${ziel}
                     COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/${quelle} ${CMAKE_BINARY_DIR}/paketdateien/${quelle}
                     COMMAND ${KAVELO_GZIP} -9nf ${CMAKE_BINARY_DIR}/paketdateien/${quelle}
                     DEPENDS ${CMAKE_SOURCE_DIR}/data/${quelle} VERBATIM)
  list(APPEND _kavelo_gepackt ${ziel})
endforeach()
add_custom_target(kavelo_paketdateien ALL DEPENDS ${_kavelo_gepackt})
add_dependencies(kavelo kavelo_paketdateien)
install(FILES ${CMAKE_BINARY_DIR}/paketdateien/kavelo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES data/copyright ${CMAKE_BINARY_DIR}/paketdateien/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kavelo)
set(CPACK_PACKAGE_VENDOR "Kavelo Software")
set(CPACK_PACKAGE_CONTACT "Kavelo Software <info@kavelo.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Haushaltsbuch für die Finanzen eines Haushalts")
# One line of the package's long description each, at most 80 characters with the space the
# control file puts before it.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "KAVELO führt die Finanzen eines Haushalts: Buchungen nach Haushaltsposten"
       "und Konten, Daueraufträge, Zinsen, Planung und Prognose, Auflistungen,"
       "Kontoabgleich mit dem Kontoauszug, ein Wertpapierdepot, Währungen, ein"
       "Fahrtenbuch für das Auto und der Import von Kontoauszügen und Kursen. Die"
       "Daten liegen in einer Datei je Kalenderjahr im Datenordner des Benutzers.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.kavelo.de")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the program links, with their versions, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The desktop's icon theme and file-kind database, which the installed files join.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, shared-mime-info, desktop-file-utils")
include(CPack)
