# The event shops through the host, the server's clock at 12:30 (a meal window) and the run's
# bag with sunshine tokens and refresh stones (event_shops_flow_world.json): the sunshine shop
# from its world-map point, its list, a stone refresh and a purchase through the confirm box,
# the bun shop's first bun opened and the world's amount opening the good bun, the meal eaten;
# the dumps, the requests' bytes as the gateway read them and the pictures checked by
# check_event_shops_flow.py.
host_flow(host_event_shops_flow_run host_event_shops_flow event_shops_flow.txt
          check_event_shops_flow.py event_shops_flow_golden.json
          WORLD "--part tests/host/flows/event-shops-flow/event_shops_flow_world.json --set server_time=1798461000")
