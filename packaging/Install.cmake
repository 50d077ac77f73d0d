# SPDX-License-Identifier: GPL-3.0-or-later
# Installed layout: the program and the files it reads beside it (skin, pointers, samples) in
# lib/vantorel, a link to it on the PATH, a menu entry with its icon in every size of the icon
# theme, the description for software centres, the manual page, and the copyright and changelog.
# `cpack -G DEB` makes the Debian package of the same files, the binary stripped.
include(GNUInstallDirs)
set(VANTOREL_INSTALL_DIR lib/vantorel)

# The helper process that reads PDF documents lies beside the program, where it looks for it.
install(TARGETS vantorel vantorel-lacking vantorel-extract RUNTIME DESTINATION ${VANTOREL_INSTALL_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/app/files/ DESTINATION ${VANTOREL_INSTALL_DIR})
# The link on the PATH is made here and installed as a file, so that the install manifest lists
# it with the rest and an uninstall by the manifest removes it too.
set(VANTOREL_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${VANTOREL_PACKAGING_DIR}/bin)
# The search without a window is on the PATH too: called by its own name, it starts without
# loading the window's libraries first.
foreach(program vantorel vantorel-lacking)
    file(CREATE_LINK ../${VANTOREL_INSTALL_DIR}/${program} ${VANTOREL_PACKAGING_DIR}/bin/${program}
         SYMBOLIC)
    install(FILES ${VANTOREL_PACKAGING_DIR}/bin/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/vantorel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/example.quillmark.Vantorel.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(side 16 22 24 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/app/resources/icons/${side}/vantorel.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/app/resources/icons/vantorel.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page and the changelog are installed compressed, without a time stamp in the
# archive, so that the same sources give the same package.
foreach(pair "vantorel.1;vantorel.1.gz" "changelog;changelog.gz")
    list(GET pair 0 source)
    list(GET pair 1 compressed)
    add_custom_command(OUTPUT ${VANTOREL_PACKAGING_DIR}/${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VANTOREL_PACKAGING_DIR}
        COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${CMAKE_SOURCE_DIR}/packaging/${source}
                ${VANTOREL_PACKAGING_DIR}/${compressed}
        DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${source}
        VERBATIM)
    list(APPEND VANTOREL_COMPRESSED ${VANTOREL_PACKAGING_DIR}/${compressed})
endforeach()
add_custom_target(vantorel_compressed_docs ALL DEPENDS ${VANTOREL_COMPRESSED})
# One page tells of both programs; the search's name is a link to it.
file(CREATE_LINK vantorel.1.gz ${VANTOREL_PACKAGING_DIR}/vantorel-lacking.1.gz SYMBOLIC)
install(FILES ${VANTOREL_PACKAGING_DIR}/vantorel.1.gz ${VANTOREL_PACKAGING_DIR}/vantorel-lacking.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${VANTOREL_PACKAGING_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vantorel)

set(CPACK_PACKAGE_NAME vantorel)
set(CPACK_PACKAGE_VENDOR "Quillmark")
set(CPACK_PACKAGE_CONTACT "Quillmark <support@quillmark.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Find the files of a list that do not contain a phrase")
# Lines of the extended description stay within 79 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Which of these files do not contain this phrase? Vantorel answers that one
question for a list of files: fill the list by picking files, loading a text
file of paths, dropping files and folders from the file manager or opening
them with Vantorel, or scanning a folder tree for one extension; type a
phrase, with or without matching case, and get the files that lack it. Both
lists can be trimmed by a phrase, and the results saved to a text file or
copied to the clipboard. File names are kept byte for byte, also those that
are not text in the locale's encoding. The same search runs without a window
in scripts: vantorel --lacking PHRASE lists the files that lack a phrase, as
grep -L does.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.quillmark.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A Wayland session needs Qt's Wayland plugin; opening a folder for the user needs xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
