# The Debian package: `cpack -G DEB` in the build folder writes brisolt-chemie_<version>_<arch>.deb with
# everything `cmake --install` puts in place, below /usr.
#
# Its dependencies are written out rather than gathered by dpkg-shlibdeps, which would add the C and C++
# runtime that every Debian system has: the Qt 6 libraries the program links, at least the version it was
# built against; the Qt platform plugins, without which it cannot open a window on a desktop; and the
# Liberation fonts, whose faces the windows are laid out for (the program takes them from the system).

install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR Brisolt-Software)
set(CPACK_PACKAGE_CONTACT "Brisolt-Software <brisolt@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chemie-Nachschlagewerk für Schule und Studium")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://brisolt.example.org)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= ${Qt6_VERSION}), libqt6gui6 (>= ${Qt6_VERSION}), libqt6widgets6 (>= ${Qt6_VERSION}), qt6-qpa-plugins, fonts-liberation2")
# The synopsis is CPACK_PACKAGE_DESCRIPTION_SUMMARY; CPack indents this text and marks its empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Brisolt-Chemie ist ein kleines Chemie-Nachschlagewerk für Schülerinnen, Schüler
und Studierende: ein Periodensystem der Elemente 1 bis 109 mit einem Datenblatt
zu jedem Element, 371 Verbindungen mit Stoffdaten und Standard-Bildungsgrößen,
ein Lexikon mit 39 Begriffen, die R- und S-Sätze und die elektrochemische
Spannungsreihe. Alle Daten lassen sich als Text in die Zwischenablage kopieren.

A chemistry reference in German for pupils and students: periodic table with a
data sheet for each element, compounds, glossary, R and S phrases and the
electrochemical series.")

include(CPack)
