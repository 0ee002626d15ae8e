# The world boss through touches after the login (boss_fight_flow.txt): the world map's point of
# section 140 (kind 12, world.d/events/boss-fight.json) asks for the boss and the world's answer
# opens "ui_corporate_boss" with 5 energy; the fight button begins a purchase (this run's player
# has never charged: VIP 0, boss_fight_flow_world.json), the confirm box's mode 33 at 80 gold,
# its OK sending boss.ReqSpeedUpOrBuy, the world's 60 energy; the fight entered on the boss's
# map 42001 (10088), the close-combat battle of type 10 to its result, the result's touch
# reporting the end (10090) and "ui_corporate_boss" again, refreshed by the world's answer; the
# dumps, the requests the gateway read and the pictures checked by check_boss_flow.py.
host_flow(host_boss_fight_flow_run host_boss_fight_flow boss_fight_flow.txt check_boss_flow.py
          boss_fight_flow_golden.json
          WORLD "--part tests/host/flows/boss-fight-flow/boss_fight_flow_world.json")
