# A hero level-up through touches: the hero screen's level-up entry, the card option screen in
# its hero level-up mode, its automatic pick, OK and the request 10070, the world's gateway
# answering with the fed cards removed and the hero raised, back on the hero screen; the dumps
# against their golden lines, the gateway's record and the pictures checked by
# check_hero_levelup_flow.py.
host_flow(host_hero_levelup_flow_run host_hero_levelup_flow hero_levelup_flow.txt
          check_hero_levelup_flow.py hero_levelup_flow_golden.json)
