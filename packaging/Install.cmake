# SPDX-License-Identifier: GPL-3.0-or-later
# Installed layout: the program and the files it reads beside it (skin, pointers, samples) in
# lib/vantorel, a link to it on the PATH, and a menu entry with its icon.
include(GNUInstallDirs)
set(VANTOREL_INSTALL_DIR lib/vantorel)

install(TARGETS vantorel RUNTIME DESTINATION ${VANTOREL_INSTALL_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/app/files/ DESTINATION ${VANTOREL_INSTALL_DIR})
install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK ../${VANTOREL_INSTALL_DIR}/vantorel
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vantorel\" SYMBOLIC)
")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/vantorel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/app/resources/vantorel.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)

set(CPACK_PACKAGE_NAME vantorel)
set(CPACK_PACKAGE_VENDOR "Quillmark")
set(CPACK_PACKAGE_CONTACT "Quillmark <support@quillmark.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Find the files of a list that do not contain a phrase")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
include(CPack)
