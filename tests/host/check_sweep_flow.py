#!/usr/bin/env python3
"""Checks the sweep flow (tests/host/data/sweep_flow.txt run by tools/demo.sh) from its run
folder:

    check_sweep_flow.py RUN_FOLDER GOLDEN_JSON

- each "present" line is a whole line of its dump under RUN_FOLDER/shots/, and no line of a
  dump named under "absent_prefixes" starts with one of its prefixes (check_zone_choice.py);
- each of the "texts" is the text of a line of its dump (the list's rows repeat their widget
  names, so the path's indexes depend on the rows made);
- the gateway read the sweep-data request 10209 once (6 bytes, nothing after the time stamp)
  and the dungeon entries of "entries_sent" in order (peers.log, "RECV gateway 10088 SIZE
  HEX"): 15 bytes, after the id and the time stamp the level (u32) at 6, the sweep flag (u8)
  at 10 and the count (i32) at 11, little-endian; pad bytes after the 15 are zero;
- every screenshot the script names was written as a PNG file.
Python's standard library only.
"""
import json
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_zone_choice  # noqa: E402

SHOTS = ("sweep_flow_panel.png", "sweep_flow_list.png", "sweep_flow_again.png")


def received(run, command):
    with open(os.path.join(run, "peers.log"), encoding="utf-8", errors="replace") as f:
        prefix = "RECV gateway %d " % command
        return [bytes.fromhex(line.split()[4]) for line in f if line.startswith(prefix)]


def same_apart_from_time(body, expected):
    # The time stamp (bytes 2 to 5) is the run's own; the batch's pad may follow as zeros.
    return (len(body) >= len(expected) and body[:2] == expected[:2]
            and body[6:len(expected)] == expected[6:] and not any(body[len(expected):]))


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = check_zone_choice.dump_failures(run, golden)
    for name, texts in golden.get("texts", {}).items():
        dump = check_zone_choice.read_lines(os.path.join(run, "shots", name))
        shown = {line.split("\t", 1)[1] for line in dump if "\t" in line}
        failures.extend("%s shows no text %r" % (name, text) for text in texts
                        if text not in shown)
    asks = received(run, 10209)
    if len(asks) != 1 or not same_apart_from_time(asks[0], struct.pack("<HI", 10209, 0)):
        failures.append("the gateway read 10209 as %s, not once with nothing after the time "
                        "stamp" % [a.hex() for a in asks])
    entries = received(run, 10088)
    expected = [struct.pack("<HIIBi", 10088, 0, level, sweep, count)
                for level, sweep, count in golden["entries_sent"]]
    if len(entries) != len(expected) or not all(
            same_apart_from_time(body, want) for body, want in zip(entries, expected)):
        failures.append("the gateway read 10088 as %s, not %s"
                        % ([e.hex() for e in entries], [e.hex() for e in expected]))
    failures.extend(check_zone_choice.shot_failures(run, SHOTS))
    for failure in failures:
        print("check_sweep_flow: " + failure)
    if not failures:
        print("check_sweep_flow: the sweep ran from the dungeon list to its result list")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
