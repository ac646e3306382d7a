# The program's icon as data/icons/render.sh drew it, read off the committed PNGs, so that a size added there
# reaches the window's icon without a second list:
#   CALC_ICON_SIZES  the drawn sizes in pixels, smallest first (16;32;...)
#   CALC_ICON_FILES  the PNG of each, in the same order
file(GLOB calc_icon_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/hicolor/*x*/apps/icon.png)
list(SORT calc_icon_files COMPARE NATURAL)
set(CALC_ICON_SIZES)
foreach(file IN LISTS calc_icon_files)
  string(REGEX MATCH "/([0-9]+)x[0-9]+/apps/" size ${file})
  list(APPEND CALC_ICON_SIZES ${CMAKE_MATCH_1})
endforeach()
set(CALC_ICON_FILES ${calc_icon_files})
