# The pictures: every assets/art/<area>/<name>.svg becomes
# <build>/pictures/art/<area>/<name>.webp, the file the scenes name and both
# the desktop and the browser load. An SVG's own width and height are its
# size in canvas units (the 1080-wide canvas), drawn at one pixel a unit; a
# changed SVG is converted again at the next build. The SVGs are the source:
# the built files are never committed.
find_program(NR_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(NR_CWEBP cwebp REQUIRED)

set(NR_PICTURE_DIR ${CMAKE_BINARY_DIR}/pictures)
file(GLOB_RECURSE NR_PICTURE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*.svg)
set(NR_PICTURE_FILES)
foreach(svg ${NR_PICTURE_SOURCES})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets ${svg})
  string(REGEX REPLACE "\\.svg$" "" stem ${rel})
  set(png ${CMAKE_BINARY_DIR}/pictures-png/${stem}.png)
  set(webp ${NR_PICTURE_DIR}/${stem}.webp)
  get_filename_component(pngDir ${png} DIRECTORY)
  get_filename_component(webpDir ${webp} DIRECTORY)
  add_custom_command(OUTPUT ${webp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pngDir} ${webpDir}
    COMMAND ${CMAKE_COMMAND} -DSVG=${svg} -DPNG=${png} -DWEBP=${webp} -DRSVG=${NR_RSVG_CONVERT} -DCWEBP=${NR_CWEBP}
            -P ${CMAKE_SOURCE_DIR}/cmake/PictureToWebP.cmake
    DEPENDS ${svg} ${CMAKE_SOURCE_DIR}/cmake/PictureToWebP.cmake
    COMMENT "picture ${stem}.webp"
    VERBATIM)
  list(APPEND NR_PICTURE_FILES ${webp})
endforeach()
add_custom_target(nr_pictures ALL DEPENDS ${NR_PICTURE_FILES})
