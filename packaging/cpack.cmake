# The Debian package made by `cpack -G DEB` from an install to /usr
# (scripts/package.sh): kelno_<version>_<arch>.deb, its library
# dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelno)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kelno Sudoku developers")
set(CPACK_PACKAGE_CONTACT "The Kelno Sudoku developers <kelno@kelno-sudoku.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sudoku workbench driven from the keyboard")
set(CPACK_PACKAGE_DESCRIPTION
    "Kelno Sudoku solves, rates, generates and edits standard 9x9 sudoku puzzles\n"
    "on a 320x200, 16-colour screen in the manner of a classic PC program: a\n"
    "human-style logical solver to step through, a rating from one to five\n"
    "stars, a generator with symmetric clue patterns, an editor, variants and\n"
    "redundant clues, and RTF export for printing.\n"
    "\n"
    "The command-line tool kelno-batch runs the same features over whole files\n"
    "of puzzles on every core, and prints them as PDF puzzle books.")
string(CONCAT CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# kelno-batch loads Cairo for its books only (app/cairo_on_demand.cpp), so
# the library is in none of the programs' needs that dpkg-shlibdeps reads;
# 1.15.8 is the version of the latest function it calls (the PDF metadata).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcairo2 (>= 1.15.8)")
# Not "games": that section puts programs in /usr/games, and kelno-batch is
# a tool for any shell; both programs go to /usr/bin.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KELNO_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
