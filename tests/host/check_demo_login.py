#!/usr/bin/env python3
"""Checks the README's first command's login through the login screen, from its run folder
(tools/demo.sh, default <build>/demo) against the fixture world it played:

    check_demo_login.py RUN_FOLDER [WORLD_JSON]

- the login screen's dump (shots/ui_login.txt) shows the world's account, the zone the screen
  chose (the world's first zone of the installation's zone list) and "v: " with the display
  version;
- the peers' record shows the account login on the login server carrying the account id, the
  gateway's login and the user data it sent;
- the platform token reaches no line of the host's log;
- the login went on into the main scene (shots/main_scene.txt): the player bar with the
  world's player (name, level) and the VIP of the pushed charge record, and the world map with
  the world's first section, and both of its pictures were written.
"""
import json
import os
import sys

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def main(argv):
    run = argv[1]
    world_path = argv[2] if len(argv) > 2 else os.path.join(SOURCE, "tests/world/world.json")
    with open(world_path, encoding="utf-8") as f:
        world = json.load(f)
    account = world["account"]
    installation = world["installation"]
    zone = next(z for z in world["zones"] if z.get("v_limit") == installation["zone_limit"])
    failures = []

    with open(os.path.join(run, "shots", "ui_login.txt"), encoding="utf-8") as f:
        dump = f.read().splitlines()
    for line in ("ui_login/mc_name/txt_id\t" + account["name"],
                 "ui_login/mc_zone/txt_area\t" + zone["name"],
                 "ui_login/txt_copyright\tv: " + installation["show_version"]):
        if line not in dump:
            failures.append("the login screen's dump lacks %r" % line)

    with open(os.path.join(run, "peers.log"), encoding="utf-8") as f:
        records = [line.split() for line in f]
    logins = [r for r in records if r[:3] == ["RECV", "login", "104/2"]]
    if not any(account["accid"].encode().hex() in r[4] for r in logins):
        failures.append("no account login 104/2 carrying the account id %r" % account["accid"])
    if not any(r[:3] == ["RECV", "gateway", "10006"] for r in records):
        failures.append("the gateway never got the login command 10006")
    if not any(r[:3] == ["SEND", "gateway", "10009"] for r in records):
        failures.append("the gateway never sent the user data 10009")

    with open(os.path.join(run, "shots", "main_scene.txt"), encoding="utf-8") as f:
        main_scene = f.read().splitlines()
    player = world["user_data"]
    section = world["tables"]["questSectionConfig"][0]
    for line in ("ui_playerInfo/txt_name\t" + player["name"],
                 "ui_playerInfo/txt_level\t%d" % player["level"],
                 "ui_playerInfo/mc_vip/txt_vip\tVIP2",
                 "ui_mainUI/%s/txt_sectionname\t%s" % (section["mapPointName"], section["name"])):
        if line not in main_scene:
            failures.append("the main scene's dump lacks %r" % line)
    for picture in ("main_scene.png", "main_map.png"):
        if not os.path.isfile(os.path.join(run, "shots", picture)):
            failures.append("no picture %s of the main scene" % picture)

    with open(os.path.join(run, "host.log"), encoding="utf-8", errors="replace") as f:
        if account["token"] in f.read():
            failures.append("the platform token stands in the host's log")

    for failure in failures:
        print("check_demo_login: " + failure)
    if not failures:
        print("check_demo_login: the demo logged in through the login screen as %s and reached "
              "the main scene" % account["name"])
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
