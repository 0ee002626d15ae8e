#!/usr/bin/env python3
"""Where drops come to rest: the offsets of COUNT drops made one after another after
srand48(SEED), from the C library's 48-bit generator re-done here.

    npc_reward_offsets.py SEED COUNT

Each coordinate draws a distance (lrand48() % 60) and then a side (-1 when lrand48() % 100 is
below 51, else +1); x first, then y. Prints "x y" for each drop.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rand48 import Rand48, offset  # noqa: E402


if __name__ == "__main__":
    generator = Rand48(int(sys.argv[1]))
    for _ in range(int(sys.argv[2])):
        x = offset(generator)
        y = offset(generator)
        print(x, y)
