#!/ usr / bin / env python3
"""The requests the card-drawing, angel, worship and festival screens send, written out by
hand: the fixed-layout commands with tests/peer/request_layouts.py's `cmd` (the time stamp,
bytes 2 to 5, 0 as before the connection stamps it), the protobuf requests in the carrier
command 10001 of tests/screens/charge/rebate_requests.py (the full type name zero-filled in 32
bytes at 6, a zero at 38, the body's length (u32) at 39 and the body at 43), each body field by
field in protobuf's wire format:
the key (number << 3 | 0 for a varint), then the value as a varint.

Prints one line per case: <case> <request hex>.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "peer"))
sys.path.insert(0, os.path.join(HERE, "..", "charge"))
from request_layouts import cmd  # noqa: E402
# The varint and the carrier of the rebate event's claims, written by hand there.
from rebate_requests import carried, varint  # noqa: E402


def field(number, value):
    return varint(number << 3 | 0) + varint(value)


CASES = [
#The card - drawing event : the tips(10 bytes), the free draw(11 bytes), the paid draw
#as the summon request of type 3 and count 1(12 bytes; the third value is not sent).
    ("question_mark", cmd(10169, 10)),
#The card - drawing event asked for by its row of the activity list(10 bytes).
    ("click_card", cmd(10168, 10)),
    ("free_draw", cmd(10170, 11)),
    ("paid_draw", cmd(10103, 12, (6, "H", 3), (8, "H", 1))),
#The worship : mobai 1.
    ("worship", carried("massive.ReqMobaiNiubility", field(1, 1))),
#The angel summon at a price of 100 gold : needgold 100.
    ("summon_100", carried("massive.ReqSummonAngel", field(1, 100))),
#The festival exchange of the offer 30101 : item_id 30101.
    ("exchange_30101", carried("msg.ReqFestivalAwardExchangeDo", field(1, 30101))),
]

if __name__ == "__main__":
    for name, data in CASES:
        print(name, data.hex())
