#!/usr/bin/env python3
"""Checks the web announcement, the announcement board and the settings panel
(tests/host/data/announce_flow.txt run by tools/demo.sh) from its run folder:

    check_announce_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as check_zone_choice.py reads them;
- the gateway read the login's announcement check once (peers.log, "RECV gateway 10205 SIZE
  HEX"): 6 bytes, the id and the run's own time stamp (check_zone_choice.request_failures);
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import json
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_zone_choice  # noqa: E402


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = check_zone_choice.dump_failures(run, golden)
    failures += check_zone_choice.request_failures(run, 10205, struct.pack("<HI", 10205, 0))
    failures += check_zone_choice.shot_failures(run, golden["shots"])
    for failure in failures:
        print("check_announce_flow: " + failure)
    if not failures:
        print("check_announce_flow: the announcement at the login, the board and the settings "
              "panel ran as typed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
