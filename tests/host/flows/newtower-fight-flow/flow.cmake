# A stage of the new tower fought after the login (newtower_fight_flow.txt): the new tower's
# point (section 111), "ui_newTower" with the world's run in hard, the map of 112, a short drag
# that brings the fifth stage into the sample layout's narrow view area, its point entering
# level 1139 (10088, answered for that level by world.d/tower/tower-fights-2.json), the battle
# to its result, the stage's end (10090) answered with the run's new record (10156) and
# "ui_newTowerSection" shown again with it; then the waiting bonus point entered (10088 for
# 1140, answered by newtower_fight_flow_world.json with the bonus choice's record), the choice
# over the map, an offer the stars do not pay refused, the third bought (10157 with 3) and the
# world's next record refreshing the map's side panel; checked by check_tower_flow.py.
host_flow(host_newtower_fight_flow_run host_newtower_fight_flow newtower_fight_flow.txt
          check_tower_flow.py newtower_fight_flow_golden.json
          WORLD "--part tests/host/flows/newtower-fight-flow/newtower_fight_flow_world.json")
