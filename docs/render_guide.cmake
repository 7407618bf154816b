# Renders the Markdown guide INPUT into the web page OUTPUT: cmark-gfm's HTML with GitHub's
# tables, in a page that names its language, its encoding and its title (the first heading).
# Usage: cmake -DCMARK_GFM=... -DINPUT=... -DOUTPUT=... -P render_guide.cmake
execute_process(COMMAND ${CMARK_GFM} --extension table --to html ${INPUT}
    OUTPUT_VARIABLE body RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmark-gfm could not render ${INPUT}: ${result}")
endif()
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
