#!/usr/bin/env python3
"""Checks the day's gifts (tests/host/flows/gifts-flow/gifts_flow.txt run by tools/demo.sh) from its run
folder:

    check_gifts_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- the gateway read each request once (peers.log), laid out with tests/peer/request_layouts.py's
  `cmd`: the login gift's claim 10014 (the header alone), the sign-in month 10176 (18 bytes),
  today's collection 10177 (13 bytes: "sign_day" as i32 at 6, the VIP and the general flags 1
  at 11 and 12) and the gift code 10190 (40 bytes: "code_sent" in a zero-filled field at 6);
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
HOST = os.path.normpath(os.path.join(HERE, "..", ".."))  # tests/host: the shared modules
sys.path.insert(0, HOST)
sys.path.insert(0, os.path.join(HOST, "..", "peer"))
from flow_check import flow_main  # noqa: E402
from gateway_reads import fixed_once_failures  # noqa: E402
from request_layouts import cmd  # noqa: E402


def request_failures(run, golden):
    expected = {
        10014: cmd(10014, 6),
        10176: cmd(10176, 18),
        10177: cmd(10177, 13, (6, "i", golden["sign_day"]), (11, "B", 1), (12, "B", 1)),
        10190: cmd(10190, 40, (6, "32s", golden["code_sent"])),
    }
    failures = []
    for command, data in expected.items():
        failures += fixed_once_failures(run, command, data)
    return failures


def main(argv):
    return flow_main(argv, "check_gifts_flow", [request_failures],
                     "the login gift, today's sign-in and a gift code were claimed")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
