#!/usr/bin/env python3
"""Checks the towers through touches (tests/host/flows/tower-flow/tower_flow.txt run by tools/demo.sh)
from its run folder:

    check_tower_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- the gateway read each request of "requests" once (peers.log), with the bytes given there in
  hexadecimal (the ranking 10138, the header alone; the new tower's record 10155 with the byte
  0), as gateway_reads.fixed_once_failures compares them;
- with "entries" (the levels the flow enters, in order), the gateway read 10088 once for each,
  in that order, laid out by tests/peer/request_layouts.py's `cmd`: the level u32 at 6, no sweep,
  count 0 (15 bytes), as gateway_reads.fixed_failures compares them;
- with "offer" (the bonus offer bought, 1 to 3), the gateway read 10157 once, laid out by `cmd`:
  the offer u16 at 6 (8 bytes);
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "peer"))
from flow_check import flow_main  # noqa: E402
from gateway_reads import fixed_failures, fixed_once_failures  # noqa: E402
from request_layouts import cmd  # noqa: E402


def request_failures(run, golden):
    failures = []
    for command, hex_bytes in golden["requests"].items():
        failures += fixed_once_failures(run, int(command), bytes.fromhex(hex_bytes))
    if "entries" in golden:
        failures += fixed_failures(run, 10088, [cmd(10088, 15, (6, "I", level))
                                                for level in golden["entries"]])
    if "offer" in golden:
        failures += fixed_failures(run, 10157, [cmd(10157, 8, (6, "H", golden["offer"]))])
    return failures


def main(argv):
    return flow_main(argv, "check_tower_flow", [request_failures],
                     "the old tower, its ranking, the new tower and its map were played")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
