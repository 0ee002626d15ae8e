#!/usr/bin/env python3
"""Expected bytes of the dungeon requests, laid out with Python's struct (little-endian,
packed, the 6-byte header's timestamp left 0 as the manager leaves it to the connection).

usage: dungeon_commands.py NAME
Prints the command's bytes in hex on one line."""
import struct
import sys


def header(cid):
    return struct.pack("<HI", cid, 0)


def fuben_result(level, won, result, stars, bonus):
    # stSendFubenResult: level u32 at 6, won u8 at 10, result u8 at 11, stars u32 at 12 (the
    # stars cut to their low byte), bonus u8 at 16.
    return header(10090) + struct.pack("<IBBIB", level, won, result, stars & 0xFF, bonus)


def open_discovery(section, level, heroes):
    return header(10094) + struct.pack("<IIH", section, level, len(heroes)) + b"".join(
        struct.pack("<Q", h) for h in heroes)


CASES = {
    # fubenEnd(1, 101, 259, true, false): won, result 1, stars 259 & 255 = 3, no bonus.
    "end_stars_259": fuben_result(101, 1, 1, 259, 0),
    # fubenEnd(1, 102, 3, false, false) with race time left: bonus 2.
    "end_race_bonus": fuben_result(102, 1, 0, 3, 2),
    # fubenEnd(1, 102, 0, false, true): lost, the bonus flag gives 1.
    "end_lost_bonus_flag": fuben_result(102, 0, 0, 0, 1),
    # fubenEnd(8, 301, 3, true, true) with movenum 300 and hpnum 7: the tower's values cut to
    # a byte, bonus 0.
    "end_tower": fuben_result(301, 300 & 0xFF, 7, 3, 0),
    "open_discovery": open_discovery(1, 103, [5, 2**64 - 1]),
    "open_discovery_none": open_discovery(1, 103, []),
    "discovery_reward": header(10096) + struct.pack("<II", 1, 103),
    "section_list": header(10084),
    "level_list": header(10086),
}

print(CASES[sys.argv[1]].hex())
