#!/usr/bin/env python3
"""Checks the players' messages through the host (tests/host/data/social_flow.txt run by
tools/demo.sh) from its run folder:

    check_social_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as check_zone_choice.py reads them;
- the fixed-layout requests the gateway read once each (peers.log), laid out here with
  tests/peer/request_layouts.py's `cmd`: the take of system mail 1 (10065: the key 1 at 6,
  box 1 at 10, operation 2 at 11), the search for "Zed" (10074: the name in 32 bytes at 6) and
  the world-chat line (10180: channel 27 at 6, the u16 1 at 10 and 14, the player's u64 id at
  22, the text at 68 in 255 bytes and its terminator, 335 bytes);
- the friend carriers the gateway read, those of the types "request_types" names, in order,
  each decoded by protoc --decode against proto/massive.proto as "type fields";
- every screenshot of "shots" was written as a PNG file.
Python's standard library and protoc.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "peer"))
import check_guild_flow  # noqa: E402
import check_zone_choice  # noqa: E402
from request_layouts import cmd  # noqa: E402


def fixed_requests(golden):
    return [
        (10065, cmd(10065, 12, (6, "I", 1), (10, "B", 1), (11, "B", 2))),
        (10074, cmd(10074, 38, (6, "32s", golden["searched"]))),
        (10180, cmd(10180, 335, (6, "I", 27), (10, "H", 1), (14, "H", 1),
                    (22, "Q", golden["player_id"]), (68, "255s", golden["chat_line"]))),
    ]


def carrier_failures(run, golden):
    wanted = set(golden["request_types"])
    read = [check_guild_flow.decoded(name, body, "massive.proto")
            for name, body in check_guild_flow.carriers(run) if name in wanted]
    if read != golden["requests"]:
        return ["the gateway read the friend requests %s, not %s" % (read, golden["requests"])]
    return []


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = check_zone_choice.dump_failures(run, golden)
    for command, expected in fixed_requests(golden):
        failures += check_zone_choice.request_failures(run, command, expected)
    failures += carrier_failures(run, golden)
    failures += check_zone_choice.shot_failures(run, golden["shots"])
    for failure in failures:
        print("check_social_flow: " + failure)
    if not failures:
        print("check_social_flow: the mail taken, the friends' strength and search, a chat line "
              "sent and a sender's name touched")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
