# A player who has never charged (the run's own push, benefit_flow_world.json): the player bar's
# first-charge button, the recharge benefit screen and its way to the recharge screen.
host_flow(host_benefit_flow_run host_benefit_flow benefit_flow.txt check_charge_flow.py
          benefit_flow_golden.json
          WORLD "--part tests/host/flows/benefit-flow/benefit_flow_world.json")
