# The phone-credit rebate event through touches: the player bar's shortcut of the event's daily
# task (opened by the run's own pushes, rebate_flow_world.json), the event page, the first
# tier's second day, its phone-credit form, a typed number and OK; the dumps, the two requests'
# bytes as the gateway read them and the pictures checked by check_rebate_flow.py.
host_flow(host_rebate_flow_run host_rebate_flow rebate_flow.txt check_rebate_flow.py
          rebate_flow_golden.json
          WORLD "--part tests/host/flows/rebate-flow/rebate_flow_world.json")
