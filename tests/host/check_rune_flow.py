#!/usr/bin/env python3
"""Checks the rune star-up through the hero screen's rune slot (tests/host/data/rune_flow.txt
run by tools/demo.sh with its own part of the world and player level 24) from its run folder:

    check_rune_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as check_zone_choice.py reads them;
- the gateway read the star-up once (peers.log, "RECV gateway 10193 SIZE HEX": the id, the
  run's own time stamp, the rune that gains stars as a u64, the u16 count and the fed runes'
  ids, a u64 each, from "starup_sent") and sent each command of "gateway_sent" once;
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import json
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_compose_flow  # noqa: E402
import check_zone_choice  # noqa: E402


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = check_zone_choice.dump_failures(run, golden)
    sent = golden["starup_sent"]
    request = struct.pack("<HIQH", 10193, 0, sent["target"], len(sent["fed"])) + b"".join(
        struct.pack("<Q", rune) for rune in sent["fed"])
    failures += check_zone_choice.request_failures(run, 10193, request)
    failures += check_compose_flow.sent_failures(run, golden["gateway_sent"])
    failures += check_zone_choice.shot_failures(run, golden["shots"])
    for failure in failures:
        print("check_rune_flow: " + failure)
    if not failures:
        print("check_rune_flow: the rune was starred up and its success shown")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
