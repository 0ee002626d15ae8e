#!/usr/bin/env python3
"""Expected values of the buff tests, worked out from the buff rules themselves:

- combining records of one type: the first record of each key counts, later records of a
  key already seen are passed over; the running value c starts at the first counted value,
  a no-stacking record v makes it max(c, v), a stacking one c + v * (100 - c) / 100 with the
  division truncated toward zero, the running value kept to the signed 32-bit range;
- a stun on a hero lasts its duration multiplied by 0.8 once per count of the hero's stun
  count, truncated after every step, and at least 1 tick;
- damage over time ticks duration // 60 times (at least once), one second apart.

Run it to print the rows that buffmanager_test.cpp holds.
"""


def trunc_div(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


def combine(records):
    """records: (assets id, value, no stacking) of one type, in the order added."""
    c = 0
    seen = set()
    for assets, value, no_stacking in records:
        if assets in seen:
            continue
        if c == 0:
            c = value
        elif no_stacking:
            c = max(c, value)
        else:
            c = c + trunc_div(value * (100 - c), 100)
            c = max(-2**31, min(2**31 - 1, c))
        seen.add(assets)
    return c


def stun(duration, count):
    for _ in range(count):
        duration = int(duration * 0.8)
    return max(duration, 1)


def dot_ticks(duration):
    return max(duration // 60, 1)


COMBINE_CASES = [
    ("two stacking", [(1, 30, False), (2, 20, False)]),
    ("two stacking reversed", [(1, 20, False), (2, 30, False)]),
    ("stacking after no-stacking", [(1, 30, True), (2, 50, False)]),
    ("smaller no-stacking leaves", [(1, 30, True), (2, 50, False), (3, 40, True)]),
    ("larger no-stacking replaces", [(1, 30, True), (2, 50, False), (3, 80, True)]),
    ("two slowings", [(1, -30, False), (2, -20, False)]),
    ("same key counts once", [(1, 30, False), (1, 50, False)]),
    ("three stacking", [(1, 30, False), (2, 20, False), (3, 10, False)]),
    ("same key between others", [(1, 40, False), (2, 10, False), (1, 90, False), (3, 25, False)]),
    ("slow then haste", [(1, -50, False), (2, 40, False)]),
    ("one record", [(7, 15, True)]),
    ("a product past 32 bits", [(1, 60, False), (2, 100000000, False)]),
    ("a sum past 32 bits", [(1, 2000000000, False), (2, 2000000000, False)]),
]

STUN_CASES = [(100, 0), (100, 1), (100, 2), (1, 5), (7, 3), (1000, 10), (3, 1)]

DOT_CASES = [150, 30, 60, 0, 181]

if __name__ == "__main__":
    for name, records in COMBINE_CASES:
        rows = ", ".join("{%d, %d, %s}" % (a, v, "true" if n else "false") for a, v, n in records)
        print('{"%s", {%s}, %d},' % (name, rows, combine(records)))
    for duration, count in STUN_CASES:
        print("{%d, %d, %d}," % (duration, count, stun(duration, count)))
    for duration in DOT_CASES:
        print("{%d, %d}," % (duration, dot_ticks(duration)))
