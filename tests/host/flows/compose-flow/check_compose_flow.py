#!/usr/bin/env python3
"""Checks the equipment compose through the hero screen's empty slot (tests/host/flows/
compose-flow/compose_flow.txt run by tools/demo.sh with its own part of the world) from its run folder:

    check_compose_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- the gateway read the compose once (peers.log, "RECV gateway 10135 SIZE HEX": the id, the
  run's own time stamp, the equipment's base id of "compose_sent" as a u32) and the wear once
  (10100: the hero, the item's base id as a u32, four zero bytes, the slot as a u16, from
  "wear_sent"), and sent each command of "gateway_sent" once (its "SEND gateway ID" lines);
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from flow_check import flow_main  # noqa: E402
from gateway_reads import fixed_once_failures, sent_once_failures  # noqa: E402


def compose_failures(run, golden):
    compose = struct.pack("<HII", 10135, 0, golden["compose_sent"]["item"])
    wear = golden["wear_sent"]
    return (fixed_once_failures(run, 10135, compose) +
            fixed_once_failures(run, 10100, struct.pack("<HIQIIH", 10100, 0, wear["hero"],
                                                        wear["item"], 0, wear["slot"])) +
            sent_once_failures(run, golden["gateway_sent"]))


def main(argv):
    return flow_main(argv, "check_compose_flow", [compose_failures],
                     "the Charm was composed and put on")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
