#!/usr/bin/env python3
"""Checks the flow through the hero screens (tests/host/flows/hero-flow/hero_flow.txt run by
tools/demo.sh) from its run folder:

    check_hero_flow.py RUN_FOLDER GOLDEN_JSON

- each "present" line is a whole line of its dump under RUN_FOLDER/shots/, byte for byte;
- no line of a dump named under "absent_prefixes" starts with one of its prefixes (hero
  select closed after the gateway's echo; the hero screen and the detail hidden under the
  compendium); the dumps are read as flow_check.py reads them;
- the gateway read the line-up change once (peers.log, "RECV gateway 10032 SIZE HEX"): after
  the id and the time stamp, the count, then the ids of "lineup_sent", 8 bytes each,
  little-endian (gateway_reads.fixed_once_failures);
- every screenshot the script names was written as a PNG file.
Python's standard library only.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from flow_check import flow_main  # noqa: E402
from gateway_reads import fixed_once_failures  # noqa: E402

SHOTS = ("hero_flow_hero.png", "hero_flow_swiped.png", "hero_flow_select.png",
         "hero_flow_lineup.png", "hero_flow_detail.png", "hero_flow_list.png")


def lineup_failures(run, golden):
    ids = golden["lineup_sent"]
    expected = struct.pack("<HIB", 10032, 0, len(ids)) + b"".join(
        struct.pack("<Q", i) for i in ids)
    return fixed_once_failures(run, 10032, expected)


def main(argv):
    return flow_main(argv, "check_hero_flow", [lineup_failures],
                     "the hero screens' flow ran through its touches", shots=SHOTS)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
