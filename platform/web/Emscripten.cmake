# Settings of the browser build (emcc): included by the top-level
# CMakeLists.txt in place of the SDL packages.

# Exceptions on, at compile and at link: a damaged save is read through an
# exception that must be caught, not abort the page.
add_compile_options(-fwasm-exceptions)
# Small over fast: the page downloads the program. Link-time optimisation
# drops what no caller reaches across the libraries (the page's wasm about
# 4 % smaller gzipped).
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG -flto")
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
add_link_options($<$<CONFIG:Release>:-flto>)

# nlohmann-json's own package would put the system include folder on the
# path (-isystem /usr/include), which hides emcc's C library headers behind
# the host's. Only its nlohmann/ folder is made visible.
find_path(NR_NLOHMANN_ROOT nlohmann/json.hpp PATHS /usr/include REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(NR_NLOHMANN_ONLY ${CMAKE_BINARY_DIR}/nlohmann-only)
file(MAKE_DIRECTORY ${NR_NLOHMANN_ONLY})
file(CREATE_LINK ${NR_NLOHMANN_ROOT}/nlohmann ${NR_NLOHMANN_ONLY}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${NR_NLOHMANN_ONLY})

# Node runs the wasm programs of the tests (this emcc's output needs fetch off on node 20).
find_program(NR_NODE node REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(NR_NODE_RUN ${NR_NODE} --no-experimental-fetch)
