#!/usr/bin/env python3
"""Checks the hero level-up through the card option screen (tests/host/data/
hero_levelup_flow.txt run by tools/demo.sh) from its run folder:

    check_hero_levelup_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as check_zone_choice.py reads them;
- the gateway read the level-up request once (peers.log, "RECV gateway 10070 SIZE HEX"): the
  id, the run's own time stamp, the hero of "levelup_sent", then the u16 count and the fed
  card ids of "levelup_sent", 8 bytes each, little-endian (then only the batch's zero pad:
  check_zone_choice.request_failures);
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import json
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_zone_choice  # noqa: E402


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = check_zone_choice.dump_failures(run, golden)
    hero, cards = golden["levelup_sent"]["hero"], golden["levelup_sent"]["cards"]
    expected = struct.pack("<HIQH", 10070, 0, hero, len(cards)) + b"".join(
        struct.pack("<Q", i) for i in cards)
    failures += check_zone_choice.request_failures(run, 10070, expected)
    failures += check_zone_choice.shot_failures(run, golden["shots"])
    for failure in failures:
        print("check_hero_levelup_flow: " + failure)
    if not failures:
        print("check_hero_levelup_flow: the hero was levelled up through the card option screen")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
