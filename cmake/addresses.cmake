# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# The addresses in the AppStream entry and the manual page, each only where
# the build was given it: no made-up address is shipped.
set(RULVANE_URL_ELEMENTS "")
foreach(kind homepage:HOMEPAGE bugtracker:BUGTRACKER vcs-browser:SOURCE)
    string(REPLACE ":" ";" kind ${kind})
    list(GET kind 0 type)
    list(GET kind 1 variable)
    if(RULVANE_${variable}_URL)
        string(APPEND RULVANE_URL_ELEMENTS "\n  <url type=\"${type}\">${RULVANE_${variable}_URL}</url>")
    endif()
endforeach()
set(RULVANE_SCREENSHOT_ELEMENTS "")
if(RULVANE_SCREENSHOT_URL)
    string(APPEND RULVANE_SCREENSHOT_ELEMENTS "\n  <screenshots>")
    foreach(shot "simple:Simple mode with a 3d6 roll" "expert:Expert mode with a modifier"
                 "splash:The splash window" "about:The About window")
        string(REGEX REPLACE ":.*" "" name "${shot}")
        string(REGEX REPLACE "^[^:]*:" "" caption "${shot}")
        set(type "")
        if(name STREQUAL "simple")
            set(type " type=\"default\"")
        endif()
        string(APPEND RULVANE_SCREENSHOT_ELEMENTS "\n    <screenshot${type}>\n      <caption>${caption}</caption>"
               "\n      <image>${RULVANE_SCREENSHOT_URL}/${name}.png</image>\n    </screenshot>")
    endforeach()
    string(APPEND RULVANE_SCREENSHOT_ELEMENTS "\n  </screenshots>")
endif()
# The manual page says where to report a fault and get the source as the
# README does, where the build was given no address for them.
if(RULVANE_BUGTRACKER_URL)
    set(RULVANE_REPORT_AT ".UR ${RULVANE_BUGTRACKER_URL}\n.UE ,")
else()
    set(RULVANE_REPORT_AT "the issue tracker of the place Rulvane came from,")
endif()
if(RULVANE_SOURCE_URL)
    set(RULVANE_SOURCE_AT "The source is at\n.UR ${RULVANE_SOURCE_URL}\n.UE .")
else()
    set(RULVANE_SOURCE_AT "The source is where the package came from.")
endif()
