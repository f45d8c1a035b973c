# The Debian package of the game, by CPack (`make package`): the install rules'
# files under /usr. Library dependencies are read off the binary by
# dpkg-shlibdeps; the fonts the interface draws with (text and icons) are named
# by hand, as no library links them, and so is OpenGL, which libepoxy opens at
# run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zazurir)
set(CPACK_PACKAGE_VENDOR "Zazurir developers")
set(CPACK_PACKAGE_CONTACT "Zazurir developers <zazurir@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A car-parking puzzle game")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Stripped: no debugging data (and no build paths) in the shipped program.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-material-design-icons-iconfont, libgl1")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
