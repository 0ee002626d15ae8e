# A player-versus-player battle through touches to its result and back, on the world's duel
# field (quest 10000, world.d/pvp/pvpbattle.json): a robbing of Raven (10126, confirmed by
# 10127), the battle, the plunder on the result and the end 10115, back to the robbing screen.
# The dumps, the requests the gateway read and the pictures checked by check_pvp_flow.py.
host_flow(host_rob_battle_flow_run host_rob_battle_flow rob_battle_flow.txt check_pvp_flow.py
          rob_battle_flow_golden.json)
