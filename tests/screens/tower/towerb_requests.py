#!/usr/bin/env python3
"""The requests of the new tower's exchange and ranking, the world boss and the section map,
laid out by tests/peer/request_layouts.py's own `cmd` from the commands' descriptions:

- the exchange 10161 (10 bytes, the offer's key u32 at offset 6);
- the visit 10197 (14 bytes, the player's id u64 at 6);
- a level's entry 10088 (15 bytes, the level u32 at 6, the sweep flag u8 at 10, the count i32
  at 11);
- the tries purchase 10092 (10 bytes, the level u32 at 6);
- the sweep data 10209 (6 bytes, no field).

Prints lines "request NAME HEX"; NAME is the operation and its arguments joined by "_".
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "peer"))
from request_layouts import cmd  # noqa: E402

REQUESTS = [
    ("exchange_1", cmd(10161, 10, (6, "I", 1))),
    ("exchange_2", cmd(10161, 10, (6, "I", 2))),
    ("exchange_4", cmd(10161, 10, (6, "I", 4))),
    ("visit_34101", cmd(10197, 14, (6, "Q", 34101))),
    ("visit_34110", cmd(10197, 14, (6, "Q", 34110))),
    ("enter_1201", cmd(10088, 15, (6, "I", 1201))),
    ("enter_1202", cmd(10088, 15, (6, "I", 1202))),
    ("enter_1211", cmd(10088, 15, (6, "I", 1211))),
    ("buytries_1202", cmd(10092, 10, (6, "I", 1202))),
    ("sweepdata", cmd(10209, 6)),
]

for name, data in REQUESTS:
    print("request", name, data.hex())
