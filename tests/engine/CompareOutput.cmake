# Runs PROGRAM and fails unless it prints exactly the text of the file EXPECTED.
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ "${EXPECTED}" expected)
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} (${rc}) printed\n${out}${err}\ninstead of the text of ${EXPECTED}")
endif()
