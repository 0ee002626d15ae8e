# The activity list through touches: the player bar's activity button (the run's own push,
# tasks_flow_world.json, opens the spending rewards), a finished task collected (10196) and gone
# from the list, the spending rewards' row, its event screen and the first threshold's reward
# claimed; the dumps, the requests' bytes as the gateway read them and the pictures checked by
# check_tasks_flow.py.
host_flow(host_tasks_flow_run host_tasks_flow tasks_flow.txt check_tasks_flow.py
          tasks_flow_golden.json WORLD "--part tests/host/flows/tasks-flow/tasks_flow_world.json")
