# Runs the host and checks that it ends with the expected status and that its standard error
# holds the expected line (and not a text it must never print).
# -D HOST=<program> -D ARGS=<arguments, ';'-separated> -D EXPECT=<regex> -D OUT=<folder for
# the run's files> [-D STATUS=<status>, default 1] [-D ABSENT=<text never printed>]
if(NOT DEFINED STATUS)
  set(STATUS 1)
endif()
file(MAKE_DIRECTORY ${OUT}/writable)
# ARGS come last, so that a --writable of theirs is the one the host takes.
execute_process(COMMAND ${HOST} --fast --out ${OUT} --writable ${OUT}/writable ${ARGS}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors
                TIMEOUT 100)
if(NOT result EQUAL STATUS)
  message(FATAL_ERROR "kesra ended with ${result}, not ${STATUS}:\n${errors}")
endif()
if(NOT errors MATCHES "${EXPECT}")
  message(FATAL_ERROR "kesra's errors lack \"${EXPECT}\":\n${errors}")
endif()
if(DEFINED ABSENT)
  string(FIND "${output}${errors}" "${ABSENT}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "kesra printed \"${ABSENT}\"")
  endif()
endif()
