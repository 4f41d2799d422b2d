# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# The Windows program as a user unpacks or installs it: rulvane.exe beside
# the DLLs and plug-ins it loads and no others, the licences of everything
# in it, and where the source of each part comes from. Packed as an NSIS
# installer and a zip that runs from wherever it is unpacked.

configure_file(data/rulvane.manifest.in rulvane.manifest @ONLY)
configure_file(data/rulvane.rc.in rulvane.rc @ONLY)
target_sources(rulvane PRIVATE ${PROJECT_BINARY_DIR}/rulvane.rc)
set_target_properties(rulvane PROPERTIES WIN32_EXECUTABLE ON)

# The style plug-in: from Qt 6.7 one plug-in holds the Windows 11 style and
# Vista's; before, Vista's stood alone.
if(TARGET Qt6::QModernWindowsStylePlugin)
    set(windows_style Qt6::QModernWindowsStylePlugin)
else()
    set(windows_style Qt6::QWindowsVistaStylePlugin)
endif()

install(TARGETS rulvane RUNTIME DESTINATION .)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets RUNTIME DESTINATION .)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin LIBRARY DESTINATION platforms)
install(IMPORTED_RUNTIME_ARTIFACTS ${windows_style} LIBRARY DESTINATION styles)

# The compiler's run-time, which those load. What Windows itself has
# (kernel32, user32, msvcrt and the rest) stays out; the Wine leg checks
# that every DLL in the package is loaded by something in it, and that
# everything they load is in it or in Windows.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libssp-0.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler has no ${dll}, which the Windows program needs")
    endif()
    get_filename_component(path "${path}" REALPATH)
    install(FILES ${path} DESTINATION .)
    get_filename_component(dir "${path}" DIRECTORY)
    list(APPEND RULVANE_RUNTIME_DIRS ${dir})
endforeach()
list(REMOVE_DUPLICATES RULVANE_RUNTIME_DIRS)
# The packages strip the program; the DLLs too, the compiler's carrying
# their debugging symbols.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
        foreach(dll IN LISTS dlls)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()")

# The licences, and where each part's source is: Qt's libraries are under
# the LGPL, which asks for both. The texts are Debian's, from the packages
# that the parts were built from.
set(notices ${PROJECT_BINARY_DIR}/licenses)
file(MAKE_DIRECTORY ${notices})
include(cmake/sources.cmake)
rulvane_source_of(qt6-base-dev qt_source)
rulvane_source_of(gcc-mingw-w64-x86-64-posix-runtime gcc_source)
rulvane_source_of(mingw-w64-x86-64-dev mingw_source)
rulvane_qt_configure_line(qt_configure)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${notices}/Rulvane.txt COPYONLY)
configure_file(/usr/share/doc/qt6-base-dev/copyright ${notices}/Qt.txt COPYONLY)
configure_file(/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright ${notices}/GCC-runtime.txt COPYONLY)
configure_file(/usr/share/doc/mingw-w64-x86-64-dev/copyright ${notices}/MinGW-w64.txt COPYONLY)
configure_file(/usr/share/common-licenses/LGPL-3 ${notices}/LGPL-3.0.txt COPYONLY)
configure_file(/usr/share/common-licenses/GPL-3 ${notices}/GPL-3.0.txt COPYONLY)
configure_file(/usr/share/common-licenses/GPL-2 ${notices}/GPL-2.0.txt COPYONLY)
configure_file(data/windows-sources.txt.in ${notices}/SOURCES.txt @ONLY NEWLINE_STYLE CRLF)
install(DIRECTORY ${notices}/ DESTINATION licenses)

set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_PACKAGE_NAME Rulvane)
set(CPACK_PACKAGE_VENDOR "${RULVANE_DEVELOPER}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Rulvane)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fair dice roller for pen-and-paper role-playing games")
set(CPACK_PACKAGE_FILE_NAME Rulvane-${PROJECT_VERSION}-win64)
# The installer's licence page: Rulvane's licence, then every part the
# package carries, with its licence and where its text is installed.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE rulvane_licence)
file(READ data/installer-licences.txt.in installer_licences)
file(READ ${notices}/SOURCES.txt parts)
string(REPLACE "\r" "" parts "${parts}")
string(CONFIGURE "${installer_licences}" installer_licences @ONLY)
string(REPLACE "\n" "\r\n" installer_licences "${installer_licences}")
file(WRITE ${PROJECT_BINARY_DIR}/installer-licences.txt "${installer_licences}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/installer-licences.txt)
set(CPACK_STRIP_FILES ON)
# The installer is the program's own (cmake/nsis/NSIS.template.in).
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/nsis)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/rulvane-windows.ico)
set(CPACK_NSIS_URL_INFO_ABOUT "${RULVANE_HOMEPAGE_URL}")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/windows-cpack.cmake)
include(CPack)
