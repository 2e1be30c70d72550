# `cpack -G DEB` in the build folder: a Debian package that installs into
# /usr, the executables in /usr/games. It is a native package (the
# packaging is the project's own), so its version has no Debian revision
# and its changelog is changelog.gz (data/CMakeLists.txt). dpkg-shlibdeps
# finds the libraries the game links; the fonts it draws its text with are
# no library, so they are named here.
set(CPACK_PACKAGE_NAME vorrel)
set(CPACK_PACKAGE_VENDOR "The Vorrel developers")
set(CPACK_PACKAGE_CONTACT "The Vorrel developers <vorrel@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice game for one or two players")
set(CPACK_PACKAGE_DESCRIPTION "Each player fills a score card of thirteen rows with five dice and up to\nthree rolls a turn; the six best scores go into a high-score table.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# What a player gets: stripped executables, and folders that read as
# Debian's own (0755) whatever the packager's umask.
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation | fonts-dejavu-core")
include(CPack)
