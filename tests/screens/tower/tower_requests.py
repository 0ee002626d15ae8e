#!/usr/bin/env python3
"""The requests of the tower screens as the gateway expects them, laid out by
tests/peer/request_layouts.py's own `cmd`: one line per case, <case name> <request hex>.

- 10133, the finish reward of a passed floor (10 bytes): the floor's level id (u32) at 6.
- 10138, the old tower's ranking, and 10159, the new tower's: the 6-byte header alone.
- 10155, the new tower's record (7 bytes): the byte 1 at 6 resets the tower.
- 10157, a bonus bought (8 bytes): the offer 1 to 3 as a u16 at 6.
- 10088, a level entered (15 bytes): the level id (u32) at 6, the sweep flag 0 at 10 and the
  count 0 (i32) at 11.

The time stamp (bytes 2 to 5) is 0, as it is before the connection stamps it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "peer"))
from request_layouts import cmd  # noqa: E402


def enter(level):
    return cmd(10088, 15, (6, "I", level), (10, "B", 0), (11, "i", 0))


CASES = [
    ("finish_1101", cmd(10133, 10, (6, "I", 1101))),
    ("old_rank", cmd(10138, 6)),
    ("new_rank", cmd(10159, 6)),
    ("reset", cmd(10155, 7, (6, "B", 1))),
    ("bonus_1", cmd(10157, 8, (6, "H", 1))),
    ("bonus_3", cmd(10157, 8, (6, "H", 3))),
    ("enter_1103", enter(1103)),
    ("enter_1101", enter(1101)),
    # The new tower's normal run: stage i is level 1111 + 2i, bonus i level 1112 + 2i.
    ("enter_stage4", enter(1119)),
    ("enter_bonus3", enter(1118)),
]

for name, data in CASES:
    print(name, data.hex())
