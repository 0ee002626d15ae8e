# The login continued into the main scene: the world map with the sections the gateway answered,
# a tap on the first section's point (its dungeon list shown by name), two drags of the map
# across two tiles; the dumps against their golden lines, the log and the last picture checked
# by check_main_scene.py.
host_flow(host_main_scene_run host_main_scene main_scene.txt check_main_scene.py
          main_scene_golden.txt)
