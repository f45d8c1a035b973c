# The Debian package of the game, by CPack (`make package`): the install rules'
# files under /usr. Library dependencies are read off the binary by
# dpkg-shlibdeps; the fonts the interface draws with (text and icons) are named
# by hand, as no library links them, and so is OpenGL, which libepoxy opens at
# run time.
# The desktop's view of the game: its application-menu entry, its AppStream
# metadata (the icons are drawn and installed by tools/icon), and the
# package's changelog and copyright.
set(ZZ_APP_ID io.zazurir.zazurir)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${ZZ_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${ZZ_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(ZZ_CHANGELOG ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${ZZ_CHANGELOG}
  COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${PROJECT_SOURCE_DIR}/packaging/changelog ${ZZ_CHANGELOG}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(zz_changelog ALL DEPENDS ${ZZ_CHANGELOG})
install(FILES ${ZZ_CHANGELOG} ${PROJECT_SOURCE_DIR}/packaging/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zazurir)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zazurir)
set(CPACK_PACKAGE_VENDOR "Zazurir developers")
set(CPACK_PACKAGE_CONTACT "Zazurir developers <developers@zazurir.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "car-parking puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "Clear crowded parking lots: tap a parked vehicle and swipe to drive it
along its lane, out of the lot, past the walking pedestrians. Sixty-six
levels, boss levels with a move budget, ten challenges and power-ups, and a
lot-management mode in which the cars you park pay for the next lot.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Stripped: no debugging data (and no build paths) in the shipped program.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-material-design-icons-iconfont, libgl1")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
