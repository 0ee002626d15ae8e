# The second end-to-end run: a new account (the gateway's user data without a role name, a
# setting of this run only) from the login through the opening, its skip, the tutorial battle
# with its story dialogs and its result (no report), the first exit, the role creation with a
# typed name (10007, answered by the user data), the first exit again and the main scene; the
# dumps, the gateway's record and the pictures checked by check_new_player.py.
host_flow(host_new_player_run host_new_player newplayer.txt check_new_player.py
          newplayer_golden.json WORLD [[--set gateway.user_data.name=""]])
