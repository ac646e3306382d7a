# Replays the keys of every trace case through calc-replay and checks its output
# against the traces: trace-keys writes the keys, calc-replay replays them, and
# calc_replay_trace_test runs each case on the JSON lines.
#   cmake -DTRACE_KEYS=... -DREPLAY=... -DTEST=... -DTRACES=folder -DWORK=folder
#         [-DEMULATOR=program] -P check_trace_replay.cmake
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${EMULATOR} ${TRACE_KEYS} ${TRACES} OUTPUT_FILE ${WORK}/traces.keys
                ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "trace-keys: exit status ${status}\n${error}")
endif()
execute_process(COMMAND ${EMULATOR} ${REPLAY} INPUT_FILE ${WORK}/traces.keys OUTPUT_FILE ${WORK}/traces.jsonl
                ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "calc-replay: exit status ${status}\n${error}")
endif()
execute_process(COMMAND ${EMULATOR} ${TEST} ${TRACES} ${WORK}/traces.jsonl
                OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "the traces do not hold on calc-replay's output (${WORK}/traces.jsonl):\n${output}${error}")
endif()
