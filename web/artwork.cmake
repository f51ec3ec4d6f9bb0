# Folds the SVG artwork into one style sheet, one class a picture, so the page
# fetches all of it at once:  cmake -DASSETS=dir -DOUTPUT=file -P artwork.cmake
file(GLOB files ${ASSETS}/*.svg)
list(SORT files)
set(css "/* Generated from the SVG artwork at build time. */\n")
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME_WE)
  file(READ ${file} encoded)
  # Only what a URL in quotes cannot hold as it is.
  foreach(pair "%;%25" "#;%23" "<;%3C" ">;%3E" "\";%22" "\n;%0A" "\r;%0D" "\t;%09")
    list(GET pair 0 from)
    list(GET pair 1 to)
    string(REPLACE "${from}" "${to}" encoded "${encoded}")
  endforeach()
  string(APPEND css ".art-${name} { background-image: url(\"data:image/svg+xml,${encoded}\"); }\n")
endforeach()
file(WRITE ${OUTPUT}.tmp "${css}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
