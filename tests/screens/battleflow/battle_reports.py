#!/ usr / bin / env python3
"""The requests the battle result screen must send when its first touch ends a battle, by
battle type, laid out with tests/peer/request_layouts.py's own `cmd` (little-endian, the time
stamp left 0 as the screen leaves it to the connection).

Every case but the last reports a battle of quest 1091 won with 3 stars, the win marker set
and the skip flag set (the types that pass them on send them), against opponent 7002 (robot 5
in a duel), by the player whose character id is 0x0102030405060708; the dungeon race has time
left.

Prints one line per case: <case> TAB <hex of each request, in order, separated by spaces>
(a case that sends nothing has nothing after the tab).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "peer"))
from request_layouts import cmd  # noqa: E402

QUEST = 1091
STARS = 3
OPPONENT = 7002
ROBOT = 5
CHARID = 0x0102030405060708


def fuben_result(won, result, bonus, stars=STARS):
# 10090, 17 bytes : level u32 at 6, won u8 at 10, result flag u8 at 11, stars u32 at 12,
#bonus u8 at 16(1 for the skip flag; else 2 with race time left and more than two stars).
    return cmd(10090, 17, (6, "I", QUEST), (10, "B", won), (11, "B", result), (12, "I", stars),
               (16, "B", bonus))


CASES = [
# 10115, 26 bytes : opponent at 6, robot at 10, stars at 14.
    ("type2", [cmd(10115, 26, (6, "I", OPPONENT), (10, "I", ROBOT), (14, "I", STARS))]),
#Win marker and skip flag passed on.
    ("type3", [fuben_result(1, 1, 1)]),
    ("type4", [fuben_result(1, 1, 1)]),
#Types 5, 8 and 10 pass neither flag; the race time left gives bonus 2, except for type 8,
#whose won and result bytes come from the new tower's bonus record (movenum 0, hpnum 0
#here) and whose bonus stays 0.
    ("type5", [fuben_result(1, 0, 2)]),
    ("type6", [fuben_result(1, 1, 1)]),
# 10146, 14 bytes : opponent at 6, stars at 10; then 10142, the header alone.
    ("type7", [cmd(10146, 14, (6, "I", OPPONENT), (10, "I", STARS)), cmd(10142, 6)]),
    ("type8", [fuben_result(0, 0, 0)]),
# 10165, 18 bytes : the character id at 6, the result at 14.
    ("type9", [cmd(10165, 18, (6, "Q", CHARID), (14, "I", STARS))]),
    ("type10", [fuben_result(1, 0, 2)]),
#The guild robbery reported itself from the battle.
    ("type11", []),
#The tutorial battle reports nothing; the first exit sends its own 10108, the header
#alone.
    ("tutorial", [cmd(10108, 6)]),
#A lost type - 4 level : the report with no stars and neither flag(the battle sets the
#win marker on wins only), then the advice request 10124, 11 bytes : kind 1 at 6, the
#quest at 7.
    ("lost_type4", [fuben_result(0, 0, 0, stars=0), cmd(10124, 11, (6, "B", 1), (7, "I", QUEST))]),
]

if __name__ == "__main__":
    for name, requests in CASES:
        print(name + "\t" + " ".join(r.hex() for r in requests))
