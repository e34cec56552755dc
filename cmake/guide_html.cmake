# Writes the user guide as one page of HTML: SOURCE (Markdown) through
# CMARK (cmark-gfm, with tables) into OUTPUT_DIR/guide.html, and the
# pictures of IMAGES into OUTPUT_DIR/images, where the page's links find them.
execute_process(
  COMMAND "${CMARK}" --extension table --extension autolink --to html "${SOURCE}"
  OUTPUT_VARIABLE body
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${CMARK} could not read ${SOURCE}: ${result}")
endif()

# The page's title is the guide's first heading.
set(title "Groundloom")
if(body MATCHES "<h1>([^<]*)</h1>")
  set(title "${CMAKE_MATCH_1}")
endif()

file(REMOVE_RECURSE "${OUTPUT_DIR}/images")
file(MAKE_DIRECTORY "${OUTPUT_DIR}/images")
file(GLOB pictures "${IMAGES}/*.png")
if(pictures)
  file(COPY ${pictures} DESTINATION "${OUTPUT_DIR}/images")
endif()

file(WRITE "${OUTPUT_DIR}/guide.html.new" "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>${title}</title>
<style>
body { max-width: 52em; margin: 2em auto; padding: 0 1em; font-family: sans-serif; line-height: 1.5; color: #222; }
img { max-width: 100%; border: 1px solid #ccc; }
code, kbd { background: #f3f3f3; padding: 0 0.2em; }
pre { background: #f3f3f3; padding: 0.5em; overflow-x: auto; }
table { border-collapse: collapse; }
th, td { border: 1px solid #ccc; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
</style>
</head>
<body>
${body}</body>
</html>
")
file(RENAME "${OUTPUT_DIR}/guide.html.new" "${OUTPUT_DIR}/guide.html")
