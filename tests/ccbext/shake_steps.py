#!/usr/bin/env python3
"""Where a CCShake puts its target at each step, from the published definition of the
48-bit linear congruential generator behind srand48/lrand48:
X(n+1) = (0x5DEECE66D * X(n) + 0xB) mod 2^48, srand48(s) sets X = (s << 16) + 0x330E,
lrand48 gives the top 31 bits of X. Each sample is b + (a - b) * u with u = lrand48 / 2^31,
a = strength and b = -strength; per step `count` samples of x and of y, alternating x then y,
and the offset on each axis is their mean.

    shake_steps.py SEED STRENGTH_X STRENGTH_Y COUNT STEPS

prints "step dx dy" for step 1 to STEPS.
"""
import sys

seed, sx, sy, count, steps = (int(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3]),
                              int(sys.argv[4]), int(sys.argv[5]))
state = ((seed & 0xFFFFFFFF) << 16) | 0x330E


def lrand48():
    global state
    state = (0x5DEECE66D * state + 0xB) % (1 << 48)
    return state >> 17


def sample(strength):
    u = lrand48() / float(1 << 31)
    return -strength + (strength + strength) * u


for n in range(1, steps + 1):
    xs, ys = 0.0, 0.0
    for _ in range(count):
        xs += sample(sx)
        ys += sample(sy)
    print(n, "%.6f" % (xs / count), "%.6f" % (ys / count))
