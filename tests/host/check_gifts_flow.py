#!/usr/bin/env python3
"""Checks the day's gifts (tests/host/data/gifts_flow.txt run by tools/demo.sh) from its run
folder:

    check_gifts_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as check_zone_choice.py reads them;
- the gateway read each request once (peers.log), laid out with tests/peer/request_layouts.py's
  `cmd`: the login gift's claim 10014 (the header alone), the sign-in month 10176 (18 bytes),
  today's collection 10177 (13 bytes: "sign_day" as i32 at 6, the VIP and the general flags 1
  at 11 and 12) and the gift code 10190 (40 bytes: "code_sent" in a zero-filled field at 6);
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "peer"))
import check_zone_choice  # noqa: E402
from request_layouts import cmd  # noqa: E402


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = check_zone_choice.dump_failures(run, golden)
    expected = {
        10014: cmd(10014, 6),
        10176: cmd(10176, 18),
        10177: cmd(10177, 13, (6, "i", golden["sign_day"]), (11, "B", 1), (12, "B", 1)),
        10190: cmd(10190, 40, (6, "32s", golden["code_sent"])),
    }
    for command, data in expected.items():
        failures += check_zone_choice.request_failures(run, command, data)
    failures += check_zone_choice.shot_failures(run, golden["shots"])
    for failure in failures:
        print("check_gifts_flow: " + failure)
    if not failures:
        print("check_gifts_flow: the login gift, today's sign-in and a gift code were claimed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
