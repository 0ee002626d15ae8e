# Runs the host and checks that it ends with status 1 and that its standard error holds the
# expected line. -D HOST=<program> -D ARGS=<arguments, ';'-separated> -D EXPECT=<regex>
# -D OUT=<folder for the run's files>
file(MAKE_DIRECTORY ${OUT}/writable)
execute_process(COMMAND ${HOST} --fast ${ARGS} --out ${OUT} --writable ${OUT}/writable
                RESULT_VARIABLE result ERROR_VARIABLE errors TIMEOUT 100)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "kesra ended with ${result}, not 1:\n${errors}")
endif()
if(NOT errors MATCHES "${EXPECT}")
  message(FATAL_ERROR "kesra's errors lack \"${EXPECT}\":\n${errors}")
endif()
