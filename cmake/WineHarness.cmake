# Runs the Windows build's tests under Wine, in a prefix of the build folder's own (never
# the user's ~/.wine). The prefix is made and booted once per test run by the fixture
# `wine`, whose wineserver lasts until its cleanup test; tests that open windows also
# require the fixture `wine_display`, an Xvfb server of the run's own. Each folder that
# adds tests ends with calc_tests_under_wine(), which makes its tests require `wine`.
set(CALC_WINE_DIR ${CMAKE_BINARY_DIR}/wine)
configure_file(${PROJECT_SOURCE_DIR}/tests/cross/wine.in ${CALC_WINE_DIR}/wine
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                WORLD_EXECUTE @ONLY)
# Every add_test of a target runs it through the script, and so do the scripts that run programs.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CALC_WINE_DIR}/wine)

add_test(NAME wine.start COMMAND ${CALC_WINE_DIR}/wine --start)
add_test(NAME wine.stop COMMAND ${CALC_WINE_DIR}/wine --stop)
set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine)

add_test(NAME wine.display.start COMMAND ${CALC_WINE_DIR}/wine --start-display)
add_test(NAME wine.display.stop COMMAND ${CALC_WINE_DIR}/wine --stop-display)
set_tests_properties(wine.display.start PROPERTIES FIXTURES_SETUP wine_display)
set_tests_properties(wine.display.stop PROPERTIES FIXTURES_CLEANUP wine_display)
# When a run has its display, Wine boots on it: the desktop process that wineboot starts
# draws every window of the run, and without a display it draws none.
set_tests_properties(wine.start PROPERTIES DEPENDS wine.display.start)

# Makes every test of the calling folder, but the harness's own, require the `wine` fixture.
function(calc_tests_under_wine)
  get_property(tests DIRECTORY PROPERTY TESTS)
  list(FILTER tests EXCLUDE REGEX "^wine\\.")
  if(tests)
    set_property(TEST ${tests} APPEND PROPERTY FIXTURES_REQUIRED wine)
  endif()
endfunction()
