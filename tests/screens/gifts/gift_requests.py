#!/usr/bin/env python3
"""The requests of the gift screens, laid out by tests/peer/request_layouts.py's own `cmd`
from the commands' descriptions:

- the gift code 10190 (40 bytes: the code, dashes removed, in a zero-filled 33-byte field at
  offset 6, at most 32 bytes of it; a zero byte at 39);
- the login gift's claim 10014 (the 6-byte header alone);
- the sign-in month 10176 (18 bytes: the header and 12 zero bytes);
- a sign-in collection 10177 (13 bytes: today's day as i32 at 6, a zero byte at 10, the VIP
  part's flag at 11, the general part's flag at 12);
- the new player's days 10219 (the header alone) and a day's claim 10221 (the day, u32 at 6).

Prints lines "request NAME HEX"; NAME is the request and its arguments joined by "_".
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "peer"))
from request_layouts import cmd  # noqa: E402


def code(text):
    return cmd(10190, 40, (6, "32s", text.replace("-", "")))


REQUESTS = [
    ("code_32", code("A" * 32)),
    ("code_dashed", code("ABCD-EFGH-IJKL")),
    ("code_30_two_dashes", code("Q" * 10 + "-" + "Q" * 10 + "-" + "Q" * 10)),
    ("code_empty", code("")),
    ("logingift", cmd(10014, 6)),
    ("signmonth", cmd(10176, 18)),
    ("sign_4_vip_general", cmd(10177, 13, (6, "i", 4), (11, "B", 1), (12, "B", 1))),
    ("sign_4_general", cmd(10177, 13, (6, "i", 4), (11, "B", 0), (12, "B", 1))),
    ("sign_4_vip", cmd(10177, 13, (6, "i", 4), (11, "B", 1), (12, "B", 0))),
    ("newuser_days", cmd(10219, 6)),
    ("newuser_claim_2", cmd(10221, 10, (6, "I", 2))),
]

for name, data in REQUESTS:
    print("request", name, data.hex())
