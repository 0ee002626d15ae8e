#!/usr/bin/env python3
"""The prize roll, frame by frame, written from its rule: the wait starts at 10 and so does
the time since the last move; a frame below the wait adds 20; a frame at or past it moves the
highlight to (moves made + offset) mod 8, offset = target + 8 - total mod 8, and sets the next
wait to min(10 + k*k, 2000) for move k, adding 20 again while moves are left; the frame of the
last move, or the first frame with none left, ends the roll.

Usage: prize_roll.py TARGET TOTAL  prints "<frame> <cell or -1> <wait after the frame> <1 when
the roll ended>" per frame, from frame 1; prize_roll.py seed SEED prints the first number of
drand48's generator seeded as srand48 seeds it (a = 0x5DEECE66D, c = 11, modulo 2**48, the
seed's low 32 bits above 0x330E, the top 31 bits of the state).
"""
import sys

if sys.argv[1] == "seed":
    state = ((int(sys.argv[2]) & 0xFFFFFFFF) << 16) | 0x330E
    print((0x5DEECE66D * state + 11) % 2**48 >> 17)
    sys.exit()
target, total = int(sys.argv[1]), int(sys.argv[2])
offset, moves, elapsed, wait, frame = target + 8 - total % 8, 0, 10, 10, 0
while True:
    frame += 1
    cell = -1
    if elapsed >= wait and moves < total:
        cell, wait, elapsed, moves = (moves + offset) % 8, min(10 + moves * moves, 2000), 0, moves + 1
    if moves < total:
        elapsed += 20
        print(frame, cell, wait, 0)
        continue
    print(frame, cell, wait, 1)
    break
