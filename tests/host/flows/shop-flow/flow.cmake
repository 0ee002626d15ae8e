# The shop through touches after the login (shop_flow.txt; the run's part of the world,
# shop_flow_world.json, with the clock frozen and 5000 gold): the main menu's shop button, the
# hub's goods tile, the goods list moved under its view to Iron Ore's price button, three bought
# in "ui_batch_shop" (10105) and the world's reward box; the hub again, its summon tile, a
# single gold summon asked in the confirm box (10103) and revealed in "ui_newitem", a ten-fold
# one dealt in "ui_itemTenthReward"; the bag's Lucky Box used (10107), its box reveal and
# "ui_hero" after it; the dumps, the requests and the world's answers as the gateway read and
# sent them and the pictures checked by check_shop_flow.py.
host_flow(host_shop_flow_run host_shop_flow shop_flow.txt check_shop_flow.py shop_flow_golden.json
          WORLD "--part tests/host/flows/shop-flow/shop_flow_world.json --set server_time=1798500000 --set server_time_frozen=true --set gateway.user_data.gold=5000")
