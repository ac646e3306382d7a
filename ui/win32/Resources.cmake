# The resources of the Windows programs, each one's own version resource and manifest, made by
#   calc_win32_resources(LIBRARY PROGRAM name DESCRIPTION text [ICON file.ico])
# as an object library LIBRARY for the program NAME.exe (and whatever else should run with its manifest).
# The version is the project's one version, the company and copyright are LICENSE's.
include_guard(DIRECTORY)
enable_language(RC)

set(calc_win32_dir ${CMAKE_CURRENT_LIST_DIR})
# The version is four numbers, as the resource and the manifest hold it (cmake/Version.cmake).
set(CALC_VERSION_QUAD ${PROJECT_VERSION})
string(REPLACE "." "," CALC_VERSION_COMMAS ${CALC_VERSION_QUAD})
# "Copyright (c) <year> <holder>", the licence's first such line; the installer shows it too.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE CALC_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright \\(c\\) [0-9]+ " "" CALC_COMPANY "${CALC_COPYRIGHT}")
set(CALC_COPYRIGHT "${CALC_COPYRIGHT}" CACHE INTERNAL "The programs' copyright, as LICENSE gives it")

function(calc_win32_resources library)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGRAM;DESCRIPTION;ICON" "")
  set(CALC_RC_PROGRAM ${arg_PROGRAM})
  set(CALC_RC_DESCRIPTION ${arg_DESCRIPTION})
  set(CALC_RC_ICON ${arg_ICON})
  set(CALC_RC_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${arg_PROGRAM}.manifest)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${arg_PROGRAM}.rc)
  configure_file(${calc_win32_dir}/program.manifest.in ${CALC_RC_MANIFEST} @ONLY)
  configure_file(${calc_win32_dir}/resources.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${arg_ICON};${CALC_RC_MANIFEST}")
  add_library(${library} OBJECT ${rc})
  target_include_directories(${library} PRIVATE ${PROJECT_SOURCE_DIR})
  if(arg_ICON)
    target_compile_definitions(${library} PRIVATE CALC_RC_HAS_ICON)
  endif()
endfunction()
