# What the tests build on: GoogleTest, and in the Windows build the Wine harness that runs
# the .exe tests (the web build runs its programs under Node.js, the toolchain's emulator). Included before any target exists, so each test program is run through it.
include(GoogleTest)

if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest REQUIRED)
else()
  # Debian's googletest package ships the sources; they are compiled with the cross compiler
  # and name their targets GTest::gtest and GTest::gtest_main as the installed package does.
  set(BUILD_GMOCK OFF)
  set(INSTALL_GTEST OFF)
  # WebAssembly here has no threads.
  set(gtest_disable_pthreads ${EMSCRIPTEN})
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # Its warnings are not ours to fix: a newer googletest or compiler must not stop the build.
  set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
endif()
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WineHarness.cmake)
endif()
if(NOT COMMAND calc_tests_under_wine)
  function(calc_tests_under_wine)
  endfunction()
endif()

# The GoogleTest cases of a test program: one CTest test each natively. Under Wine or Node.js
# the program is one test, since listing the cases would run it at build time.
function(calc_gtest_tests target)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
  else()
    gtest_discover_tests(${target})
  endif()
endfunction()
