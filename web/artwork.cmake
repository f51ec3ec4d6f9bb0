# Folds the SVG artwork into one sprite, artwork.svg, and a style sheet with
# one class a picture that shows the sprite through a <view> of that picture:
#   cmake -DASSETS=dir -DOUTPUT_SVG=file -DOUTPUT_CSS=file -P artwork.cmake
# The browser builds one SVG document for every distinct image, and at the
# first view that took longer than all the rest of the page's drawing; the
# fragments of one URL share one document. Each picture sits in a group
# translated to its cell, not in a nested <svg>, so its edges are drawn and
# smoothed exactly as when it was a file of its own.
file(GLOB files ${ASSETS}/*.svg)
list(SORT files)
set(kGap 8)  # transparent space between cells, so no neighbour bleeds into a scaled picture
set(x 0)
set(height 0)
set(body "")
set(css "/* Generated from the SVG artwork at build time. */\n")
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME_WE)
  file(READ ${file} svg)
  if(NOT svg MATCHES "^<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"([0-9]+)\" height=\"([0-9]+)\" viewBox=\"0 0 ([0-9]+) ([0-9]+)\">")
    message(FATAL_ERROR "${file}: the sprite expects an <svg> with a whole-number width and height equal to its viewBox")
  endif()
  set(w ${CMAKE_MATCH_1})
  set(h ${CMAKE_MATCH_2})
  if(NOT w EQUAL CMAKE_MATCH_3 OR NOT h EQUAL CMAKE_MATCH_4)
    message(FATAL_ERROR "${file}: width and height differ from the viewBox")
  endif()
  string(REGEX MATCHALL "<svg" opened "${svg}")
  list(LENGTH opened count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${file}: nested <svg> elements are not supported in the sprite")
  endif()
  # The pictures share one document: their ids must not meet.
  string(REGEX REPLACE "id=\"([^\"]*)\"" "id=\"${name}-\\1\"" svg "${svg}")
  string(REGEX REPLACE "url\\(#([^)]*)\\)" "url(#${name}-\\1)" svg "${svg}")
  string(REGEX REPLACE "href=\"#([^\"]*)\"" "href=\"#${name}-\\1\"" svg "${svg}")
  string(REGEX REPLACE "^<svg[^>]*>" "<g transform=\"translate(${x} 0)\">" svg "${svg}")
  string(REPLACE "</svg>" "</g>" svg "${svg}")
  string(APPEND body "<view id=\"${name}\" viewBox=\"${x} 0 ${w} ${h}\"/>\n${svg}")
  string(APPEND css ".art-${name} { background-image: url(\"artwork.svg#${name}\"); }\n")
  math(EXPR x "${x} + ${w} + ${kGap}")
  if(h GREATER height)
    set(height ${h})
  endif()
endforeach()
set(sprite "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"${x}\" height=\"${height}\" viewBox=\"0 0 ${x} ${height}\">\n${body}</svg>\n")
foreach(pair "OUTPUT_SVG;sprite" "OUTPUT_CSS;css")
  list(GET pair 0 output)
  list(GET pair 1 content)
  file(WRITE ${${output}}.tmp "${${content}}")
  file(RENAME ${${output}}.tmp ${${output}})
endforeach()
