#!/usr/bin/env python3
"""Where drops come to rest: the offsets of COUNT drops made one after another after
srand48(SEED), from the C library's 48-bit generator re-done here.

    npc_reward_offsets.py SEED COUNT

Each coordinate draws a distance (lrand48() % 60) and then a side (-1 when lrand48() % 100 is
below 51, else +1); x first, then y. Prints "x y" for each drop.
"""
import sys

A, C, MASK = 0x5DEECE66D, 0xB, (1 << 48) - 1


class Rand48:
    def __init__(self, seed):
        self.state = (((seed & 0xFFFFFFFF) << 16) | 0x330E) & MASK

    def lrand48(self):
        self.state = (A * self.state + C) & MASK
        return self.state >> 17


def offset(generator):
    distance = generator.lrand48() % 60
    side = -1 if generator.lrand48() % 100 < 51 else 1
    return distance * side


if __name__ == "__main__":
    generator = Rand48(int(sys.argv[1]))
    for _ in range(int(sys.argv[2])):
        x = offset(generator)
        y = offset(generator)
        print(x, y)
