# A sweep through touches by a player of level 40 (the world's own is 12, below the sweep's
# level 20): the dungeon list's three-star level 1012, the sweep data 10209 and its answer, the
# sweep panel, its many-sweep button (10088 with the sweep flag and the count 5 the tries
# allow), the world's answer of ten sweeps (10203) in the result list, one sweep more; the
# dumps, the requests the gateway read and the pictures checked by check_sweep_flow.py.
host_flow(host_sweep_flow_run host_sweep_flow sweep_flow.txt check_sweep_flow.py
          sweep_flow_golden.json WORLD "--set gateway.user_data.level=40")
