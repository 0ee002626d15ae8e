# The road of the README's first command (demo.txt, demo_main_job at 640x960): the login into
# the main scene, the first section's dungeon level, its battle with a hero moved by touches at
# cell centres at three times the speed, the result and back. road_golden.json's dumps, the
# pictures and the gateway's record (requests laid out by road_expect.py) are checked in the
# demo's folder and in a second run at 640x1136; a third run at 640x960 from the same seed must
# leave the same record as the demo's.
set(road ${CMAKE_CURRENT_LIST_DIR})
add_test(NAME demo_road
  COMMAND ${Python3_EXECUTABLE} -B ${road}/check_road.py
          ${CMAKE_BINARY_DIR}/demo ${road}/road_golden.json ${road}/demo.txt)
set_tests_properties(demo_road PROPERTIES FIXTURES_REQUIRED demo_run TIMEOUT 60)
host_flow(host_road_1136_run host_road_1136 demo.txt check_road.py road_golden.json
          FOLDER road-1136 HOST_OPTIONS "--fast --size 640x1136" CHECK_ARGS ${road}/demo.txt)
host_flow(host_road_again_run host_road_again demo.txt check_road.py road_golden.json
          FOLDER road-again CHECK_ARGS ${road}/demo.txt)
add_test(NAME host_road_same_record
  COMMAND ${Python3_EXECUTABLE} -B ${road}/check_road.py --same
          ${CMAKE_BINARY_DIR}/demo ${CMAKE_CURRENT_BINARY_DIR}/road-again)
set_tests_properties(host_road_same_record PROPERTIES
                     FIXTURES_REQUIRED "demo_run;road-again_run" TIMEOUT 60)
