#!/usr/bin/env python3
"""Checks the hero level-up through the card option screen (tests/host/flows/
hero-levelup-flow/hero_levelup_flow.txt run by tools/demo.sh) from its run folder:

    check_hero_levelup_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- the gateway read the level-up request once (peers.log, "RECV gateway 10070 SIZE HEX"): the
  id, the run's own time stamp, the hero of "levelup_sent", then the u16 count and the fed
  card ids of "levelup_sent", 8 bytes each, little-endian (then only the batch's zero pad:
  gateway_reads.fixed_once_failures);
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from flow_check import flow_main  # noqa: E402
from gateway_reads import fixed_once_failures  # noqa: E402


def levelup_failures(run, golden):
    hero, cards = golden["levelup_sent"]["hero"], golden["levelup_sent"]["cards"]
    expected = struct.pack("<HIQH", 10070, 0, hero, len(cards)) + b"".join(
        struct.pack("<Q", i) for i in cards)
    return fixed_once_failures(run, 10070, expected)


def main(argv):
    return flow_main(argv, "check_hero_levelup_flow", [levelup_failures],
                     "the hero was levelled up through the card option screen")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
