# Builds for WebAssembly with Debian's Emscripten (emscripten, emcc 3.1.6). Used by the `web`
# preset: the page for browsers, and the command-line programs and tests for Node.js.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# emcc's JavaScript optimiser, run at link time, needs Debian's acorn module, and the
# machine's Node.js does not look among Debian's modules by itself.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# What Emscripten's libc++ 13 lacks of the C++20 library that the calculator uses.
set(CMAKE_CXX_FLAGS_INIT "-include ${CMAKE_CURRENT_LIST_DIR}/emscripten_libcxx_compat.h")
