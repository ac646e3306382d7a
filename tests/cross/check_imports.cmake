cmake_minimum_required(VERSION 3.25)
# Checks that a Windows program imports only DLLs that every Windows has, so the .exe runs
# when copied alone onto a Windows machine.
# A DLL in ABSENT (a list) must not be imported at all: the program looks it up itself.
#   cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DPROGRAM=file.exe [-DABSENT=a.dll] -P check_imports.cmake
set(system_dlls
    advapi32.dll comctl32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll ole32.dll
    oleaut32.dll shell32.dll user32.dll uxtheme.dll version.dll winmm.dll)

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT imports)
  message(FATAL_ERROR "no import table found in ${PROGRAM}")
endif()
set(foreign)
foreach(line IN LISTS imports)
  string(REPLACE "DLL Name: " "" dll "${line}")
  string(TOLOWER "${dll}" dll)
  if(NOT dll IN_LIST system_dlls OR dll IN_LIST ABSENT)
    list(APPEND foreign ${dll})
  endif()
endforeach()
if(foreign)
  message(FATAL_ERROR "${PROGRAM} imports DLLs that Windows does not ship or that it must look up itself: ${foreign}")
endif()
