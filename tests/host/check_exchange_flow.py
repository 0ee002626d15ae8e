#!/usr/bin/env python3
"""Checks the new tower exchange opened after the login (tests/host/data/exchange_flow.txt run
by tools/demo.sh with its own part of the world) from its run folder:

    check_exchange_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as check_zone_choice.py reads them;
- the gateway read the exchange once (peers.log, "RECV gateway 10161 SIZE HEX": the id, the
  run's own time stamp, the offer's key of "exchange_sent" as a u32; 10 bytes);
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
    exchange = struct.pack("<HII", 10161, 0, golden["exchange_sent"]["key"])
    failures += check_zone_choice.request_failures(run, 10161, exchange)
    failures += check_zone_choice.shot_failures(run, golden["shots"])
    for failure in failures:
        print("check_exchange_flow: " + failure)
    if not failures:
        print("check_exchange_flow: the first offer was exchanged")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
