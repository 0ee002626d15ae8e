# Runs the host for a few frames from an empty folder without --writable and checks that it
# wrote nothing there, and that its settings went to writable/ beside the program instead.
# -D HOST=<program> -D OUT=<the empty folder to start from>
get_filename_component(program_dir ${HOST} DIRECTORY)
set(settings ${program_dir}/writable/stored_settings.txt)
file(REMOVE_RECURSE ${OUT})
file(REMOVE ${settings})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${HOST} --fast --frames 30 WORKING_DIRECTORY ${OUT}
                RESULT_VARIABLE result TIMEOUT 100)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "kesra ended with ${result}")
endif()
file(GLOB written RELATIVE ${OUT} ${OUT}/*)
if(written)
  message(FATAL_ERROR "kesra wrote into the folder it was started from: ${written}")
endif()
if(NOT EXISTS ${settings})
  message(FATAL_ERROR "no ${settings}")
endif()
