# The artifact roll event: its activity-list row opened by the run's own push
# (prizeroll_flow_world.json), the event entered from that row (massive.ReqNewBoxInfo answered
# with the record), the gold box's try confirmed, the roll run to its end (screenshots at its
# start, middle and stop), the claim as the gateway read it and the gateway's reward box and new
# record, checked by check_prizeroll_flow.py.
host_flow(host_prizeroll_flow_run host_prizeroll_flow prizeroll_flow.txt check_prizeroll_flow.py
          prizeroll_flow_golden.json
          WORLD "--part tests/host/flows/prizeroll-flow/prizeroll_flow_world.json")
