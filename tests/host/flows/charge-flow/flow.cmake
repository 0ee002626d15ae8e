# The recharge through touches: the player bar's charge button, the recharge screen, the first
# pack's pay view (logged by the desktop Android side), the VIP screen and its level-1 reward
# claimed (10129); the dumps, the pay views, the claim's bytes and the pictures checked by
# check_charge_flow.py.
host_flow(host_charge_flow_run host_charge_flow charge_flow.txt check_charge_flow.py
          charge_flow_golden.json)
