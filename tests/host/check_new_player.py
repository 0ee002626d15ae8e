#!/usr/bin/env python3
"""Checks the new account's first run (tests/host/data/newplayer.txt run by tools/demo.sh with
the world's setting gateway.user_data.name="") from its run folder:

    check_new_player.py RUN_FOLDER GOLDEN_JSON

- each "present" line is a whole line of its dump under RUN_FOLDER/shots/, and no line of a
  dump named under "absent_prefixes" starts with one of its prefixes (check_zone_choice.py);
- the gateway's record (peers.log) holds the golden's "order" of commands read, in that order,
  and none of its "never" commands (the tutorial battle reports nothing);
- the role creation 10007 was read once as request_layouts.py lays it out with the typed
  name, the first-battle command 10108 twice as its bare 6-byte header;
- every screenshot the script names was written as a PNG file.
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

SHOTS = ("np_opening.png", "np_dialog_50.png", "np_result.png", "np_first_exit.png",
         "np_create_role.png", "np_name.png", "np_main.png")


def read_ids(run):
    """The ids of the gateway commands read, in order."""
    ids = []
    with open(os.path.join(run, "peers.log"), encoding="utf-8", errors="replace") as f:
        for line in f:
            fields = line.split()
            if len(fields) > 2 and fields[0] == "RECV" and fields[1] == "gateway":
                ids.append(fields[2])
    return ids


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = check_zone_choice.dump_failures(run, golden)
    ids = read_ids(run)
    at = 0
    for wanted in golden["order"]:
        try:
            at = ids.index(str(wanted), at) + 1
        except ValueError:
            failures.append("the gateway never read %s after the commands before it (read: %s)"
                            % (wanted, " ".join(ids)))
            break
    for never in golden["never"]:
        if str(never) in ids:
            failures.append("the gateway read %s" % never)
    failures += check_zone_choice.request_failures(
        run, 10007, cmd(10007, 38, (6, "32s", golden["role_name"])))
    tutorial = [line.split() for line in open(os.path.join(run, "peers.log"), encoding="utf-8",
                                              errors="replace")
                if line.startswith("RECV gateway 10108 ")]
    if len(tutorial) != 2:
        failures.append("the gateway read 10108 %d times, not twice" % len(tutorial))
    for fields in tutorial:
        body = bytes.fromhex(fields[4])
        if body[:2] != cmd(10108, 6)[:2] or any(body[6:]):
            failures.append("the gateway read 10108 as %s, not a bare header" % body.hex())
    failures += check_zone_choice.shot_failures(run, SHOTS)
    for failure in failures:
        print("check_new_player: " + failure)
    if not failures:
        print("check_new_player: the new account went from its opening into the main scene")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
