#!/usr/bin/env python3
"""Checks the arena through the host (tests/host/data/arena_flow.txt run by tools/demo.sh)
from its run folder:

    check_arena_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as check_zone_choice.py reads them;
- the gateway read the visit once (peers.log): 10197 with the first ranked player's id of
  "visited" as 64 bits, little-endian, and the exchange data request 10166 with 0;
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
    failures += check_zone_choice.request_failures(
        run, 10197, struct.pack("<HIQ", 10197, 0, golden["visited"]))
    failures += check_zone_choice.request_failures(run, 10166, struct.pack("<HII", 10166, 0, 0)
                                                   + bytes(9))
    failures += check_zone_choice.shot_failures(run, golden["shots"])
    for failure in failures:
        print("check_arena_flow: " + failure)
    if not failures:
        print("check_arena_flow: the hub, the arena's three tabs and a ranked player's visit")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
