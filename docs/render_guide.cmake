# Renders the Markdown guide INPUT into the web page OUTPUT: cmark-gfm's HTML with GitHub's
# tables, in a page that names its language, its encoding and its title (the first heading).
# Usage: cmake -DCMARK_GFM=... -DINPUT=... -DOUTPUT=... -P render_guide.cmake
execute_process(COMMAND ${CMARK_GFM} --extension table --to html ${INPUT}
    OUTPUT_VARIABLE body RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmark-gfm could not render ${INPUT}: ${result}")
endif()
# Every heading gets the anchor GitHub gives it, so that the guide's contents and links work on
# the page as they do on GitHub: the heading's text in lower case, without what is neither
# letter, digit, blank, "-" nor "_", blanks made "-".
string(REPLACE ";" "@SEMICOLON@" body "${body}")
string(REGEX MATCHALL "<h[1-6]>[^\n]*</h[1-6]>" headings "${body}")
foreach(heading IN LISTS headings)
    string(REGEX REPLACE "^<h([1-6])>(.*)</h[1-6]>$" "\\1" level "${heading}")
    string(REGEX REPLACE "^<h[1-6]>(.*)</h[1-6]>$" "\\1" slug "${heading}")
    string(REGEX REPLACE "<[^>]*>" "" slug "${slug}")
    string(REPLACE "@SEMICOLON@" ";" slug "${slug}")
    foreach(entity "&amp;" "&quot;" "&lt;" "&gt;" "&#39;")
        string(REPLACE "${entity}" "" slug "${slug}")
    endforeach()
    string(TOLOWER "${slug}" slug)
    string(REPLACE "Ä" "ä" slug "${slug}")
    string(REPLACE "Ö" "ö" slug "${slug}")
    string(REPLACE "Ü" "ü" slug "${slug}")
    string(REGEX REPLACE "[^a-z0-9 _äöüß-]" "" slug "${slug}")
    string(REPLACE " " "-" slug "${slug}")
    string(REGEX REPLACE "^<h[1-6]>" "<h${level} id=\"${slug}\">" anchored "${heading}")
    string(REPLACE "${heading}" "${anchored}" body "${body}")
endforeach()
string(REPLACE "@SEMICOLON@" ";" body "${body}")
# cmark-gfm escapes the links' letters beyond ASCII; the anchors are written as they read.
foreach(letter ä ö ü ß Ä Ö Ü)
    string(HEX "${letter}" hex)
    string(TOUPPER "${hex}" hex)
    string(REGEX REPLACE "(..)(..)" "%\\1%\\2" escaped "${hex}")
    string(REPLACE "${escaped}" "${letter}" body "${body}")
endforeach()
file(STRINGS ${INPUT} heading LIMIT_COUNT 1 REGEX "^# ")
string(REGEX REPLACE "^# +" "" title "${heading}")
string(REPLACE "&" "&amp;" title "${title}")
string(REPLACE "<" "&lt;" title "${title}")
file(WRITE ${OUTPUT} "<!DOCTYPE html>
<html lang=\"de\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width\">
<title>${title}</title>
<style>
body { max-width: 50em; margin: 1em auto; padding: 0 1em; font-family: sans-serif; line-height: 1.4; }
table { border-collapse: collapse; }
th, td { border: 1px solid #888; padding: 0.2em 0.5em; }
img { max-width: 100%; }
</style>
</head>
<body>
${body}</body>
</html>
")
