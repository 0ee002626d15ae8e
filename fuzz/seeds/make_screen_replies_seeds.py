#!/usr/bin/env python3
"""Writes the seeds of fuzz/screen_replies.cpp from a fixture world written by
tests/world/make_world.py:

    make_screen_replies_seeds.py WORLD_FOLDER OUT_FOLDER

Each seed is a sequence of records of fuzz/replies.h (a kind byte, a 16-bit little-endian
length, the command as received): the commands that one of the world's gateway replies sends
(a rule's or a push's "send" actions), fixed layouts and carriers 10001 alike, built by the
loopback peers' own command builder (tests/peer/kesrapeer). Echo actions (the request sent
back) are left out: they depend on a request. One seed more, "login", holds the world's user
data 10009 followed by its pushes after the login (the main scene and what the login
brings); the others go without it, so that an input does not build the main scene again.
"""
import json
import os
import struct
import sys
import types

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(SOURCE, "tests", "peer"))

from kesrapeer import commands  # noqa: E402
from kesrapeer.record import Clock  # noqa: E402
from kesrapeer.role import Role  # noqa: E402

# The record kind of a command as received (below 128, see fuzz/replies.h).
AS_RECEIVED = 1
SERVER_TIME = 1700000000


def record(command):
    return struct.pack("<BH", AS_RECEIVED, len(command)) + command


def sent_items(actions):
    for action in actions:
        if "send" in action:
            items = action["send"]
            yield from items if isinstance(items, list) else [items]


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    world, out = argv[1], argv[2]
    with open(os.path.join(world, "scenario.json"), encoding="utf-8") as f:
        scenario = json.load(f)
    gateway = scenario["gateway"]
    server_time = scenario.get("server_time") or SERVER_TIME
    # The peers' own builder of the commands a scenario names, on the world's clock.
    role = types.SimpleNamespace(peer=types.SimpleNamespace(
        clock=Clock(server_time, frozen=True), scenario=scenario))
    login = record(commands.user_data(server_time, gateway.get("user_data", {})))
    seeds = {}
    for kind in ("rules", "pushes"):
        for number, entry in enumerate(gateway.get(kind, [])):
            data = b""
            for item in sent_items(entry.get("actions", [])):
                try:
                    command, _ = Role.build(role, None, item)
                except (KeyError, ValueError):
                    continue
                if len(command) <= 0xFFFF:
                    data += record(command)
            if data:
                seeds["%s-%03d-%s" % (kind, number, entry.get("on", entry.get("after", "")))] = data
            if kind == "pushes" and entry.get("after", "login") == "login":
                login += data
    seeds["login"] = login
    os.makedirs(out, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(out, name.replace("/", "_").replace(".", "_")), "wb") as f:
            f.write(data)
    print("make_screen_replies_seeds: %d seeds in %s" % (len(seeds), out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
