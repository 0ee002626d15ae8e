#!/usr/bin/env python3
"""Checks a player-versus-player battle flow (tests/host/data/*_battle_flow.txt run by
tools/demo.sh) from its run folder:

    check_pvp_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as check_zone_choice.py reads them;
- each fixed-layout request of "commands" read by the gateway (peers.log) once, or "times"
  times: {"command": ID, "size": N, "fields": [[OFFSET, STRUCT_FORMAT, VALUE], ...]}, the
  command's bytes typed from its layout (tests/peer/request_layouts.py): the id at 0, the
  given fields little-endian, zero elsewhere (the time stamp, bytes 2 to 5, not compared);
- with "request_types", the guild requests the gateway read, decoded by protoc, as
  check_guild_flow.py reads them;
- every screenshot of "shots" was written as a PNG file.
Python's standard library (and protoc for the guild requests).
"""
import json
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_guild_flow  # noqa: E402
import check_zone_choice  # noqa: E402


def command_bytes(entry):
    out = bytearray(entry["size"])
    struct.pack_into("<H", out, 0, entry["command"])
    for offset, fmt, value in entry.get("fields", []):
        struct.pack_into("<" + fmt, out, offset, value)
    return bytes(out)


def command_failures(run, entry):
    expected = command_bytes(entry)
    times = entry.get("times", 1)
    if times == 1:
        return check_zone_choice.request_failures(run, entry["command"], expected)
    with open(os.path.join(run, "peers.log"), encoding="utf-8", errors="replace") as f:
        received = [bytes.fromhex(line.split()[4]) for line in f
                    if line.startswith("RECV gateway %d " % entry["command"])]
    if len(received) != times:
        return ["the gateway read %d %d times, not %d" % (entry["command"], len(received), times)]
    return ["the gateway read %d as %s" % (entry["command"], body.hex()) for body in received
            if body[:2] + body[6:len(expected)] != expected[:2] + expected[6:]
            or any(body[len(expected):])]


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = check_zone_choice.dump_failures(run, golden)
    for entry in golden.get("commands", []):
        failures += command_failures(run, entry)
    if "request_types" in golden:
        failures += check_guild_flow.request_failures(run, golden)
    failures += check_zone_choice.shot_failures(run, golden["shots"])
    name = os.path.basename(golden_path)
    for failure in failures:
        print("check_pvp_flow: %s: %s" % (name, failure))
    if not failures:
        print("check_pvp_flow: %s: the battle ran from its screen to its result and back" % name)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
