# Folds the SVG artwork into one style sheet, one class a picture, so the page
# fetches all of it at once:  cmake -DASSETS=dir -DOUTPUT=file -P artwork.cmake
file(GLOB files ${ASSETS}/*.svg)
list(SORT files)
set(css "/* Generated from the SVG artwork at build time. */\n")
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME_WE)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "%\\1" encoded "${hex}")
  string(APPEND css ".art-${name} { background-image: url(\"data:image/svg+xml,${encoded}\"); }\n")
endforeach()
file(WRITE ${OUTPUT}.tmp "${css}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
