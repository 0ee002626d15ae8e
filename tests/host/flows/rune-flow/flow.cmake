# A rune star-up through touches at player level 24 (this run's setting): the hero screen's rune
# mode, the filled first slot ("ui_fuwen", Talon's Rune of Storm from this run's part of the
# world, rune_flow_world.json, with two free runes), its star-up button ("ui_fuwenstarup"), the
# weakest free rune fed, the star-up 10193, the world's gateway answering 10194,
# "ui_fuwenStarSucess" flying its four stat rows in (a touch meanwhile does nothing) and a touch
# after them back to the hero screen; the dumps, the request the gateway read and the pictures
# checked by check_rune_flow.py.
host_flow(host_rune_flow_run host_rune_flow rune_flow.txt check_rune_flow.py rune_flow_golden.json
          WORLD "--part tests/host/flows/rune-flow/rune_flow_world.json --set gateway.user_data.level=24")
