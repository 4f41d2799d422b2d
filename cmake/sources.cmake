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
