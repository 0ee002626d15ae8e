#!/usr/bin/env python3
"""The light colour a CCLightColorAction of 32 steps sets at each step: every component moves
from the start to the end colour in proportion to the progress, cut to a whole number.

    light_steps.py R0 G0 B0 R1 G1 B1 STEPS

prints "step r g b" for step 1 to STEPS.
"""
import sys
from fractions import Fraction

start = [int(v) for v in sys.argv[1:4]]
end = [int(v) for v in sys.argv[4:7]]
steps = int(sys.argv[7])
for n in range(1, steps + 1):
    t = Fraction(n, steps)
    # int() of a Fraction cuts toward zero.
    print(n, *[int(s + (e - s) * t) for s, e in zip(start, end)])
