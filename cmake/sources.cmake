# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# The Debian source package, with its version, that an installed package
# was built from: where the source of a part that a package ships is.
function(rulvane_source_of package out)
    execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" ${package}
                    OUTPUT_VARIABLE source RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "No Debian package ${package}, whose licence the program ships")
    endif()
    set(${out} "${source}" PARENT_SCOPE)
endfunction()

# Where Rulvane's own source is, as the packages' notices say it: the
# address the build was given, else the tree it was built from.
if(RULVANE_SOURCE_URL)
    set(RULVANE_SOURCE_TEXT "${RULVANE_SOURCE_URL}")
else()
    set(RULVANE_SOURCE_TEXT "Rulvane's source tree, which this was built from: from whoever gave\n    you this (there are no downloads of it yet).")
endif()

# The configure line that the Qt found was built with, as scripts/qt-for
# recorded it beside that Qt, in the form the notices give it.
function(rulvane_qt_configure_line out)
    set(record ${QT6_INSTALL_PREFIX}/.rulvane-ready)
    if(NOT EXISTS ${record})
        set(${out} "        (this Qt was not built by scripts/qt-for; see who built it)" PARENT_SCOPE)
        return()
    endif()
    file(STRINGS ${record} lines)
    set(line "")
    set(within OFF)
    foreach(text IN LISTS lines)
        if(text MATCHES "^configure ")
            set(within ON)
        elseif(within AND NOT text MATCHES "^    ")
            break()
        endif()
        if(within)
            string(STRIP "${text}" text)
            string(PREPEND text "        ")
            string(APPEND line "${text}\n")
        endif()
    endforeach()
    string(REGEX REPLACE "\n$" "" line "${line}")
    set(${out} "${line}" PARENT_SCOPE)
endfunction()
