#!/usr/bin/env python3
"""The claims of the phone-credit rebate event as the day screen and the phone form send them:
recharge.ReqRetRewardMsg (recharge.proto: channel 1, consume 2, index 3, type 4, all uint32,
phonenum 5, a string) in the carrier command 10001, laid out by hand.

The message is written field by field in protobuf's wire format with a varint of our own:
each field's key (number << 3 | wire type: 0 for a varint, 2 for a length and bytes), then
its value; the four numbers are always written (also when 0), the phone number only by the
phone form. The carrier is tests/peer/request_layouts.py's `cmd`: the id 10001, the time
stamp 0 (as before the connection stamps it), the full type name zero-filled in 32 bytes at
6, a zero at 38, the body's length (u32) at 39 and the body at 43.

Prints one line per case: <case> <request hex>.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "peer"))
from request_layouts import cmd  # noqa: E402

TYPE = "recharge.ReqRetRewardMsg"


def varint(value):
    out = bytearray()
    while True:
        low = value & 0x7F
        value >>= 7
        if value:
            out.append(low | 0x80)
        else:
            out.append(low)
            return bytes(out)


def carried(type_name, body):
    """The carrier command 10001 holding `body`, a message of the type `type_name`."""
    return cmd(10001, 43, (6, "32s", type_name), (39, "I", len(body))) + body


def claim(channel, consume, index, kind, phone=None):
    body = b""
    for number, value in ((1, channel), (2, consume), (3, index), (4, kind)):
        body += varint(number << 3 | 0) + varint(value)
    if phone is not None:
        raw = phone.encode("utf-8")
        body += varint(5 << 3 | 2) + varint(len(raw)) + raw
    return carried(TYPE, body)


# The day screen: channel 2, the tier's amount, the day counted from 1; type 0 the items,
# type 1 the gift card.
CASES = [
    ("items_30_day4", claim(2, 30, 4, 0)),
    ("items_648_day15", claim(2, 648, 15, 0)),
    ("card_30_day1", claim(2, 30, 1, 1)),
    ("card_128_day1", claim(2, 128, 1, 1)),
    # The phone form: channel 1, the tier's place, the day counted from 0, type 1, the number
    # as typed.
    ("phone_tier0_day1", claim(1, 0, 1, 1, "13800138000")),
    ("phone_tier0_day1_empty", claim(1, 0, 1, 1, "")),
    ("phone_tier0_day1_long", claim(1, 0, 1, 1, "9" * 130)),
    ("phone_tier0_day1_wide", claim(1, 0, 1, 1, "\uff11\uff13\uff18 138")),
    ("phone_tier3_day14", claim(1, 3, 14, 1, "13900139000")),
]

if __name__ == "__main__":
    for name, data in CASES:
        print(name, data.hex())
