# Installs the build into a scratch folder and checks that every file a desktop needs is there.
set(prefix ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path
        bin/kelmora
        share/applications/de.kelmora.Kelmora.desktop
        share/metainfo/de.kelmora.Kelmora.metainfo.xml
        share/icons/hicolor/scalable/apps/kelmora.svg
        share/icons/hicolor/48x48/apps/kelmora.png
        share/icons/hicolor/128x128/apps/kelmora.png
        share/man/man1/kelmora.1.gz
        share/man/de/man1/kelmora.1.gz
        share/doc/kelmora/copyright
        share/doc/kelmora/changelog.gz
        share/doc/kelmora/anleitung.md
        share/doc/kelmora/anleitung.html)
    if(NOT EXISTS ${prefix}/${path})
        message(FATAL_ERROR "missing after install: ${path}")
    endif()
endforeach()
file(GLOB examples ${prefix}/share/kelmora/examples/*.yea)
if(NOT examples)
    message(FATAL_ERROR "no sample yeast profiles installed")
endif()
# Every picture the installed guide shows is installed beside it, under its relative link.
set(doc ${prefix}/share/doc/kelmora)
file(READ ${doc}/anleitung.md guide)
string(REGEX MATCHALL "!\\[[^]]*\\]\\([^)]+\\)" pictures "${guide}")
if(NOT pictures)
    message(FATAL_ERROR "the installed guide shows no picture")
endif()
foreach(picture ${pictures})
    string(REGEX REPLACE ".*\\(([^)]+)\\)$" "\\1" link "${picture}")
    if(IS_ABSOLUTE ${link} OR link MATCHES "^[a-z]+:")
        message(FATAL_ERROR "the guide links ${link}: not relative to the installed guide")
    endif()
    if(NOT EXISTS ${doc}/${link})
        message(FATAL_ERROR "the installed guide shows ${link}, which is not installed")
    endif()
endforeach()
# The guide as a web page (F1 opens it) shows the same pictures, also installed beside it.
file(READ ${doc}/anleitung.html page)
string(REGEX MATCHALL "<img src=\"[^\"]+\"" page_pictures "${page}")
list(LENGTH pictures markdown_count)
list(LENGTH page_pictures page_count)
if(NOT page_count EQUAL markdown_count)
    message(FATAL_ERROR "the guide's web page shows ${page_count} pictures, its source ${markdown_count}")
endif()
foreach(picture ${page_pictures})
    string(REGEX REPLACE "^<img src=\"([^\"]+)\"$" "\\1" link "${picture}")
    if(IS_ABSOLUTE ${link} OR link MATCHES "^[a-z]+:" OR NOT EXISTS ${doc}/${link})
        message(FATAL_ERROR "the guide's web page shows ${link}, which is not installed beside it")
    endif()
endforeach()
# The file dialog's shortcut: a link under its German name to the samples beside it.
file(GLOB shortcut_examples "${prefix}/share/kelmora/Beispiel-Hefestämme/*.yea")
if(NOT IS_SYMLINK "${prefix}/share/kelmora/Beispiel-Hefestämme" OR NOT shortcut_examples)
    message(FATAL_ERROR "the sample folder's shortcut link is missing or leads nowhere")
endif()
