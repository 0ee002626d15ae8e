#!/usr/bin/env python3
"""Checks the guild flow (tests/host/flows/guild-flow/guild_flow.txt run by tools/demo.sh) from its run
folder:

    check_guild_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- the guild requests the gateway read (peers.log, "RECV gateway 10001 SIZE HEX": the carrier's
  message type in a zero-filled 32-byte field at 6, one byte, the body's length at 39, the
  body from 43), those of the types "requests" names, in order, each decoded by
  protoc --decode against proto/corps.proto and written on one line as "type fields";
- every screenshot of "shots" was written as a PNG file.
Python's standard library and protoc.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from flow_check import flow_main  # noqa: E402
from gateway_reads import decoded_failures  # noqa: E402


def request_failures(run, golden):
    return decoded_failures(run, golden, "corps.proto", "guild requests")


def main(argv):
    return flow_main(
        argv, "check_guild_flow", [request_failures],
        "the guild flow ran from the entrance through the barracks to a robbery's result and "
        "back to the ranking list")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
