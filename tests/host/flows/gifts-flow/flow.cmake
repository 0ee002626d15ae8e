# The day's gifts after the login: the login gift opened by name and claimed (10014), the
# sign-in calendar drawn from the world's month (10176) and today's both parts collected by a
# tap on its VIP mark (10177, echoed), a gift code typed with dashes and sent without them
# (10190); the dumps, the four requests as the gateway read them and the pictures checked by
# check_gifts_flow.py.
host_flow(host_gifts_flow_run host_gifts_flow gifts_flow.txt check_gifts_flow.py
          gifts_flow_golden.json)
