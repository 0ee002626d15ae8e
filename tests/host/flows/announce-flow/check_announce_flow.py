#!/usr/bin/env python3
"""Checks the web announcement, the announcement board and the settings panel
(tests/host/flows/announce-flow/announce_flow.txt run by tools/demo.sh) from its run folder:

    check_announce_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- the gateway read the login's announcement check once (peers.log, "RECV gateway 10205 SIZE
  HEX"): 6 bytes, the id and the run's own time stamp (gateway_reads.fixed_once_failures);
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from flow_check import flow_main  # noqa: E402
from gateway_reads import fixed_once_failures  # noqa: E402


def check_failures(run, golden):
    return fixed_once_failures(run, 10205, struct.pack("<HI", 10205, 0))


def main(argv):
    return flow_main(argv, "check_announce_flow", [check_failures],
                     "the announcement at the login, the board and the settings panel ran as "
                     "typed")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
