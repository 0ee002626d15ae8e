# The quality upgrade through touches: the hero screen's upgrade entry, "ui_upgrade" with the
# material paid, the request 10110 and the gateway's confirmation, the result's three phases, a
# touch that closes it, back to the hero screen; the dumps, the request the gateway read and the
# pictures checked by check_upgrade_flow.py.
host_flow(host_upgrade_flow_run host_upgrade_flow upgrade_flow.txt check_upgrade_flow.py
          upgrade_flow_golden.json)
