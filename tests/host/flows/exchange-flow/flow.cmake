# The new tower exchange after the login, opened by name until the new tower's button exists:
# the world's offers with this run's tower currency (exchange_flow_world.json), the first row's
# exchange asked in the confirm box's mode 21, its OK sending 10161 with the offer's key, the
# gateway's answer 10204 refreshing the times left, and the back button; the dumps, the request
# the gateway read and the pictures checked by check_exchange_flow.py.
host_flow(host_exchange_flow_run host_exchange_flow exchange_flow.txt check_exchange_flow.py
          exchange_flow_golden.json
          WORLD "--part tests/host/flows/exchange-flow/exchange_flow_world.json")
