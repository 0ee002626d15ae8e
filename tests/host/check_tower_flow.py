#!/usr/bin/env python3
"""Checks the towers through touches (tests/host/data/tower_flow.txt run by tools/demo.sh)
from its run folder:

    check_tower_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as check_zone_choice.py reads them;
- the gateway read each request of "requests" once (peers.log), with the bytes given there in
  hexadecimal (the ranking 10138, the header alone; the new tower's record 10155 with the byte
  0), as check_zone_choice.request_failures compares them;
- with "entries" (the levels the flow enters, in order), the gateway read 10088 once for each,
  in that order, laid out by tests/peer/request_layouts.py's `cmd`: the level u32 at 6, no sweep,
  count 0 (15 bytes);
- with "offer" (the bonus offer bought, 1 to 3), the gateway read 10157 once, laid out by `cmd`:
  the offer u16 at 6 (8 bytes);
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "peer"))
import check_zone_choice  # noqa: E402
from request_layouts import cmd  # noqa: E402


def series_failures(run, command, expected):
    """The gateway's record (RUN/peers.log) against the requests `command` in the order of
    `expected` (their bytes): as many, each the same as check_zone_choice.request_failures
    compares one (time stamp aside, only zero bytes after it)."""
    with open(os.path.join(run, "peers.log"), encoding="utf-8", errors="replace") as f:
        received = [bytes.fromhex(line.split()[4]) for line in f
                    if line.startswith("RECV gateway %d " % command)]
    if len(received) != len(expected):
        return ["the gateway read %d %d times, not %d" % (command, len(received), len(expected))]
    failures = []
    for i, (body, data) in enumerate(zip(received, expected)):
        if body[:2] + body[6:len(data)] != data[:2] + data[6:] or any(body[len(data):]):
            failures.append("the gateway read %d (%d of %d) as %s, not %s"
                            % (command, i + 1, len(expected), body.hex(), data.hex()))
    return failures


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = check_zone_choice.dump_failures(run, golden)
    for command, hex_bytes in golden["requests"].items():
        failures += check_zone_choice.request_failures(run, int(command), bytes.fromhex(hex_bytes))
    if "entries" in golden:
        failures += series_failures(run, 10088, [cmd(10088, 15, (6, "I", level))
                                                 for level in golden["entries"]])
    if "offer" in golden:
        failures += series_failures(run, 10157, [cmd(10157, 8, (6, "H", golden["offer"]))])
    failures += check_zone_choice.shot_failures(run, golden["shots"])
    for failure in failures:
        print("check_tower_flow: " + failure)
    if not failures:
        print("check_tower_flow: the old tower, its ranking, the new tower and its map were played")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
