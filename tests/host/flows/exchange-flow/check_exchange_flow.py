#!/usr/bin/env python3
"""Checks the new tower exchange opened after the login (tests/host/flows/exchange-flow/exchange_flow.txt run
by tools/demo.sh with its own part of the world) from its run folder:

    check_exchange_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- the gateway read the exchange once (peers.log, "RECV gateway 10161 SIZE HEX": the id, the
  run's own time stamp, the offer's key of "exchange_sent" as a u32; 10 bytes);
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from flow_check import flow_main  # noqa: E402
from gateway_reads import fixed_once_failures  # noqa: E402


def exchange_failures(run, golden):
    exchange = struct.pack("<HII", 10161, 0, golden["exchange_sent"]["key"])
    return fixed_once_failures(run, 10161, exchange)


def main(argv):
    return flow_main(argv, "check_exchange_flow", [exchange_failures],
                     "the first offer was exchanged")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
