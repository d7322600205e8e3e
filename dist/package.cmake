# The Debian package: `cpack -G DEB` in the build folder. It holds what
# `cmake --install` puts in place, under /usr.
set(MERTSALIN_MAINTAINER "Мерцалин 4 developers <mertsalin@zurmala.example>")

# A native package's own changelog and copyright, as Debian's policy asks.
execute_process(COMMAND date -u -R -d "${MERTSALIN_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE MERTSALIN_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(changelog.in changelog @ONLY)
configure_file(copyright.in copyright @ONLY)
add_custom_command(
  OUTPUT changelog.gz
  COMMAND gzip -9 -n -c changelog > changelog.gz
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog)
add_custom_target(debian_changelog ALL DEPENDS changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz ${CMAKE_CURRENT_BINARY_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mertsalin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MERTSALIN_MAINTAINER}")
# utils, not games: Debian keeps games' programs in /usr/games (lintian's
# package-section-games-but-contains-no-game), and this is a calculator beside
# a game. The menu still lists it under Games.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${MERTSALIN_WIKI_HOST}/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "market calculator of the browser game Zurmala Online")
set(CPACK_PACKAGE_DESCRIPTION
    "Pick one of the 39 pendants of the game, its level and the resales it has
left, and the calculator shows the band of prices the market accepts, in
crystals and in gold, what the shop pays and what the next upgrade costs. It
derives the sales tax from the seller's guild, bag and the zero-tax law and
settles a typed price into tax and income exactly as the game does. The window
is in Russian.

The package also holds mertsalin-prices, which prints the same figures as
tables (CSV, a CSV for spreadsheets, aligned text or JSON) for one pendant or
all of them, in Russian or English as the locale says.")
# Depends: the shared libraries the programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's faces: a metric-compatible Tahoma and a fixed-pitch face for the
# prices. It runs without them, with the system's fallback faces.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, fonts-dejavu-core")
include(CPack)
