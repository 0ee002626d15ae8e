#!/usr/bin/env python3
"""Checks the world boss through touches (tests/host/data/boss_fight_flow.txt run by
tools/demo.sh) from its run folder:

    check_boss_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as check_zone_choice.py reads them;
- the gateway read each carrier of "carriers" exactly once (peers.log as check_rebate_flow.py
  reads its carriers), with the message body given there in hexadecimal, laid out as
  tests/screens/charge/rebate_requests.py's carrier, in the golden's order and all before the
  fight's entry;
- the gateway read the fight's entry 10088 and its end 10090 once each, laid out here by
  tests/peer/request_layouts.py's `cmd` from the golden's "level" and "stars" (10088: the level
  u32 at 6, no sweep, count 0; 10090: the level u32 at 6, the won flag u8 at 10 (stars not 0),
  the result flag u8 at 11 (0 for the boss's battle), the stars u32 at 12, no bonus at 16), as
  check_zone_choice.request_failures compares them;
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "peer"))
sys.path.insert(0, os.path.join(HERE, "..", "screens", "charge"))
import check_zone_choice  # noqa: E402
from check_rebate_flow import carriers  # noqa: E402
from rebate_requests import carried  # noqa: E402
from request_layouts import cmd  # noqa: E402


def same(got, data):
    """The bytes as laid out, the time stamp (bytes 2 to 5) aside; a batch may pad with 0."""
    return got[:2] + got[6:len(data)] == data[:2] + data[6:] and not any(got[len(data):])


def carrier_failures(run, golden):
    failures = []
    seen = carriers(run)
    lines = []
    for name, body in golden["carriers"]:
        read = [entry for entry in seen if entry[2] == name]
        if len(read) != 1:
            failures.append("the gateway read %s %d times, not once" % (name, len(read)))
            continue
        data = carried(name, bytes.fromhex(body))
        if not same(read[0][3], data):
            failures.append("the gateway read %s as %s, not %s"
                            % (name, read[0][3].hex(), data.hex()))
        lines.append(read[0][0])
    if not failures and lines != sorted(lines):
        failures.append("the gateway read the carriers out of the order %r"
                        % [name for name, _ in golden["carriers"]])
    with open(os.path.join(run, "peers.log"), encoding="utf-8", errors="replace") as f:
        entry = [n for n, line in enumerate(f) if line.startswith("RECV gateway 10088 ")]
    if lines and entry and max(lines) > entry[0]:
        failures.append("a boss carrier came after the fight's entry")
    return failures


def fight_failures(run, golden):
    level, stars = golden["level"], golden["stars"]
    enter = cmd(10088, 15, (6, "I", level))
    end = cmd(10090, 17, (6, "I", level), (10, "B", 1 if stars else 0), (12, "I", stars))
    return (check_zone_choice.request_failures(run, 10088, enter) +
            check_zone_choice.request_failures(run, 10090, end))


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = check_zone_choice.dump_failures(run, golden)
    failures += carrier_failures(run, golden)
    failures += fight_failures(run, golden)
    failures += check_zone_choice.shot_failures(run, golden["shots"])
    for failure in failures:
        print("check_boss_flow: " + failure)
    if not failures:
        print("check_boss_flow: the world boss was opened, energy bought and the boss fought")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
