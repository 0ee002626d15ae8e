#!/usr/bin/env python3
"""The requests of the meal screen, the sunshine shop and the bun shop as the gateway expects
them, laid out by tests/peer/request_layouts.py's own `cmd`: one line per case, <case name>
<request hex>.

- 10153, the meal (6 bytes): the header alone.
- 10121, the sunshine list (8 bytes): the shop mode at 6 and the refresh flag at 7.
- 10123, a sunshine purchase (18 bytes): u32 shop mode at 6, cell index at 10, sunshine id at 14.
- 10199, the bun shop's refresh (8 bytes): the flag 1 at 6, the tab + 1 at 7.
- 10201, a bun opened (12 bytes): the tab + 1 at 6, the bun (1 or 2) at 7, the u32 row at 8.

The time stamp (bytes 2 to 5) is 0, as it is before the connection stamps it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "peer"))
from request_layouts import cmd  # noqa: E402


def sunshine(mode, refresh):
    return cmd(10121, 8, (6, "B", mode), (7, "B", refresh))


def buy(mode, index, sunshine_id):
    return cmd(10123, 18, (6, "I", mode), (10, "I", index), (14, "I", sunshine_id))


def bun_refresh(tab):
    return cmd(10199, 8, (6, "B", 1), (7, "B", tab + 1))


def bun_open(tab, bun, row):
    return cmd(10201, 12, (6, "B", tab + 1), (7, "B", bun), (8, "I", row))


CASES = [
    ("eat", cmd(10153, 6)),
    ("sunshine_list", sunshine(0, 0)),
    ("sunshine_stone_refresh", sunshine(1, 1)),
    ("sunshine_gold_refresh_1", sunshine(1, 1)),
    ("sunshine_gold_refresh_2", sunshine(2, 1)),
    ("sunshine_high_banner", sunshine(2, 1)),
    ("buy_32001_mode1_cell0", buy(1, 0, 32001)),
    ("buy_32003_mode1_cell2", buy(1, 2, 32003)),
    ("buy_32004_mode2_cell0", buy(2, 0, 32004)),
    ("bun_refresh_tab0", bun_refresh(0)),
    ("bun_refresh_tab1", bun_refresh(1)),
    ("bun_open_tab0_bun1_row2", bun_open(0, 1, 2)),
    ("bun_open_tab0_bun2_row2", bun_open(0, 2, 2)),
    ("bun_open_tab0_bun2_row0", bun_open(0, 2, 0)),
    ("bun_open_tab0_bun1_row1", bun_open(0, 1, 1)),
]

for name, data in CASES:
    print(name, data.hex())
