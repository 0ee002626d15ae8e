#!/usr/bin/env python3
"""Checks the bag's rename card through the rename dialog (tests/host/data/rename_flow.txt run
by tools/demo.sh) from its run folder:

    check_rename_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as check_zone_choice.py reads them;
- the gateway read the rename request once (peers.log, "RECV gateway 10217 SIZE HEX"): 46
  bytes, the id, the run's own time stamp, the card of "rename_sent" at 6 and its name in a
  zero-filled 32-byte field at 14 (check_zone_choice.request_failures);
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
    sent = golden["rename_sent"]
    expected = struct.pack("<HIQ32s", 10217, 0, sent["card"], sent["name"].encode("utf-8"))
    failures += check_zone_choice.request_failures(run, 10217, expected)
    failures += check_zone_choice.shot_failures(run, golden["shots"])
    for failure in failures:
        print("check_rename_flow: " + failure)
    if not failures:
        print("check_rename_flow: the rename card renamed the role through the rename dialog")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
