# The desktop game installed where a Linux desktop finds it (cmake --install,
# and the .deb CPack makes of it): the program in bin/, its files in
# share/ninerooms/ (the program finds them there, relative to itself: see
# app/DataDirs.h), the menu entry, the icons in the hicolor theme and the
# AppStream metadata. The font is Debian's, by its path.
include(GNUInstallDirs)
set(NR_APP_ID "org.ninerooms.NineRooms")
set(NR_SHARE ${CMAKE_INSTALL_DATADIR}/ninerooms)

install(TARGETS ninerooms RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${NR_SHARE}/assets
  FILES_MATCHING PATTERN "*.json" PATTERN "*.png" PATTERN "*.score" PATTERN "*.sfx")
install(DIRECTORY ${NR_PICTURE_DIR}/ DESTINATION ${NR_SHARE}/pictures FILES_MATCHING PATTERN "*.webp")
install(FILES ${NR_BUILD_DATA_DIR}/pages/about.html DESTINATION ${NR_SHARE}/pages)
install(FILES ${NR_BUILD_DATA_DIR}/icons/icon-32.png ${NR_BUILD_DATA_DIR}/icons/icon-192.png DESTINATION ${NR_SHARE}/pages)
install(FILES ${NR_BUILD_DATA_DIR}/icon.png DESTINATION ${NR_SHARE})

configure_file(${CMAKE_SOURCE_DIR}/packaging/ninerooms.desktop.in ${CMAKE_BINARY_DIR}/${NR_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/ninerooms.metainfo.xml.in ${CMAKE_BINARY_DIR}/${NR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${NR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${NR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 32 48 64 128 256 512)
  install(FILES ${NR_BUILD_DATA_DIR}/icons/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${NR_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/web/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${NR_APP_ID}.svg)

# The .deb (cpack -G DEB, ./scripts/package): Debian's libraries by what the
# program links, and the two it loads by name when first needed, and the font.
set(CPACK_PACKAGE_NAME ninerooms)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Nine Rooms <ninerooms@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Nine Rooms, a tap-to-play room-escape game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Nine Rooms, a tap-to-play room-escape game\n Escape from nine rooms by finding clues, opening locks and solving puzzles,\n playing with the mouse or a touch screen.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-image-2.0-0, libsdl2-mixer-2.0-0, fonts-wqy-microhei")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
include(CPack)
