# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# The web page, in site/ as a static web host serves it: the page that
# starts the program, the toolkit's loader, the program (its JavaScript and
# WebAssembly), its icon, and the licences of everything in it. Nothing is
# fetched from anywhere else.
function(rulvane_web_page target folder)
    set(RULVANE_PAGE_SCRIPT ${target})
    configure_file(assets/web/index.html.in ${folder}/index.html @ONLY)
    configure_file(assets/rulvane.png ${folder}/rulvane.png COPYONLY)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different
            $<TARGET_FILE_DIR:${target}>/${target}.js $<TARGET_FILE_DIR:${target}>/${target}.wasm
            $<TARGET_FILE_DIR:${target}>/qtloader.js ${folder}
        VERBATIM)
endfunction()
set(site ${PROJECT_BINARY_DIR}/site)
rulvane_web_page(rulvane ${site})

# The licences, and where each part's source is. The program is linked
# with Qt statically, as the browser can only have it, and Qt's platform
# plug-in for the browser is under the GPL, version 3: the page as a whole
# is under that licence, and the whole source of every part is offered.
include(cmake/sources.cmake)
set(notices ${site}/licenses)
file(MAKE_DIRECTORY ${notices})
rulvane_source_of(qt6-base-dev qt_source)
rulvane_source_of(emscripten emscripten_source)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${notices}/Rulvane.txt COPYONLY)
configure_file(/usr/share/doc/qt6-base-dev/copyright ${notices}/Qt.txt COPYONLY)
configure_file(/usr/share/doc/emscripten/copyright ${notices}/Emscripten.txt COPYONLY)
configure_file(/usr/share/common-licenses/LGPL-3 ${notices}/LGPL-3.0.txt COPYONLY)
configure_file(/usr/share/common-licenses/GPL-3 ${notices}/GPL-3.0.txt COPYONLY)
configure_file(/usr/share/common-licenses/GPL-2 ${notices}/GPL-2.0.txt COPYONLY)
configure_file(data/web-sources.txt.in ${notices}/SOURCES.txt @ONLY)
