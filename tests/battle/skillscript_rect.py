#!/usr/bin/env python3
"""Far ends of the band a skill reaches in front of its caster, for the cases of
skillscript_test.cpp: the caster stands at A, its target at T, the band starts at p and runs
`length` scene units on in the direction from A towards T (each axis stepped by
length * |d| // distance, all truncated to integers). Prints one C++ table row per case.

    python3 tests/battle/skillscript_rect.py
"""
import math

# (A, T, p, length)
CASES = [
    ((100, 100), (400, 500), (400, 500), 300),  # target right and above
    ((400, 500), (100, 100), (100, 100), 300),  # target left and below
    ((400, 100), (100, 500), (100, 500), 300),  # target left and above
    ((100, 500), (400, 100), (400, 100), 300),  # target right and below
    ((100, 100), (400, 100), (100, 100), 200),  # straight right, the band from the caster
    ((400, 100), (100, 100), (400, 100), 200),  # straight left
    ((100, 100), (100, 400), (100, 100), 200),  # straight up
    ((100.2, 100.7), (100.9, 100.1), (100, 100), 200),  # less than one unit apart: empty
]


def trunc(value):
    return int(value)  # toward zero


def far_end(a, t, p, length):
    dist = trunc(math.dist(a, t))
    if dist <= 0:
        return None
    dy = trunc(a[1] - t[1])
    dx = trunc(a[0] - t[0])
    step_y = length * abs(dy) // dist
    step_x = length * abs(dx) // dist
    if dx <= 0 and dy < 0:
        return (p[0] + step_x, p[1] + step_y)
    if dx >= 0 and dy >= 1:
        return (p[0] - step_x, p[1] - step_y)
    if dy <= 0 and dx >= 1:
        return (p[0] - step_x, p[1] + step_y)
    if dx < 0 and dy >= 0:
        return (p[0] + step_x, p[1] - step_y)
    return p


def point(xy):
    return "{" + ", ".join(f"{float(v)!r}f" for v in xy) + "}"


if __name__ == "__main__":
    for a, t, p, length in CASES:
        end = far_end(a, t, p, length)
        empty = "true" if end is None else "false"
        end = end or (0, 0)
        print(f"    {{{point(a)}, {point(t)}, {point(p)}, {length}, {empty}, {point(end)}}},")
