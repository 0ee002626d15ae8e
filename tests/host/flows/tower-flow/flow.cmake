# The towers through touches after the login: the world map's point of the old tower
# (world.d/tower/tower-a.json, section 110), "ui_tower" on its first floor, two swipes to the
# third, the rank button (10138) and "ui_tower_rank" filled by the world's answer, back to the
# tower; the new tower's point (section 111): its record asked (10155) and "ui_newTower" with
# the world's run in hard, the hard entry, "ui_newTowerSection" with its bonus panel, back; the
# dumps, the requests the gateway read and the pictures checked by check_tower_flow.py.
host_flow(host_tower_flow_run host_tower_flow tower_flow.txt check_tower_flow.py
          tower_flow_golden.json)
