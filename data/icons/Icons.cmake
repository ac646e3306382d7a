# The program's icon as data/icons/render.sh drew it, read off the committed PNGs, so that a size added there
# reaches the window's icon without a second list:
#   CALC_ICON_SIZES  the drawn sizes in pixels, smallest first (16;32;...)
#   CALC_ICON_FILES  the PNG of each, in the same order
#   CALC_WINDOWS_ICON_SIZES, CALC_WINDOWS_ICON_FILES  the same with the sizes drawn for Windows alone
#                    (windows/icon-<size>.png), for the .ico
file(GLOB calc_icon_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/hicolor/*x*/apps/icon.png)
list(SORT calc_icon_files COMPARE NATURAL)
set(CALC_ICON_SIZES)
foreach(file IN LISTS calc_icon_files)
  string(REGEX MATCH "/([0-9]+)x[0-9]+/apps/" size ${file})
  list(APPEND CALC_ICON_SIZES ${CMAKE_MATCH_1})
endforeach()
set(CALC_ICON_FILES ${calc_icon_files})

# The Windows icon's sizes: the same and those drawn for Windows alone, merged smallest first.
file(GLOB calc_windows_only_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/windows/icon-*.png)
set(calc_icons)
foreach(file IN LISTS calc_icon_files calc_windows_only_files)
  string(REGEX MATCH "([0-9]+)x[0-9]+/apps/|icon-([0-9]+)\\.png$" size ${file})
  list(APPEND calc_icons "${CMAKE_MATCH_1}${CMAKE_MATCH_2}:${file}")
endforeach()
list(SORT calc_icons COMPARE NATURAL)
set(CALC_WINDOWS_ICON_SIZES)
set(CALC_WINDOWS_ICON_FILES)
foreach(icon IN LISTS calc_icons)
  string(REGEX MATCH "^([0-9]+):(.*)$" icon ${icon})
  list(APPEND CALC_WINDOWS_ICON_SIZES ${CMAKE_MATCH_1})
  list(APPEND CALC_WINDOWS_ICON_FILES ${CMAKE_MATCH_2})
endforeach()
