# `cpack -G DEB` in the build folder: a Debian package that installs into
# /usr. dpkg-shlibdeps finds the libraries the game links; the fonts it
# draws its text with are no library, so they are named here.
set(CPACK_PACKAGE_NAME vorrel)
set(CPACK_PACKAGE_VENDOR "The Vorrel developers")
set(CPACK_PACKAGE_CONTACT "The Vorrel developers <vorrel@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice game for one or two players")
set(CPACK_PACKAGE_DESCRIPTION "Each player fills a score card of thirteen rows with five dice and up to\nthree rolls a turn; the six best scores go into a high-score table.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation | fonts-dejavu-core")
include(CPack)
