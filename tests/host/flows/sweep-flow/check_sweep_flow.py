#!/usr/bin/env python3
"""Checks the sweep flow (tests/host/flows/sweep-flow/sweep_flow.txt run by tools/demo.sh) from its run
folder:

    check_sweep_flow.py RUN_FOLDER GOLDEN_JSON

- each "present" line is a whole line of its dump under RUN_FOLDER/shots/, and no line of a
  dump named under "absent_prefixes" starts with one of its prefixes (flow_check.py);
- each of the "texts" is the text of a line of its dump (the list's rows repeat their widget
  names, so the path's indexes depend on the rows made);
- the gateway read the sweep-data request 10209 once (6 bytes, nothing after the time stamp)
  and the dungeon entries of "entries_sent" in order (peers.log, "RECV gateway 10088 SIZE
  HEX"): 15 bytes, after the id and the time stamp the level (u32) at 6, the sweep flag (u8)
  at 10 and the count (i32) at 11, little-endian; pad bytes after the 15 are zero
  (gateway_reads.fixed_failures);
- every screenshot the script names was written as a PNG file.
Python's standard library only.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from flow_check import flow_main, read_lines  # noqa: E402
from gateway_reads import fixed_failures, fixed_once_failures  # noqa: E402

SHOTS = ("sweep_flow_panel.png", "sweep_flow_list.png", "sweep_flow_again.png")


def text_failures(run, golden):
    failures = []
    for name, texts in golden.get("texts", {}).items():
        dump = read_lines(os.path.join(run, "shots", name))
        shown = {line.split("\t", 1)[1] for line in dump if "\t" in line}
        failures.extend("%s shows no text %r" % (name, text) for text in texts
                        if text not in shown)
    return failures


def sweep_failures(run, golden):
    expected = [struct.pack("<HIIBi", 10088, 0, level, sweep, count)
                for level, sweep, count in golden["entries_sent"]]
    return (fixed_once_failures(run, 10209, struct.pack("<HI", 10209, 0)) +
            fixed_failures(run, 10088, expected))


def main(argv):
    return flow_main(argv, "check_sweep_flow", [text_failures, sweep_failures],
                     "the sweep ran from the dungeon list to its result list", shots=SHOTS)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
