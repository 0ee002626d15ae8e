#!/usr/bin/env python3
"""The rename request 10217 as the rename dialog sends it, laid out by
tests/peer/request_layouts.py's own `cmd`: 46 bytes, the rename card's id (u64) at 6, the name
in a zero-filled 32-byte field at 14 holding at most 31 bytes of it, cut back to the start of
a UTF-8 character (so the field always ends in a zero).

The time stamp (bytes 2 to 5) is 0, as it is before the connection stamps it. Prints one line
per case: <card> <the typed name's UTF-8 bytes in hex> <the name sent, in hex> <request hex>.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "peer"))
from request_layouts import cmd  # noqa: E402

NAME_BYTES = 31
U64 = 0x1122334455667788

CASES = [
    (11104, "Kestrel"),
    (11104, "A" * 31),
    (11104, "B" * 40),
    (U64, "C" * 30 + "\u00e9"),       # 32 bytes: the two-byte letter does not fit
    (11104, "D" * 29 + "\u540d"),     # 32 bytes: the three-byte character does not fit
    (11104, "\u540d" * 11),           # 33 bytes: ten characters, 30 bytes
]

for card, typed in CASES:
    sent = typed.encode("utf-8")[:NAME_BYTES].decode("utf-8", "ignore")
    data = cmd(10217, 46, (6, "Q", card), (14, "32s", sent))
    print(card, typed.encode("utf-8").hex(), sent.encode("utf-8").hex(), data.hex())
