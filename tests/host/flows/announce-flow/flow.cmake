# The login of a player at the web announcement's level into the main scene, the web
# announcement over it (its back and close buttons), the announcement board by name, the player
# bar's settings panel with the sound switched twice and its announcement entry; the dumps
# against their golden lines, the login's announcement check in the gateway's record and the
# pictures checked by check_announce_flow.py.
host_flow(host_announce_flow_run host_announce_flow announce_flow.txt check_announce_flow.py
          announce_flow_golden.json WORLD "--set gateway.user_data.level=90")
