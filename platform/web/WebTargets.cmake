# The browser build's targets: the web back-end, the page's program, and
# the wasm test programs node runs (./scripts/web, ./scripts/test).

# Programs node runs see the real file system (scripts, fixtures, assets,
# save folders) and hand back their exit code.
set(NR_NODE_LINK -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
target_link_options(ninerooms-headless PRIVATE ${NR_NODE_LINK})

# Browser back-end: canvas drawing, pointer taps, Web Audio, IndexedDB save,
# the browser's languages and tabs. The SDL-free pieces of the desktop's
# back-end (locale mapping, tap tracking, canvas mapping) are shared.
# The test build (NR_BUILD_TESTS, ./scripts/web --tests) adds the browser
# test's hooks: the probe (with its time freeze) and ?scene=; the public
# page has neither.
file(GLOB NR_WEB_SOURCES CONFIGURE_DEPENDS platform/web/*.cpp)
list(REMOVE_ITEM NR_WEB_SOURCES ${CMAKE_SOURCE_DIR}/platform/web/Probe.cpp)
if(NR_BUILD_TESTS)
  list(APPEND NR_WEB_SOURCES platform/web/Probe.cpp)
endif()
add_library(nr_web STATIC ${NR_WEB_SOURCES}
  platform/sdl/Locale.cpp platform/sdl/CanvasView.cpp)
target_link_libraries(nr_web PUBLIC nr_engine)
target_compile_options(nr_web PRIVATE ${NR_WARNINGS})

# The page's program: ninerooms.js, .wasm and .data (the scenes and texts).
set(NR_WEB_EXPORTS _main _malloc _free _nr_web_frame _nr_web_pointer _nr_web_hidden _nr_web_back _nr_web_fonts_changed)
if(NR_BUILD_TESTS)
  list(APPEND NR_WEB_EXPORTS
    _nr_probe_pressable _nr_probe_shown _nr_probe_text _nr_probe_field _nr_probe_now _nr_probe_freeze)
endif()
list(JOIN NR_WEB_EXPORTS "," NR_WEB_EXPORT_LIST)
add_executable(ninerooms-web app/web_main.cpp)
set_target_properties(ninerooms-web PROPERTIES OUTPUT_NAME ninerooms SUFFIX .js)
target_link_libraries(ninerooms-web PRIVATE nr_web nr_runner)
target_compile_options(ninerooms-web PRIVATE ${NR_WARNINGS})
add_dependencies(ninerooms-web nr_data)
if(NR_BUILD_TESTS)
  target_compile_definitions(ninerooms-web PRIVATE NR_WEB_TEST_HOOKS)
endif()
# emmalloc: the smaller allocator (the wasm some 2 KB smaller gzipped; no
# frame cost seen, the game allocates little per frame).
target_link_options(ninerooms-web PRIVATE -Os -sENVIRONMENT=web -sMALLOC=emmalloc
  -sEXPORTED_FUNCTIONS=${NR_WEB_EXPORT_LIST}
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,stringToUTF8
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/platform/web/pre.js")
set_property(TARGET ninerooms-web APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/platform/web/pre.js)

# The scenes, texts and sounds in packs (packs/ninerooms-*.data): what the
# title needs apart from the rest, each language apart, so the first frame
# waits for little (platform/web/pack_data.py).
file(GLOB_RECURSE NR_PACKED CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/scenes/*.json
     ${CMAKE_SOURCE_DIR}/assets/texts/*.json ${CMAKE_SOURCE_DIR}/assets/sound/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packs/ninerooms-title.data
  COMMAND python3 ${CMAKE_SOURCE_DIR}/platform/web/pack_data.py ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/packs
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/packs/ninerooms-title.data
  DEPENDS ${NR_PACKED} ${CMAKE_SOURCE_DIR}/platform/web/pack_data.py
  COMMENT "packing the game's files for the page")
add_custom_target(nr_web_packs ALL DEPENDS ${CMAKE_BINARY_DIR}/packs/ninerooms-title.data)
add_dependencies(ninerooms-web nr_web_packs)

if(NR_BUILD_TESTS)
  enable_testing()
  # Google Test from Debian's sources, built by emcc.
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

  # The unit tests that need no SDL, as one wasm program under node.
  file(GLOB NR_WASM_TEST_SOURCES CONFIGURE_DEPENDS tests/unit/*.cpp)
  list(FILTER NR_WASM_TEST_SOURCES EXCLUDE REGEX "/sdl_[^/]*\\.cpp$")
  add_executable(nr_tests_wasm ${NR_WASM_TEST_SOURCES})
  target_link_libraries(nr_tests_wasm PRIVATE nr_runner nr_game gtest gtest_main)
  target_compile_options(nr_tests_wasm PRIVATE ${NR_WARNINGS})
  target_compile_definitions(nr_tests_wasm PRIVATE NR_TEST_DIR="${CMAKE_SOURCE_DIR}/tests")
  target_link_options(nr_tests_wasm PRIVATE ${NR_NODE_LINK})
  # RunnerSees reads what the runner prints through Google Test's capture of
  # the stdout file descriptor, which emcc's node file system does not have;
  # the walkthroughs below play the same runner under node. TesterTools starts
  # the native programs, which a wasm test cannot.
  add_test(NAME wasm.unit COMMAND ${NR_NODE_RUN} $<TARGET_FILE:nr_tests_wasm> --gtest_filter=-RunnerSees.*:TesterTools.*)

  # Every walkthrough, played by the wasm runner under node. That runner
  # cannot draw: a script's screenshots become comments in a copy of it (line
  # for line, so a failure names the script's own line numbers).
  file(GLOB NR_WALKTHROUGHS CONFIGURE_DEPENDS tests/walkthroughs/*.nrs)
  foreach(script ${NR_WALKTHROUGHS})
    get_filename_component(name ${script} NAME_WE)
    file(STRINGS ${script} shots REGEX "^screenshot ")
    if(shots)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
      file(READ ${script} text)
      string(REGEX REPLACE "(^|\n)screenshot " "\\1# not drawn here: screenshot " text "${text}")
      set(script ${CMAKE_BINARY_DIR}/walk_undrawn/${name}.nrs)
      file(WRITE ${script} "${text}")
    endif()
    add_test(NAME wasm.walkthrough.${name}
      COMMAND ${CMAKE_SOURCE_DIR}/tests/run_walkthrough.sh
              ${CMAKE_SOURCE_DIR}/tests/web/node_run.sh ${script} ${CMAKE_BINARY_DIR}/walk/${name})
    set_property(TEST wasm.walkthrough.${name} PROPERTY ENVIRONMENT
      "NR_NODE=${NR_NODE};NR_WASM_PROGRAM=$<TARGET_FILE:ninerooms-headless>")
  endforeach()

  # The browser's save store under node, on a fake IndexedDB (and its fuzz).
  add_test(NAME wasm.save_store COMMAND ${NR_NODE} ${CMAKE_SOURCE_DIR}/tests/web/save_store_test.mjs)

  # The save in Chromium: storage missing or blocked, records it did not
  # write, a full quota, two tabs.
  add_test(NAME wasm.storage COMMAND ${NR_NODE} ${CMAKE_SOURCE_DIR}/tests/web/storage_test.mjs ${CMAKE_BINARY_DIR}/site)
  set_property(TEST wasm.storage PROPERTY ENVIRONMENT "NR_NODE_MODULES=${CMAKE_BINARY_DIR}/node/node_modules")
  set_property(TEST wasm.storage PROPERTY TIMEOUT 300)

  # The page in Debian's Chromium on a phone's screen, against the desktop
  # program's screenshot (./scripts/test gives its path; without one the test fails).
  set(NR_DESKTOP_PROGRAM "" CACHE FILEPATH "The desktop ninerooms whose screenshot the browser's frame is compared with")
  add_test(NAME wasm.browser
    COMMAND ${NR_NODE} ${CMAKE_SOURCE_DIR}/tests/web/browser_test.mjs ${CMAKE_BINARY_DIR}/site "${NR_DESKTOP_PROGRAM}")
  set_property(TEST wasm.browser PROPERTY ENVIRONMENT "NR_NODE_MODULES=${CMAKE_BINARY_DIR}/node/node_modules")
  set_property(TEST wasm.browser PROPERTY TIMEOUT 300)
endif()
