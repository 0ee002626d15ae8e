# The guild through touches after the login: the guild entrance (shown by name until the social
# hub exists), the home map, the barracks from its camp with the world's line-up
# (world.d/guild/guildrob.json), the candidates for the empty slot 3 and the Archer standing in
# slot 5 swapped into it through the confirm box (corps.ReqSetFightList), the ranking list, the
# Bears' robbery (shown by name with their id: the sample layout puts the list's button out of
# reach), its rob button, the gateway's acceptance, the fight won without a battle (the Bears
# have no defenders, result 3), the reward on the battle result and its touch back to the
# ranking list; the dumps, the guild requests the gateway read (decoded by protoc) and the
# pictures checked by check_guild_flow.py.
host_flow(host_guild_flow_run host_guild_flow guild_flow.txt check_guild_flow.py
          guild_flow_golden.json)
