#!/usr/bin/env python3
"""Checks the players' messages through the host (tests/host/flows/social-flow/social_flow.txt run by
tools/demo.sh) from its run folder:

    check_social_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- the fixed-layout requests the gateway read (peers.log), laid out here with
  tests/peer/request_layouts.py's `cmd`: the mail operations 10065 in order (the key at 6, the
  box at 10, the operation at 11: the take of system mail 1, then the revenge of the report
  keyed "revenge_key" in box 3, operation 5), once each the search for "Zed" (10074: the name
  in 32 bytes at 6), the world-chat line (10180: channel 27 at 6, the u16 1 at 10 and 14, the
  player's u64 id at 22, the text at 68 in 255 bytes and its terminator, 335 bytes) and the
  robbing's end (10115, 26 bytes: the opponent's id at 6, no robot, 0, at 10, the stars at 14);
- the friend carriers the gateway read, those of the types "request_types" names, in order,
  each decoded by protoc --decode against proto/massive.proto as "type fields";
- every screenshot of "shots" was written as a PNG file.
Python's standard library and protoc.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
HOST = os.path.normpath(os.path.join(HERE, "..", ".."))  # tests/host: the shared modules
sys.path.insert(0, HOST)
sys.path.insert(0, os.path.join(os.path.dirname(HOST), "peer"))
from flow_check import flow_main  # noqa: E402
from gateway_reads import decoded_failures, fixed_failures, fixed_once_failures  # noqa: E402
from request_layouts import cmd  # noqa: E402


def mail_op(box, op, key):
    return cmd(10065, 12, (6, "I", key), (10, "B", box), (11, "B", op))


def mail_failures(run, golden):
    """The mail operations the gateway read, in order, against the take and the revenge (the
    time stamp, bytes 2 to 5, is the run's own; only zero bytes may pad a command)."""
    return fixed_failures(run, 10065, [mail_op(1, 2, 1), mail_op(3, 5, golden["revenge_key"])])


def fixed_requests(golden):
    return [
        (10074, cmd(10074, 38, (6, "32s", golden["searched"]))),
        (10180, cmd(10180, 335, (6, "I", 27), (10, "H", 1), (14, "H", 1),
                    (22, "Q", golden["player_id"]), (68, "255s", golden["chat_line"]))),
        (10115, cmd(10115, 26, (6, "I", golden["revenged"]), (10, "I", 0),
                    (14, "I", golden["revenge_stars"]))),
    ]


def fixed_request_failures(run, golden):
    failures = []
    for command, expected in fixed_requests(golden):
        failures += fixed_once_failures(run, command, expected)
    return failures


def carrier_failures(run, golden):
    return decoded_failures(run, golden, "massive.proto", "friend requests")


def main(argv):
    return flow_main(
        argv, "check_social_flow", [mail_failures, fixed_request_failures, carrier_failures],
        "the mail taken, the friends' strength and search, a chat line sent, a sender's name "
        "touched and a report's revenge fought to its result")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
