#!/usr/bin/env python3
"""Expected monster levels of a new-tower floor, from the player's level L, the bonus level b,
the floor f and the difficulty d:

    d 0 or 1:  L + b - 8 + 3 f
    d 2:       L + b + 8 + ceil(4.5 f)
    d 3:       L + b + 24 + 6 f
    other d:   0 (no level: the monsters keep their base rows)

A computed level below 1 becomes 1.

Usage: wave_levels.py  -> one line per case: <L> <b> <f> <d> <level>
"""
import math

CASES = [
    (30, 0, 10, 2),   # the worked example: 30 + 8 + 45 = 83
    (30, 0, 10, 0),
    (30, 0, 10, 1),
    (30, 0, 10, 3),
    (30, 5, 3, 2),    # 4.5 x 3 = 13.5 rounds up
    (30, -5, 7, 2),
    (20, 7, 0, 3),
    (1, 0, 1, 1),     # 1 - 8 + 3 = -4: raised to 1
    (8, 0, 0, 0),     # exactly 0: raised to 1
    (2, -30, 0, 3),   # a negative bonus below the floor: raised to 1
    (9, 0, 0, 1),     # 1 stays 1
    (30, 0, 10, 4),
    (30, 0, 10, -1),
]


def level(L, b, f, d):
    if d in (0, 1):
        value = L + b - 8 + 3 * f
    elif d == 2:
        value = L + b + 8 + math.ceil(4.5 * f)
    elif d == 3:
        value = L + b + 24 + 6 * f
    else:
        return 0
    return max(value, 1)


for case in CASES:
    print(*case, level(*case))
