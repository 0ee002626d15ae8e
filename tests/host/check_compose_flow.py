#!/usr/bin/env python3
"""Checks the equipment compose through the hero screen's empty slot (tests/host/data/
compose_flow.txt run by tools/demo.sh with its own part of the world) from its run folder:

    check_compose_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as check_zone_choice.py reads them;
- the gateway read the compose once (peers.log, "RECV gateway 10135 SIZE HEX": the id, the
  run's own time stamp, the equipment's base id of "compose_sent" as a u32) and the wear once
  (10100: the hero, the item's base id as a u32, four zero bytes, the slot as a u16, from
  "wear_sent"), and sent each command of "gateway_sent" once (its "SEND gateway ID" lines);
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import json
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_zone_choice  # noqa: E402


def sent_failures(run, commands):
    with open(os.path.join(run, "peers.log"), encoding="utf-8", errors="replace") as f:
        lines = f.readlines()
    failures = []
    for command in commands:
        count = sum(1 for line in lines if line.startswith("SEND gateway %d " % command))
        if count != 1:
            failures.append("the gateway sent %d %d times, not once" % (command, count))
    return failures


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = check_zone_choice.dump_failures(run, golden)
    compose = struct.pack("<HII", 10135, 0, golden["compose_sent"]["item"])
    failures += check_zone_choice.request_failures(run, 10135, compose)
    wear = golden["wear_sent"]
    failures += check_zone_choice.request_failures(
        run, 10100, struct.pack("<HIQIIH", 10100, 0, wear["hero"], wear["item"], 0, wear["slot"]))
    failures += sent_failures(run, golden["gateway_sent"])
    failures += check_zone_choice.shot_failures(run, golden["shots"])
    for failure in failures:
        print("check_compose_flow: " + failure)
    if not failures:
        print("check_compose_flow: the Charm was composed and put on")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
