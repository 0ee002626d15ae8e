#!/usr/bin/env python3
"""The role creation request (10007, 38 bytes) the create-role screen must send for a few
typed names, laid out by tests/peer/request_layouts.py's own `cmd`: the name in a 32-byte
field, cut here to what fits whole in 32 bytes of UTF-8 (Python's own decoder drops the
piece of a character the byte cut leaves) and padded with zero bytes.

Prints one line per case: <typed name as UTF-8 hex> <request bytes as hex>.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "peer"))
from request_layouts import cmd  # noqa: E402

NAMES = [
    "Kestrel",
    "A" * 32,                 # exactly the field: no terminating zero
    "B" * 40,                 # cut to its first 32 bytes
    "ab" + "玩" * 10,         # 32 bytes of whole characters
    "a" + "玩" * 11,          # 34 bytes: the byte cut falls inside the eleventh character
    "ab" + "玩" * 9 + "😀",   # 35 bytes: the cut falls inside the four-byte character
]


def fitted(name):
    return name.encode("utf-8")[:32].decode("utf-8", "ignore")


for name in NAMES:
    print(name.encode("utf-8").hex(), cmd(10007, 38, (6, "32s", fitted(name))).hex())
