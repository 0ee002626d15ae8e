#!/usr/bin/env python3
"""Lit pixels worked out with exact fractions: for a level L and light (lr, lg, lb), every
comparison uses lb and the targets run red to lb, green to lg, blue to lr; L > 0 pulls a
component below lb toward its target, L < 0 pushes one above lb away from it; the result is
cut toward zero (negative to 0) and kept modulo 256, then multiplied by alpha / 255 and cut.

prints "level lr lg lb r g b a -> r' g' b' a'" rows; the levels are binary fractions and
the cases whose alpha product lies on a whole number (other than alpha 0 or 255) are left
out, so float arithmetic gives the same answer.
"""
import math
from fractions import Fraction

LEVELS = [Fraction(1, 4), Fraction(1, 2), Fraction(3, 4), Fraction(1), Fraction(-1, 4),
          Fraction(-1, 2), Fraction(-1)]
LIGHTS = [(200, 200, 200), (255, 0, 0), (10, 120, 230), (0, 255, 90)]
PIXELS = [(100, 150, 250, 255), (10, 10, 10, 255), (250, 100, 250, 200), (0, 255, 128, 77),
          (199, 201, 3, 255), (255, 255, 255, 33)]


def cut(value):
    whole = math.trunc(value)
    return 0 if whole < 0 else whole % 256


def light(level, lr, lg, lb, pixel):
    r, g, b, a = pixel
    if level > 0:
        if r < lb:
            r = cut(r + level * (lb - r))
        if g < lb:
            g = cut(g + level * (lg - g))
        if b < lb:
            b = cut(b + level * (lr - b))
    elif level < 0:
        if r > lb:
            r = cut(r + level * (r - lb))
        if g > lb:
            g = cut(g + level * (g - lg))
        if b > lb:
            b = cut(b + level * (b - lr))
    products = [Fraction(c * a, 255) for c in (r, g, b)]
    if a not in (0, 255) and any(p.denominator == 1 and p != 0 for p in products):
        return None
    return [math.trunc(p) for p in products] + [a]


for level in LEVELS:
    for lr, lg, lb in LIGHTS:
        for pixel in PIXELS:
            result = light(level, lr, lg, lb, pixel)
            if result is None:
                continue
            print(float(level), lr, lg, lb, *pixel, "->", *result)
