#!/usr/bin/env python3
"""Checks the flow through the hero screens (tests/host/data/hero_flow.txt run by
tools/demo.sh) from its run folder:

    check_hero_flow.py RUN_FOLDER GOLDEN_JSON

- each "present" line is a whole line of its dump under RUN_FOLDER/shots/, byte for byte;
- no line of a dump named under "absent_prefixes" starts with one of its prefixes (hero
  select closed after the gateway's echo; the hero screen and the detail hidden under the
  compendium);
- the gateway read the line-up change once (peers.log, "RECV gateway 10032 SIZE HEX"): after
  the id and the time stamp, the count, then the ids of "lineup_sent", 8 bytes each,
  little-endian (check_zone_choice.request_failures);
- every screenshot the script names was written as a PNG file.
Python's standard library only; the dumps are read as check_zone_choice.py reads them.
"""
import json
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_zone_choice  # noqa: E402

SHOTS = ("hero_flow_hero.png", "hero_flow_swiped.png", "hero_flow_select.png",
         "hero_flow_lineup.png", "hero_flow_detail.png", "hero_flow_list.png")


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = check_zone_choice.dump_failures(run, golden)
    ids = golden["lineup_sent"]
    expected = struct.pack("<HIB", 10032, 0, len(ids)) + b"".join(
        struct.pack("<Q", i) for i in ids)
    failures += check_zone_choice.request_failures(run, 10032, expected)
    failures += check_zone_choice.shot_failures(run, SHOTS)
    for failure in failures:
        print("check_hero_flow: " + failure)
    if not failures:
        print("check_hero_flow: the hero screens' flow ran through its touches")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
