# The Debian package of the game (cpack -G DEB in a release build) and the
# files a distribution wants beside the program: software-centre metadata,
# a manual page, the copyright and the changelog.
include(GNUInstallDirs)

set(QUARVELO_APP_ID io.github.quarvelo.Quarvelo)
set(QUARVELO_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

# The screenshot's address carries the version.
configure_file(${CMAKE_CURRENT_LIST_DIR}/${QUARVELO_APP_ID}.metainfo.xml.in
               ${QUARVELO_PACKAGING_OUT}/${QUARVELO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${QUARVELO_PACKAGING_OUT}/${QUARVELO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Compressed without name and time stamp, so the same sources give the same bytes.
foreach(pair IN ITEMS "quarvelo.6|quarvelo.6.gz" "quarvelo.de.6|quarvelo.de.6.gz" "changelog|changelog.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 packed)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${source})
  execute_process(COMMAND gzip -9 -n -c ${CMAKE_CURRENT_LIST_DIR}/${source}
                  OUTPUT_FILE ${QUARVELO_PACKAGING_OUT}/${packed} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${QUARVELO_PACKAGING_OUT}/quarvelo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${QUARVELO_PACKAGING_OUT}/quarvelo.de.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man6
        RENAME quarvelo.6.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${QUARVELO_PACKAGING_OUT}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quarvelo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarvelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quarvelo project")
set(CPACK_PACKAGE_CONTACT "The Quarvelo project <quarvelo@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quarvelo.github.io/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "logic puzzle with six coloured runes")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_LIST_DIR}/description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no library link shows: the fonts the layout was measured with and the
# platform plugin for Wayland sessions. The SVG image plugin comes with Qt's
# SVG library, which the program links, so the library's package is named
# once, by the link. Qt's own dialogs in the game's language are welcome but
# not needed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/games_folder.cmake)
set(CPACK_QUARVELO_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/source_date.cmake)
include(CPack)
