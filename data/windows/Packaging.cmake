# The Windows packages, `cpack` in the windows build: the portable zip and the NSIS installer, both
# named qorvandel-calc-<version>-win64 (the installer with -setup.exe). Included by ../Packaging.cmake.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
# The installer's title, its folder and the shortcut are named after the program.
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${CALC_PRODUCT_NAME})
# The installer and the uninstaller show the program's icon.
set(CPACK_NSIS_MUI_ICON ${CALC_PROGRAM_ICON})
set(CPACK_NSIS_MUI_UNIICON ${CALC_PROGRAM_ICON})
# The uninstall entry's key stays the same from one version to the next, so an upgrade keeps one entry.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${CALC_APP_ID})
set(CPACK_CALC_PROGRAM qorvandel-calc${CMAKE_EXECUTABLE_SUFFIX})
# The zip's files sit at its top, as Explorer's "Extract all" expects.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# cpack reads the installer script from NSIS.template.in in this folder, and the installer's name from CPackOptions.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackOptions.cmake)
# What the installer and the uninstaller read off the program's build: the mutex each running calculator
# holds, and the copyright of its version resource (ui/win32/CMakeLists.txt).
set(CPACK_CALC_RUNNING_MUTEX ${CALC_RUNNING_MUTEX})
set(CPACK_CALC_COPYRIGHT ${CALC_COPYRIGHT})
# The shortcut's description is the menu entry's comment, in the installer's two languages.
file(STRINGS ${PROJECT_SOURCE_DIR}/data/desktop-entry.desktop.in CPACK_CALC_SHORTCUT_COMMENT REGEX "^Comment=" ENCODING UTF-8)
string(REPLACE "Comment=" "" CPACK_CALC_SHORTCUT_COMMENT "${CPACK_CALC_SHORTCUT_COMMENT}")
file(STRINGS ${PROJECT_SOURCE_DIR}/data/desktop-entry.desktop.in CPACK_CALC_SHORTCUT_COMMENT_FA REGEX "^Comment\\[fa\\]=" ENCODING UTF-8)
string(REPLACE "Comment[fa]=" "" CPACK_CALC_SHORTCUT_COMMENT_FA "${CPACK_CALC_SHORTCUT_COMMENT_FA}")
# The installer's Uninstall.exe (CMakeLists.txt here), which cpack copies from the build.
set(CPACK_CALC_UNINSTALL_LAUNCHER ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/uninstall-launcher${CMAKE_EXECUTABLE_SUFFIX})
