# Feeds calc-replay bytes from outside ASCII, each alone on a line after a key:
# each must be refused as an unknown key (exit status 2) and reported as \xHH,
# never read as a key nor crash the tool. A few bytes, not all: each is a replay,
# and under Wine a slow one. The lowest, the highest, and 0xB1, which is "1" with
# its top bit set.
#   cmake -DREPLAY=... -DWORK=folder [-DEMULATOR=program] -P check_unknown_bytes.cmake
file(MAKE_DIRECTORY ${WORK})
foreach(code 128 177 255)
  string(ASCII ${code} byte)
  math(EXPR hex "${code}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING ${hex} 2 2 hex)
  string(TOUPPER ${hex} hex)
  file(WRITE ${WORK}/byte.keys "1\n${byte}\n")
  execute_process(COMMAND ${EMULATOR} ${REPLAY} INPUT_FILE ${WORK}/byte.keys
                  OUTPUT_QUIET ERROR_VARIABLE error RESULT_VARIABLE status)
  if(NOT status STREQUAL "2" OR NOT error STREQUAL "calc-replay: line 2: unknown key \"\\x${hex}\"\n")
    message(FATAL_ERROR "the byte 0x${hex}: exit status ${status}, standard error:\n${error}")
  endif()
endforeach()
