# Runs tools/demo.sh with a script in a run folder that an earlier run left its servers' lines
# in (peers.out naming a login port no server listens on) and checks that the run reads the
# ports of its own servers: the login reaches the gateway's user data.
# -D DEMO=<tools/demo.sh> -D BUILD=<build folder> -D RUN=<run folder> -D SCRIPT=<file>
file(MAKE_DIRECTORY ${RUN}/http)
file(WRITE ${RUN}/peers.out "LOGIN_PORT 1\nGATEWAY_PORT 1\n")
file(WRITE ${RUN}/http/httpd.out "PORT 1\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env KESRA_BUILD_DIR=${BUILD} KESRA_DEMO_DIR=${RUN}
                        ${DEMO} ${SCRIPT}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 280)
if(output MATCHES "login port 1\\)")
  message(FATAL_ERROR "the run read the login port of the earlier run's lines:\n${output}")
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tools/demo.sh ended with ${status}:\n${output}")
endif()
