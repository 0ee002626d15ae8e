#!/usr/bin/env python3
"""Checks the new account's first run (tests/host/flows/new-player/newplayer.txt run by tools/demo.sh with
the world's setting gateway.user_data.name="") from its run folder:

    check_new_player.py RUN_FOLDER GOLDEN_JSON

- each "present" line is a whole line of its dump under RUN_FOLDER/shots/, and no line of a
  dump named under "absent_prefixes" starts with one of its prefixes (flow_check.py);
- the gateway's record (peers.log) holds the golden's "order" of commands read, in that order,
  and none of its "never" commands (the tutorial battle reports nothing);
- the role creation 10007 was read once as request_layouts.py lays it out with the typed
  name, the first-battle command 10108 twice as its bare 6-byte header;
- every screenshot the script names was written as a PNG file.
Python's standard library only.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
HOST = os.path.normpath(os.path.join(HERE, "..", ".."))  # tests/host: the shared modules
sys.path.insert(0, HOST)
sys.path.insert(0, os.path.join(HOST, "..", "peer"))
from flow_check import flow_main  # noqa: E402
from gateway_reads import commands_read, fixed_failures, fixed_once_failures  # noqa: E402
from request_layouts import cmd  # noqa: E402

SHOTS = ("np_opening.png", "np_dialog_50.png", "np_result.png", "np_first_exit.png",
         "np_create_role.png", "np_name.png", "np_main.png")


def order_failures(run, golden):
    failures = []
    ids = commands_read(run)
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
    return failures


def request_failures(run, golden):
    return (fixed_once_failures(run, 10007, cmd(10007, 38, (6, "32s", golden["role_name"]))) +
            fixed_failures(run, 10108, [cmd(10108, 6)] * 2))


def main(argv):
    return flow_main(argv, "check_new_player", [order_failures, request_failures],
                     "the new account went from its opening into the main scene", shots=SHOTS)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
