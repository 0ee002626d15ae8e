#!/usr/bin/env python3
"""Checks the towers through touches (tests/host/data/tower_flow.txt run by tools/demo.sh)
from its run folder:

    check_tower_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as check_zone_choice.py reads them;
- the gateway read each request of "requests" once (peers.log), with the bytes given there in
  hexadecimal (the ranking 10138, the header alone; the new tower's record 10155 with the byte
  0), as check_zone_choice.request_failures compares them;
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_zone_choice  # noqa: E402


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = check_zone_choice.dump_failures(run, golden)
    for command, hex_bytes in golden["requests"].items():
        failures += check_zone_choice.request_failures(run, int(command), bytes.fromhex(hex_bytes))
    failures += check_zone_choice.shot_failures(run, golden["shots"])
    for failure in failures:
        print("check_tower_flow: " + failure)
    if not failures:
        print("check_tower_flow: the old tower, its ranking, the new tower and its map were played")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
