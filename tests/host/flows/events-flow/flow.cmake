# The card-drawing event opened from its row of the activity list (the run's push opens activity
# 7; 10168 answered with the event), its ranking, a free draw and the next one; then the angel
# event from the player bar's shortcut (the run's own pushes hide the two before it,
# events_flow_world.json), a summon through the confirm box, the request a second later and the
# gold popup counting up; the dumps against their golden lines, the gateway's record and the
# pictures checked by check_events_flow.py.
host_flow(host_events_flow_run host_events_flow events_flow.txt check_events_flow.py
          events_flow_golden.json
          WORLD "--part tests/host/flows/events-flow/events_flow_world.json")
