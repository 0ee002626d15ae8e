# A player-versus-player battle through touches to its result and back, on the world's duel
# field (world.d/pvp/pvpbattle.json): at level 25 (this run's setting, the camp war's gate) the
# camp war from the hub (10142), an attack on the rival camp (10144, matched by 10145), the
# battle, the result, the end 10146 and the camp data asked for again, back to the camp war. The
# dumps, the requests the gateway read and the pictures checked by check_pvp_flow.py.
host_flow(host_campwar_battle_flow_run host_campwar_battle_flow campwar_battle_flow.txt
          check_pvp_flow.py campwar_battle_flow_golden.json
          WORLD "--set gateway.user_data.level=25")
