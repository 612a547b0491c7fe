# What the build makes beside the programs, into ${NR_BUILD_DATA_DIR}: the
# game's icon drawn from web/icon.svg at the sizes phones and desktops ask
# for (rsvg-convert, Debian's librsvg2-bin), and the pages shipped with the
# game with their texts in all seven languages (web/make_pages.py). The
# desktop installs them; ./scripts/web puts them on the site.
find_program(NR_RSVG_CONVERT rsvg-convert REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(NR_PYTHON python3 REQUIRED NO_CMAKE_FIND_ROOT_PATH)

set(NR_ICON_SVG ${CMAKE_SOURCE_DIR}/web/icon.svg)
# Phones: 192 and 512 (the manifest), 180 (a home-screen icon on iOS), 32 (a
# tab); desktops: the hicolor sizes.
set(NR_ICON_SIZES 32 48 64 128 180 192 256 512)
set(NR_DATA_FILES)
foreach(size ${NR_ICON_SIZES})
  set(png ${NR_BUILD_DATA_DIR}/icons/icon-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${NR_BUILD_DATA_DIR}/icons
    COMMAND ${NR_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${NR_ICON_SVG}
    DEPENDS ${NR_ICON_SVG} VERBATIM)
  list(APPEND NR_DATA_FILES ${png})
endforeach()
# The window's icon.
add_custom_command(OUTPUT ${NR_BUILD_DATA_DIR}/icon.png
  COMMAND ${CMAKE_COMMAND} -E copy ${NR_BUILD_DATA_DIR}/icons/icon-256.png ${NR_BUILD_DATA_DIR}/icon.png
  DEPENDS ${NR_BUILD_DATA_DIR}/icons/icon-256.png VERBATIM)
list(APPEND NR_DATA_FILES ${NR_BUILD_DATA_DIR}/icon.png)

file(GLOB NR_TEXT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/texts/*/*.json)
set(NR_PAGE_TEMPLATES ${CMAKE_SOURCE_DIR}/web/about.html)
if(EMSCRIPTEN)
  list(APPEND NR_PAGE_TEMPLATES ${CMAKE_SOURCE_DIR}/web/index.html)
endif()
set(NR_PAGES)
foreach(template ${NR_PAGE_TEMPLATES})
  get_filename_component(name ${template} NAME)
  list(APPEND NR_PAGES ${NR_BUILD_DATA_DIR}/pages/${name})
endforeach()
add_custom_command(OUTPUT ${NR_PAGES}
  COMMAND ${NR_PYTHON} ${CMAKE_SOURCE_DIR}/web/make_pages.py ${CMAKE_SOURCE_DIR}/assets ${PROJECT_VERSION}
          ${NR_BUILD_DATA_DIR}/pages ${NR_PAGE_TEMPLATES}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/make_pages.py ${NR_PAGE_TEMPLATES} ${NR_TEXT_FILES} VERBATIM)
list(APPEND NR_DATA_FILES ${NR_PAGES})
add_custom_target(nr_data ALL DEPENDS ${NR_DATA_FILES})
