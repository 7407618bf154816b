# Checks that every file a desktop needs is installed, in its standard place.
#   cmake -DBUILD_DIR=build -P check_install.cmake
#       the plain install: `cmake --install` into a scratch folder;
#   cmake -DBUILD_DIR=build -DPACKAGE_DIR=dir -P check_install.cmake
#       the files of the Debian package kelmora_*.deb in dir: the same as the plain install's,
#       all under /usr, plus the Debian changelog, the lintian override and the guide's
#       doc-base registration.
cmake_minimum_required(VERSION 3.25)
set(plain ${BUILD_DIR}/install-check)
if(PACKAGE_DIR)
    set(plain ${PACKAGE_DIR}/plain-install)
endif()
file(REMOVE_RECURSE ${plain})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${plain}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(prefix ${plain})

if(PACKAGE_DIR)
    file(GLOB deb ${PACKAGE_DIR}/kelmora_*.deb)
    list(LENGTH deb count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "expected one package kelmora_*.deb in ${PACKAGE_DIR}: ${deb}")
    endif()
    set(unpacked ${PACKAGE_DIR}/unpacked)
    file(REMOVE_RECURSE ${unpacked})
    execute_process(COMMAND dpkg-deb --extract ${deb} ${unpacked} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg-deb --extract ${deb} failed: ${result}")
    endif()
    file(GLOB top RELATIVE ${unpacked} ${unpacked}/*)
    if(NOT top STREQUAL "usr")
        message(FATAL_ERROR "the package installs outside /usr: ${top}")
    endif()
    set(prefix ${unpacked}/usr)

    # The package holds what the plain install holds, and Debian's own files besides.
    file(GLOB_RECURSE plain_files LIST_DIRECTORIES false RELATIVE ${plain} ${plain}/*)
    file(GLOB_RECURSE package_files LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
    list(APPEND plain_files share/doc/kelmora/changelog.gz share/lintian/overrides/kelmora
        share/doc-base/kelmora.kelmora)
    list(SORT plain_files)
    list(SORT package_files)
    if(NOT plain_files STREQUAL package_files)
        set(missing ${plain_files})
        list(REMOVE_ITEM missing ${package_files})
        set(extra ${package_files})
        list(REMOVE_ITEM extra ${plain_files})
        message(FATAL_ERROR "the package's files differ from the plain install's:\n"
            "  missing from the package: ${missing}\n  only in the package: ${extra}")
    endif()
    # Debian's changelog, compressed, whose top entry is the version.
    execute_process(COMMAND gzip -dc ${prefix}/share/doc/kelmora/changelog.gz
        OUTPUT_VARIABLE changelog RESULT_VARIABLE result)
    file(READ ${CMAKE_CURRENT_LIST_DIR}/../../debian/changelog source_changelog)
    string(REGEX MATCH "^[^\n]*" newest "${source_changelog}")
    string(FIND "${changelog}" "${newest}\n" at)
    if(NOT result EQUAL 0 OR NOT at EQUAL 0)
        message(FATAL_ERROR "the installed changelog.gz does not start with: ${newest}")
    endif()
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
