#!/usr/bin/env python3
"""The requests of the arena screens and the PvP hub, laid out by tests/peer/request_layouts.py's
own `cmd` from the commands' descriptions:

- the arena's lists 10162 (24 bytes, the kind as u16 at offset 6: 1 the opponents, 2 new
  opponents, 3 the ranking);
- the challenge 10163 (18 bytes, the opponent's id u64 at 6, his rank u32 at 14);
- the exchange 10166 (19 bytes, the good's key u32 at 6, 0 for the data alone);
- the visit 10197 (14 bytes, the player's id u64 at 6);
- the try purchase 10213 and the camp war's information 10142 (6 bytes each, no field).

Prints lines "request NAME HEX"; NAME is the operation and its arguments joined by "_".
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "peer"))
from request_layouts import cmd  # noqa: E402

REQUESTS = [
    ("compete_1", cmd(10162, 24, (6, "H", 1))),
    ("compete_2", cmd(10162, 24, (6, "H", 2))),
    ("compete_3", cmd(10162, 24, (6, "H", 3))),
    ("challenge_24101_41", cmd(10163, 18, (6, "Q", 24101), (14, "I", 41))),
    ("challenge_24102_44", cmd(10163, 18, (6, "Q", 24102), (14, "I", 44))),
    ("exchange_0", cmd(10166, 19, (6, "I", 0))),
    ("exchange_2", cmd(10166, 19, (6, "I", 2))),
    ("visit_24201", cmd(10197, 14, (6, "Q", 24201))),
    ("visit_2147483647", cmd(10197, 14, (6, "Q", 2147483647))),
    ("buytimes", cmd(10213, 6)),
    ("warcampinfo", cmd(10142, 6)),
]

for name, data in REQUESTS:
    print("request", name, data.hex())
