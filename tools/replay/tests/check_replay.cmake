# Runs calc-replay on one input file and checks its exit status, its standard output
# against an expected file or a pattern, and its standard error against a pattern.
#   cmake -DREPLAY=... -DINPUT=... -DSTATUS=0 [-DARGS=a;b] [-DEXPECTED=file -DACTUAL=file]
#         [-DOUTPUT_PATTERN=regex] [-DERROR_PATTERN=regex] [-DEMULATOR=program] -P check_replay.cmake
# EMULATOR runs a cross-compiled REPLAY (Wine for the Windows build).
# A differing output is kept in ACTUAL, to compare with the expected file.
execute_process(COMMAND ${EMULATOR} ${REPLAY} ${ARGS} INPUT_FILE ${INPUT}
                OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}; standard error:\n${error}")
endif()
if(DEFINED EXPECTED)
  file(READ ${EXPECTED} expected)
  if(NOT output STREQUAL expected)
    file(WRITE ${ACTUAL} "${output}")
    message(FATAL_ERROR "the output differs from ${EXPECTED}; it is in ${ACTUAL}")
  endif()
endif()
if(DEFINED OUTPUT_PATTERN AND NOT output MATCHES "${OUTPUT_PATTERN}")
  message(FATAL_ERROR "standard output does not match \"${OUTPUT_PATTERN}\":\n${output}")
endif()
if(DEFINED ERROR_PATTERN AND NOT error MATCHES "${ERROR_PATTERN}")
  message(FATAL_ERROR "standard error does not match \"${ERROR_PATTERN}\":\n${error}")
endif()
