#!/usr/bin/env python3
"""Checks a player-versus-player battle flow (tests/host/flows/*-battle-flow/*_battle_flow.txt
run by tools/demo.sh) from its run folder:

    check_pvp_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- each fixed-layout request of "commands" read by the gateway (peers.log) once, or "times"
  times: {"command": ID, "size": N, "fields": [[OFFSET, STRUCT_FORMAT, VALUE], ...]}, the
  command's bytes typed from its layout (tests/peer/request_layouts.py) and laid out by its
  `cmd`: the id at 0, the given fields little-endian, zero elsewhere (the time stamp, bytes 2
  to 5, not compared; gateway_reads.fixed_failures);
- with "request_types", the guild requests the gateway read, decoded by protoc, as
  check_guild_flow.py reads them (gateway_reads.decoded_failures);
- every screenshot of "shots" was written as a PNG file.
Python's standard library (and protoc for the guild requests).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "peer"))
from flow_check import flow_main  # noqa: E402
from gateway_reads import decoded_failures, fixed_failures  # noqa: E402
from request_layouts import cmd  # noqa: E402


def command_failures(run, golden):
    failures = []
    for entry in golden.get("commands", []):
        expected = cmd(entry["command"], entry["size"], *entry.get("fields", []))
        failures += fixed_failures(run, entry["command"], [expected] * entry.get("times", 1))
    return failures


def guild_failures(run, golden):
    if "request_types" not in golden:
        return []
    return decoded_failures(run, golden, "corps.proto", "guild requests")


def main(argv):
    return flow_main(argv, "check_pvp_flow: " + os.path.basename(argv[2]),
                     [command_failures, guild_failures],
                     "the battle ran from its screen to its result and back")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
