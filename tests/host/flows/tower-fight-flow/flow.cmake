# The old tower's third floor fought after the login (tower_fight_flow.txt): "ui_tower" from the
# world map's point of section 110, two swipes to floor 1103, its fight button's entry 10088
# answered for that floor (world.d/tower/tower-fights.json), the battle on the map road_td to
# its result, the result's touch reporting the floor's end (10090) and the gateway's 10091
# refreshing "ui_tower" with the floor passed, the first clear's box opened and closed, and
# "ui_tower" opened again from its point; the dumps, the requests the gateway read and the
# pictures checked by check_tower_flow.py.
host_flow(host_tower_fight_flow_run host_tower_fight_flow tower_fight_flow.txt check_tower_flow.py
          tower_fight_flow_golden.json)
