# The main menu's bag button, the bag's rename card chosen after a drag of the list, its option,
# the rename dialog, a typed name and OK: the rename request as the gateway read it, the new
# name in the player bar and the card gone from the bag, checked by check_rename_flow.py.
host_flow(host_rename_flow_run host_rename_flow rename_flow.txt check_rename_flow.py
          rename_flow_golden.json)
