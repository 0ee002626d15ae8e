# A player-versus-player battle through touches to its result and back, on the world's duel
# field (quest 10000, world.d/pvp/pvpbattle.json): the robbery of the Wolves, a guild with
# defenders (corps.ReqFightCorp), the battle, corps.ReqSendFightResult with its stars, the
# gateway's reward on the result and back to the guild list. The dumps, the requests the gateway
# read and the pictures checked by check_pvp_flow.py.
host_flow(host_guild_battle_flow_run host_guild_battle_flow guild_battle_flow.txt
          check_pvp_flow.py guild_battle_flow_golden.json)
