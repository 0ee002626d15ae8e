# The equipment compose through touches: the hero screen with Brine (5003) selected, its empty
# sixth slot, "ui_equip_new" for the Charm 2206, its compose level, the compose 10135, the
# world's gateway giving the Charm (10039 reason 12) and the screen back on its main view, the
# wear 10100 and its answer 10101; the materials come from this run's own part of the world
# (compose_flow_world.json), so no other run's bag changes. The dumps, the requests the gateway
# read and the pictures checked by check_compose_flow.py.
host_flow(host_compose_flow_run host_compose_flow compose_flow.txt check_compose_flow.py
          compose_flow_golden.json
          WORLD "--part tests/host/flows/compose-flow/compose_flow_world.json")
