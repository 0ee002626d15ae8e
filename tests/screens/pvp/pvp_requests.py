#!/usr/bin/env python3
"""The requests of the robbing and camp-war screens, laid out with tests/peer/request_layouts.py's
own `cmd` (little-endian, the time stamp left 0 as the screens leave it to the connection).

Prints one line per case: <case> TAB <hex of the request>.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "peer"))
from request_layouts import cmd  # noqa: E402

CASES = [
    # 10116, the header alone: the day's counters.
    ("info", cmd(10116, 6)),
    # 10112, 7 bytes: the match kind at 6 (0 free, 1 the paid refresh).
    ("match_free", cmd(10112, 7, (6, "B", 0))),
    ("match_paid", cmd(10112, 7, (6, "B", 1))),
    # 10118, 10 bytes, nothing after the header set: the ranking.
    ("rank", cmd(10118, 10)),
    # 10126, 10 bytes: the opponent's id at 6 (Raven).
    ("begin_raven", cmd(10126, 10, (6, "I", 25001))),
    # 10120, 10 bytes: the exchange row's id at 6.
    ("exchange_25021", cmd(10120, 10, (6, "I", 25021))),
    # 10197, 14 bytes: the visited player's id as 64 bits at 6 (Cobalt, today's first).
    ("observe_cobalt", cmd(10197, 14, (6, "Q", 25013))),
    # 10140, 7 bytes: the chosen camp at 6.
    ("choose_camp_1", cmd(10140, 7, (6, "B", 1))),
    ("choose_camp_2", cmd(10140, 7, (6, "B", 2))),
    # 10144, the header alone: an opponent of the enemy camp.
    ("war_match", cmd(10144, 6)),
    # 10147, 7 bytes: the camp whose members are listed.
    ("camp_user_1", cmd(10147, 7, (6, "B", 1))),
    ("camp_user_2", cmd(10147, 7, (6, "B", 2))),
]

for name, data in CASES:
    print(name + "\t" + data.hex())
