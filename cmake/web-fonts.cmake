# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# The program's own faces for the browser, where every byte of them is
# downloaded: each holds only the characters of the windows' own texts and
# of what a user types most (Latin letters, the signs, dashes and quotes,
# the minus sign); the toolkit draws any other in its own face. The same
# resource names as on the desktop, in RULVANE_FONTS_QRC.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(web_fonts ${PROJECT_BINARY_DIR}/web-fonts)
set(web_font_characters "U+0020-017F,U+2010-2044,U+2060,U+20AC,U+2122,U+2212,U+FFFD")
set(qrc_files "")
foreach(face Regular Bold BoldItalic)
    set(face_file LiberationSans-${face}.ttf)
    add_custom_command(OUTPUT ${web_fonts}/${face_file}
        COMMAND ${Python3_EXECUTABLE} -m fontTools.subset ${PROJECT_SOURCE_DIR}/assets/fonts/${face_file}
                --unicodes=${web_font_characters} --layout-features=* --output-file=${web_fonts}/${face_file}
        DEPENDS ${PROJECT_SOURCE_DIR}/assets/fonts/${face_file}
        VERBATIM)
    string(APPEND qrc_files "    <file>${face_file}</file>\n")
endforeach()
file(WRITE ${web_fonts}/fonts.qrc.in
     "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/fonts\">\n${qrc_files}  </qresource>\n</RCC>\n")
configure_file(${web_fonts}/fonts.qrc.in ${web_fonts}/fonts.qrc COPYONLY)
set_source_files_properties(${web_fonts}/fonts.qrc PROPERTIES
    OBJECT_DEPENDS "${web_fonts}/LiberationSans-Regular.ttf;${web_fonts}/LiberationSans-Bold.ttf;${web_fonts}/LiberationSans-BoldItalic.ttf")
set(RULVANE_FONTS_QRC ${web_fonts}/fonts.qrc)
