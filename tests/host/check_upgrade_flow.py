#!/usr/bin/env python3
"""Checks the flow through the quality upgrade (tests/host/data/upgrade_flow.txt run by
tools/demo.sh) from its run folder:

    check_upgrade_flow.py RUN_FOLDER GOLDEN_JSON

- each "present" line is a whole line of its dump under RUN_FOLDER/shots/, and no line of a
  dump named under "absent_prefixes" starts with one of its prefixes (check_zone_choice.py);
- the gateway read the upgrade request once (peers.log, "RECV gateway 10110 SIZE HEX"): 54
  bytes, after the id and the time stamp the hero's id at offset 6 and the paying cards of
  "upgrade_sent" from offset 14, 8 bytes each, little-endian, the rest zero;
- every screenshot the script names was written as a PNG file.
Python's standard library only.
"""
import json
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_zone_choice  # noqa: E402

SHOTS = ("upgrade_flow_upgrade.png", "upgrade_flow_phase1.png", "upgrade_flow_phase2.png",
         "upgrade_flow_closed.png", "upgrade_flow_back.png")


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = check_zone_choice.dump_failures(run, golden)
    with open(os.path.join(run, "peers.log"), encoding="utf-8", errors="replace") as f:
        received = [line.split() for line in f if line.startswith("RECV gateway 10110 ")]
    hero, cards = golden["upgrade_sent"][0], golden["upgrade_sent"][1:]
    expected = bytearray(54)
    struct.pack_into("<HIQ", expected, 0, 10110, 0, hero)
    for i, card in enumerate(cards):
        struct.pack_into("<Q", expected, 14 + 8 * i, card)
    if len(received) != 1:
        failures.append("the gateway read 10110 %d times, not once" % len(received))
    else:
        body = bytes.fromhex(received[0][4])
        # The time stamp (bytes 2 to 5) is the run's own.
        if len(body) != 54 or body[:2] + body[6:] != bytes(expected[:2] + expected[6:]):
            failures.append("the upgrade sent was %s, not %s" % (body.hex(), expected.hex()))
    for shot in SHOTS:
        path = os.path.join(run, "shots", shot)
        try:
            with open(path, "rb") as f:
                if f.read(8) != b"\x89PNG\r\n\x1a\n":
                    failures.append("%s is not a PNG file" % shot)
        except OSError:
            failures.append("%s was not written" % shot)
    for failure in failures:
        print("check_upgrade_flow: " + failure)
    if not failures:
        print("check_upgrade_flow: the quality upgrade's flow ran through its touches")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
