#!/usr/bin/env python3
"""Checks the world boss through touches (tests/host/flows/boss-fight-flow/boss_fight_flow.txt run by
tools/demo.sh) from its run folder:

    check_boss_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- the gateway read each carrier of "carriers" exactly once (peers.log as gateway_reads.py
  reads its carriers), with the message body given there in hexadecimal, laid out as
  tests/screens/charge/rebate_requests.py's carrier, in the golden's order and all before the
  fight's entry;
- the gateway read the fight's entry 10088 and its end 10090 once each, laid out here by
  tests/peer/request_layouts.py's `cmd` from the golden's "level" and "stars" (10088: the level
  u32 at 6, no sweep, count 0; 10090: the level u32 at 6, the won flag u8 at 10 (stars not 0),
  the result flag u8 at 11 (0 for the boss's battle), the stars u32 at 12, no bonus at 16), as
  gateway_reads.fixed_once_failures compares them;
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
HOST = os.path.normpath(os.path.join(HERE, "..", ".."))  # tests/host: the shared modules
sys.path.insert(0, HOST)
sys.path.insert(0, os.path.join(HOST, "..", "peer"))
sys.path.insert(0, os.path.join(HOST, "..", "screens", "charge"))
from flow_check import flow_main  # noqa: E402
from gateway_reads import (carriers, fixed_once_failures, fixed_reads,  # noqa: E402
                           read_once_failures)
from rebate_requests import carried  # noqa: E402
from request_layouts import cmd  # noqa: E402


def carrier_failures(run, golden):
    failures = []
    seen = carriers(run)
    lines = []
    for name, body in golden["carriers"]:
        failures += read_once_failures(seen, name, carried(name, bytes.fromhex(body)))
        read = [entry for entry in seen if entry[2] == name]
        if len(read) == 1:
            lines.append(read[0][0])
    if not failures and lines != sorted(lines):
        failures.append("the gateway read the carriers out of the order %r"
                        % [name for name, _ in golden["carriers"]])
    entry = [n for n, _ in fixed_reads(run, 10088, numbered=True)]
    if lines and entry and max(lines) > entry[0]:
        failures.append("a boss carrier came after the fight's entry")
    return failures


def fight_failures(run, golden):
    level, stars = golden["level"], golden["stars"]
    enter = cmd(10088, 15, (6, "I", level))
    end = cmd(10090, 17, (6, "I", level), (10, "B", 1 if stars else 0), (12, "I", stars))
    return fixed_once_failures(run, 10088, enter) + fixed_once_failures(run, 10090, end)


def main(argv):
    return flow_main(argv, "check_boss_flow", [carrier_failures, fight_failures],
                     "the world boss was opened, energy bought and the boss fought")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
