# Run by cpack on its staging folder: a Debian package keeps a game's program
# in /usr/games. A plain install (into ~/.local, say) keeps it in bin, on PATH.
set(usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT EXISTS ${usr}/bin/quarvelo)
  message(FATAL_ERROR "no program at ${usr}/bin/quarvelo")
endif()
file(MAKE_DIRECTORY ${usr}/games)
file(RENAME ${usr}/bin/quarvelo ${usr}/games/quarvelo)
file(GLOB left ${usr}/bin/*)
if(NOT left)
  file(REMOVE_RECURSE ${usr}/bin)
endif()
