#!/usr/bin/env python3
"""Checks the flow through the quality upgrade (tests/host/flows/upgrade-flow/upgrade_flow.txt run by
tools/demo.sh) from its run folder:

    check_upgrade_flow.py RUN_FOLDER GOLDEN_JSON

- each "present" line is a whole line of its dump under RUN_FOLDER/shots/, and no line of a
  dump named under "absent_prefixes" starts with one of its prefixes (flow_check.py);
- the gateway read the upgrade request once (peers.log, "RECV gateway 10110 SIZE HEX"): 54
  bytes, after the id and the time stamp the hero's id at offset 6 and the paying cards of
  "upgrade_sent" from offset 14, 8 bytes each, little-endian, the rest zero (no pad after
  it: gateway_reads.fixed_once_failures, exact);
- every screenshot the script names was written as a PNG file.
Python's standard library only.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from flow_check import flow_main  # noqa: E402
from gateway_reads import fixed_once_failures  # noqa: E402

SHOTS = ("upgrade_flow_upgrade.png", "upgrade_flow_phase1.png", "upgrade_flow_phase2.png",
         "upgrade_flow_closed.png", "upgrade_flow_back.png")


def upgrade_failures(run, golden):
    hero, cards = golden["upgrade_sent"][0], golden["upgrade_sent"][1:]
    expected = bytearray(54)
    struct.pack_into("<HIQ", expected, 0, 10110, 0, hero)
    for i, card in enumerate(cards):
        struct.pack_into("<Q", expected, 14 + 8 * i, card)
    return fixed_once_failures(run, 10110, bytes(expected), exact=True)


def main(argv):
    return flow_main(argv, "check_upgrade_flow", [upgrade_failures],
                     "the quality upgrade's flow ran through its touches", shots=SHOTS)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
