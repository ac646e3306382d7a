# The packages of everything `cmake --install` puts in place, made by `cpack` in the build folder: the
# Debian package on Linux (`cpack -G DEB`), the zip and the installer in the windows build.
# Included last by the top-level CMakeLists.txt, since CPack reads the install rules of the whole project.
# Without the program there is nothing to package.
if(NOT TARGET qorvandel-calc)
  return()
endif()

set(CPACK_PACKAGE_NAME qorvandel-calc)
# All four numbers: CPack would keep three.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Qorvandel)
set(CPACK_PACKAGE_CONTACT "Qorvandel <calc@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.example.org/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop calculator with a standard and a scientific view")
# One line each, short enough for Debian's 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [[
Chains the four arithmetic operations, powers and square roots from left to
right; its scientific view adds trigonometric, logarithmic, rounding and base
conversion functions. Menus and messages in English and Persian.]])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows/Packaging.cmake)
else()
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION math)
  # The run-time dependencies are read off the program's shared libraries (dpkg-shlibdeps), added to the
  # font the window asks for.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Without it the program still runs on a Wayland desktop, through Xwayland.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
endif()

include(CPack)
