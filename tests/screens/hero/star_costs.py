#!/usr/bin/env python3
"""The star-up's money cost and its attack and defence gain, worked out on their own from the
rule of the star-up screen: for a hero at star s of quality q whose family's money base is m,

    cost = trunc((s + 1) * m * 1.5 ** (q - 1))
    gain = max(trunc((s + 1) * 20 * 1.5 ** (q - 1)), 0)

both in double precision (Python's float).

Prints one line per case: <star> <quality> <money base> <cost> <gain>.
"""
import math

CASES = [
    (9, 3, 1000),   # the rule's own example: 10 x 1000 x 2.25 = 22500, gain 450
    (0, 1, 1000),   # quality 1: no factor
    (7, 3, 100),    # the world's Talon at star 7 (family 60)
    (2, 4, 333),    # a fraction cut off: 3371.625 and 202.5
    (4, 0, 1000),   # quality 0: the factor below 1
    (9, 6, 1000),   # the highest quality: 75937.5 and 1518.75
]

for star, quality, base in CASES:
    factor = 1.5 ** (quality - 1)
    cost = math.trunc((star + 1) * base * factor)
    gain = max(math.trunc((star + 1) * 20 * factor), 0)
    print(star, quality, base, cost, gain)
