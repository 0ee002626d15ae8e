# Runs the host with a script and checks that the screenshot it asked for is a PNG file.
# -D HOST=<program> -D SCRIPT=<file> -D OUT=<folder> -D SHOT=<name>
file(REMOVE ${OUT}/${SHOT})
file(MAKE_DIRECTORY ${OUT}/writable)
execute_process(COMMAND ${HOST} --fast --script ${SCRIPT} --out ${OUT} --writable ${OUT}/writable
                RESULT_VARIABLE result TIMEOUT 100)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "kesra ended with ${result}")
endif()
if(NOT EXISTS ${OUT}/${SHOT})
  message(FATAL_ERROR "no screenshot ${OUT}/${SHOT}")
endif()
file(READ ${OUT}/${SHOT} signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${SHOT} is not a PNG file (${signature})")
endif()
