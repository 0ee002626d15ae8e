#!/usr/bin/env python3
"""The requests of the prize-roll events as their screens send them, in the carrier command
10001 (tests/peer/request_layouts.py's `cmd`: the id, the time stamp 0, the full type name
zero-filled in 32 bytes at 6, a zero at 38, the body's length (u32) at 39 and the body at 43).

The bodies are protobuf's wire format written by hand (massive.proto): the claims
massive.ReqGetNewBoxReward and massive.ReqGetMagicBoxReward and the dial's end
massive.ReqEndLuckyChouJiang have one field, step = 1 (uint32): the key 0x08 and the step as a
varint; the dial's info and daily-reward requests have none.

Prints one line per case: <case> <request hex>.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "peer"))
from request_layouts import cmd  # noqa: E402


def carried(type_name, body):
    return cmd(10001, 43, (6, "32s", type_name), (39, "I", len(body))) + body


def step(type_name, number):
    return carried(type_name, bytes([0x08, number]))


CASES = [("artifact_%d" % n, step("massive.ReqGetNewBoxReward", n)) for n in (1, 2, 3)]
CASES += [("magic_%d" % n, step("massive.ReqGetMagicBoxReward", n)) for n in (1, 2, 3)]
CASES += [("dial_end_%d" % n, step("massive.ReqEndLuckyChouJiang", n)) for n in (1, 2, 3)]
CASES += [("dial_info", carried("massive.ReqChargeLuckyDialInfo", b"")),
          ("dial_daily", carried("massive.ReqDayChargeReward", b""))]

if __name__ == "__main__":
    for name, data in CASES:
        print(name, data.hex())
