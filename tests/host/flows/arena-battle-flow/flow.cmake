# A player-versus-player battle through touches to its result and back, on the world's duel
# field (quest 10000, world.d/pvp/pvpbattle.json, which the player's level 12 takes): an arena
# challenge (10163) of the robot Sentinel, the gateway's confirmation, the battle, the result
# and its report 10165, back to the arena. The dumps, the requests the gateway read and the
# pictures checked by check_pvp_flow.py (which the other battle flows share).
host_flow(host_arena_battle_flow_run host_arena_battle_flow arena_battle_flow.txt
          check_pvp_flow.py arena_battle_flow_golden.json)
