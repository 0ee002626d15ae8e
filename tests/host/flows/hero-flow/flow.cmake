# The main menu's hero button and the hero screens through touches: a swipe through the
# portraits, hero select in its line-up mode, a hero taken out of the line-up (10032, echoed by
# the world's gateway), back on the hero screen, the detail and the compendium; the dumps
# against their golden lines, the gateway's record and the pictures checked by
# check_hero_flow.py.
host_flow(host_hero_flow_run host_hero_flow hero_flow.txt check_hero_flow.py hero_flow_golden.json)
