#!/usr/bin/env python3
"""What the growth screens compute and send, worked out on its own:

- the develop step's cost from develop level dl: soul stones floor(dl / 40) + 1 in single
  precision (numpy float32) truncated to an unsigned integer, and money
  10000 + dl*dl*2.2 + dl*100 in double precision with dl*dl and dl*100 first taken as 32-bit
  unsigned products, truncated;
- the requests the screens send for the fixture world's hero card 6111, laid out by
  tests/peer/request_layouts.py's own `cmd`: soul-up 10149 (the hero at offset 6, 14 bytes),
  develop 10150 (the hero at 6, the type 1 at 14, 15 bytes), rebirth 10215 (the hero at 6,
  14 bytes).

Prints lines of words: "stones DL N", "money DL N", "request NAME HEX".
numpy is Debian's python3-numpy, installed for the system's interpreter: when the interpreter
that runs this lacks it, the script runs itself again under /usr/bin/python3.
"""
import os
import sys

try:
    import numpy as np
except ImportError:
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "peer"))
from request_layouts import cmd  # noqa: E402

HERO = 6111
LEVELS = [0, 10, 39, 40, 79, 80, 119, 120]


def stones(dl):
    value = np.floor(np.float32(dl) / np.float32(40)) + np.float32(1)
    assert value.dtype == np.float32
    return int(value)


def money(dl):
    square = (dl * dl) & 0xFFFFFFFF
    hundreds = (dl * 100) & 0xFFFFFFFF
    return int(10000 + float(square) * 2.2 + float(hundreds))


for dl in LEVELS:
    print("stones", dl, stones(dl))
    print("money", dl, money(dl))
print("request soulup", cmd(10149, 14, (6, "Q", HERO)).hex())
print("request develop", cmd(10150, 15, (6, "Q", HERO), (14, "B", 1)).hex())
print("request rebirth", cmd(10215, 14, (6, "Q", HERO)).hex())
