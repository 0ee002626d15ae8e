#!/usr/bin/env python3
"""Expected race times of the race dialog, worked out from the rule, independently of the C++
code: a player of level L below the level threshold M gets
B x ((M - L) / 10 + 1) x ((r mod 10 + 96) / 100) seconds, every operation in single
precision, left to right, truncated to a whole number; from M on, B exactly.

    race_times.py cases          "<B> <M> <L> <r> <T>" for the table of cases
    race_times.py seed <r mod 10>
                                 the first seed from 1 whose first lrand48 draw after
                                 srand48(seed) is r mod 10, and that draw: "<seed> <draw>"

lrand48 is the 48-bit linear congruential generator of POSIX: x = (0x5DEECE66D x + 0xB) mod
2^48, answering the top 31 bits; srand48 sets x to the seed's low 32 bits followed by 0x330E.
"""
import struct
import sys


def f32(value):
    return struct.unpack('f', struct.pack('f', value))[0]


def race_time(base, threshold, level, draw):
    if level >= threshold:
        return base
    level_factor = f32(f32(f32(threshold - level) / f32(10)) + f32(1))
    random_factor = f32(f32(draw % 10 + 96) / f32(100))
    seconds = f32(f32(f32(base) * level_factor) * random_factor)
    return int(seconds) if seconds > 0 else 0


def lrand48_first(seed):
    x = ((seed & 0xFFFFFFFF) << 16) | 0x330E
    x = (0x5DEECE66D * x + 0xB) & ((1 << 48) - 1)
    return x >> 17


CASES = [
    # base, threshold, level, draw
    (300, 30, 25, 4),
    (300, 30, 25, 14),
    (300, 30, 25, 0),
    (300, 30, 25, 9),
    (300, 30, 30, 7),
    (300, 30, 31, 7),
    (300, 30, 12, 3),
    (240, 12, 12, 5),
    (90, 60, 1, 2),
    (0, 30, 25, 4),
]


def main():
    if sys.argv[1:] == ['cases']:
        for base, threshold, level, draw in CASES:
            print(base, threshold, level, draw, race_time(base, threshold, level, draw))
    elif len(sys.argv) == 3 and sys.argv[1] == 'seed':
        wanted = int(sys.argv[2])
        seed = 1
        while lrand48_first(seed) % 10 != wanted:
            seed += 1
        print(seed, lrand48_first(seed))
    else:
        sys.exit(__doc__)


main()
