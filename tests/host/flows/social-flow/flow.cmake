# The players' messages through touches after the login: the player bar's mail button, the
# system box, the world's system mail taken through its action popup (10065 operation 2,
# answered by 10066) and a second take refused; the main menu's social hub, its friends entry
# and the friends screen the friend list opens, a strength gift, collect-all, a search for "Zed"
# the gateway answers; the player bar's chat, a line typed and sent on channel 27 (this run's
# part of the world, social_flow_world.json, has the gateway pass the player's own line back, as
# it passes every line to the channel) and a sender's name touched in the rich text; last, the
# mail list again and the revenge of Mira's robbing report (10065 operation 5, answered in this
# run's part with her line-up) fought on the world's duel field to its result and its end
# (10115); the dumps, the requests the gateway read (fixed layouts by
# tests/peer/request_layouts.py, carriers decoded by protoc) and the pictures checked by
# check_social_flow.py.
host_flow(host_social_flow_run host_social_flow social_flow.txt check_social_flow.py
          social_flow_golden.json
          WORLD "--part tests/host/flows/social-flow/social_flow_world.json")
