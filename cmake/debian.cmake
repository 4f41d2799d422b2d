# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# Installing, as Debian places a game: the program in games/, its manual
# page in section 6, its launcher, AppStream entry, icons, copyright and
# changelog.
include(GNUInstallDirs)
set(RULVANE_GAMESDIR games CACHE STRING "Where the program is installed, below the prefix")
set(RULVANE_SCREENSHOT_URL "" CACHE STRING
    "Where the published screenshots of docs/ are served from")
set(RULVANE_MAINTAINER "" CACHE STRING
    "The package's maintainer, as \"Name <address>\"; set by whoever builds the package")
# The release's date, as the changelog, the manual page and AppStream give
# it; the changelog's form, with the weekday, is the one date -R gives.
set(RULVANE_RELEASE_DATE 2026-12-16)
execute_process(COMMAND env LC_ALL=C date -R -u -d ${RULVANE_RELEASE_DATE}
                OUTPUT_VARIABLE RULVANE_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# AppStream 1.0 names the developer in <developer>, with an id, and calls
# <developer_name> deprecated; 0.16 (Debian 12) knows only <developer_name>.
# The entry is written in the form of the AppStream of the release it is
# built for: by default the release of the machine that builds it.
file(STRINGS /etc/os-release os_release REGEX "^(ID|VERSION_ID)=")
set(appstream_default 1.0)
if("ID=debian" IN_LIST os_release AND "VERSION_ID=\"12\"" IN_LIST os_release)
    set(appstream_default 0.16)
endif()
set(RULVANE_APPSTREAM_VERSION ${appstream_default} CACHE STRING
    "The AppStream version of the release the package is for (0.16 for Debian 12)")
if(RULVANE_APPSTREAM_VERSION VERSION_LESS 1.0)
    set(RULVANE_DEVELOPER_ELEMENT "<developer_name>${RULVANE_DEVELOPER}</developer_name>")
else()
    set(RULVANE_DEVELOPER_ELEMENT "<developer id=\"org.rulvane\">\n    <name>${RULVANE_DEVELOPER}</name>\n  </developer>")
endif()
# The release's description is the changelog's entry for it: each of its
# items a paragraph.
file(READ data/changelog.in changelog_text)
string(REGEX REPLACE "^[^\n]*\n\n" "" changelog_text "${changelog_text}")
string(REGEX REPLACE "\n\n -- .*" "" changelog_text "${changelog_text}")
string(REGEX REPLACE "\n    " " " changelog_text "${changelog_text}")
string(REGEX REPLACE "(^|\n)  \\* " "\\1" changelog_text "${changelog_text}")
string(REGEX REPLACE "\n" "</p>\n        <p>" changelog_text "${changelog_text}")
set(RULVANE_RELEASE_DESCRIPTION "<p>${changelog_text}</p>")
include(cmake/addresses.cmake)
configure_file(data/${RULVANE_ID}.metainfo.xml.in ${RULVANE_ID}.metainfo.xml @ONLY)
set(RULVANE_CHANGELOG_SIGNATURE "${RULVANE_MAINTAINER}")
if(NOT RULVANE_MAINTAINER)
    set(RULVANE_CHANGELOG_SIGNATURE "the Rulvane developers")
endif()
configure_file(data/changelog.in changelog @ONLY)
configure_file(data/rulvane.6.in rulvane.6 @ONLY)

# The changelog and the manual page go in compressed, without a time stamp,
# so that two builds of one source give the same package.
foreach(source ${PROJECT_BINARY_DIR}/changelog ${PROJECT_BINARY_DIR}/rulvane.6)
    get_filename_component(name ${source} NAME)
    add_custom_command(OUTPUT ${name}.gz
                       COMMAND gzip -9nc ${source} > ${name}.gz
                       DEPENDS ${source} VERBATIM)
endforeach()
add_custom_target(compressed-docs ALL DEPENDS changelog.gz rulvane.6.gz)

install(TARGETS rulvane RUNTIME DESTINATION ${RULVANE_GAMESDIR})
install(FILES ${PROJECT_BINARY_DIR}/rulvane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES data/${RULVANE_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${RULVANE_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 32 64 128 256)
    set(icon assets/rulvane.png)
    if(NOT size EQUAL 32)
        set(icon assets/rulvane-${size}.png)
    endif()
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${RULVANE_ID}.png)
endforeach()
install(FILES data/copyright ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rulvane)

# A Debian package: make deb, which asks for a maintainer.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rulvane)
set(CPACK_PACKAGE_CONTACT "${RULVANE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fair dice roller for pen-and-paper role-playing games")
set(CPACK_PACKAGE_DESCRIPTION
    "Rulvane is a small desktop dice roller for game masters. In simple mode
35 preset buttons roll one to five dice of 4, 6, 8, 10, 12, 20 or 100 sides
with one click; in expert mode any number of dice of any size is rolled
with a signed modifier.

Every roll is a single uniform draw over all of its totals, so each total
from N to N times S is equally likely. The program keeps no files or
settings and uses no network.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries it links: the platform plugins and the fonts it asks for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# Native windows in a Wayland session; without it the toolkit falls back
# to Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
