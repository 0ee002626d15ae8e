#!/usr/bin/env python3
"""Checks the arena through the host (tests/host/flows/arena-flow/arena_flow.txt run by tools/demo.sh)
from its run folder:

    check_arena_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- the gateway read the visit once (peers.log): 10197 with the first ranked player's id of
  "visited" as 64 bits, little-endian, and the exchange data request 10166 with 0;
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from flow_check import flow_main  # noqa: E402
from gateway_reads import fixed_once_failures  # noqa: E402


def visit_failures(run, golden):
    return (fixed_once_failures(run, 10197, struct.pack("<HIQ", 10197, 0, golden["visited"])) +
            fixed_once_failures(run, 10166, struct.pack("<HII", 10166, 0, 0) + bytes(9)))


def main(argv):
    return flow_main(argv, "check_arena_flow", [visit_failures],
                     "the hub, the arena's three tabs and a ranked player's visit")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
