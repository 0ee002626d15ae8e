#!/usr/bin/env python3
"""Checks the bag's rename card through the rename dialog (tests/host/flows/rename-flow/rename_flow.txt run
by tools/demo.sh) from its run folder:

    check_rename_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- the gateway read the rename request once (peers.log, "RECV gateway 10217 SIZE HEX"): 46
  bytes, the id, the run's own time stamp, the card of "rename_sent" at 6 and its name in a
  zero-filled 32-byte field at 14 (gateway_reads.fixed_once_failures);
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from flow_check import flow_main  # noqa: E402
from gateway_reads import fixed_once_failures  # noqa: E402


def rename_failures(run, golden):
    sent = golden["rename_sent"]
    expected = struct.pack("<HIQ32s", 10217, 0, sent["card"], sent["name"].encode("utf-8"))
    return fixed_once_failures(run, 10217, expected)


def main(argv):
    return flow_main(argv, "check_rename_flow", [rename_failures],
                     "the rename card renamed the role through the rename dialog")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
