# The arena through touches: the main menu's PvP button, the hub at level 12, its arena entry
# (10162 with 1), "ui_athletics" with the world's three opponents, the ranking tab (10162 with
# 3) and the first row's visit (10197, answered by 10198), the exchange tab (10166 with 0,
# answered by the points) and back to the opponents; the dumps, the requests the gateway read
# and the pictures checked by check_arena_flow.py.
host_flow(host_arena_flow_run host_arena_flow arena_flow.txt check_arena_flow.py
          arena_flow_golden.json)
