# The zone list opened from the login screen and a zone chosen; its dumps against their goldens
# and the chosen zone stored.
host_flow(host_zone_choice host_zone_choice_goldens zone_choice.txt check_zone_choice.py
          zone_choice_golden.json)
