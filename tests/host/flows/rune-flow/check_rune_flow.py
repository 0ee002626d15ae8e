#!/usr/bin/env python3
"""Checks the rune star-up through the hero screen's rune slot (tests/host/flows/rune-flow/rune_flow.txt
run by tools/demo.sh with its own part of the world and player level 24) from its run folder:

    check_rune_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- the gateway read the star-up once (peers.log, "RECV gateway 10193 SIZE HEX": the id, the
  run's own time stamp, the rune that gains stars as a u64, the u16 count and the fed runes'
  ids, a u64 each, from "starup_sent") and sent each command of "gateway_sent" once;
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from flow_check import flow_main  # noqa: E402
from gateway_reads import fixed_once_failures, sent_once_failures  # noqa: E402


def starup_failures(run, golden):
    sent = golden["starup_sent"]
    request = struct.pack("<HIQH", 10193, 0, sent["target"], len(sent["fed"])) + b"".join(
        struct.pack("<Q", rune) for rune in sent["fed"])
    return (fixed_once_failures(run, 10193, request) +
            sent_once_failures(run, golden["gateway_sent"]))


def main(argv):
    return flow_main(argv, "check_rune_flow", [starup_failures],
                     "the rune was starred up and its success shown")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
