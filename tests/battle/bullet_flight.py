#!/usr/bin/env python3
"""Expected flights of the battle's bullets, computed from the flight rules alone.

    bullet_flight.py tracking SX SY TX TY UPDATES   a tracking bullet at a still target
    bullet_flight.py line SX SY AX AY RANGE UPDATES a straight bullet
    bullet_flight.py rotation X Y [X Y ...]         the picture's rotation for each vector (X, Y)

The flight counts single-precision floats, whole points per step. The shot makes the first
step at tick 0. The bullet timer (interval 1) gets one run per timer update; its first run only
starts its clock, so steps follow on updates 2, 3, ... with the timer's run count as the tick.

Prints one line per update from 0 (the shot): "update x y state", state 1 while flying,
2 on the update the bullet arrives or ends (a tracking bullet calls its handler then); for
"rotation" one number a line.
"""
import math
import struct
import sys


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def flight_counts(speed, tick, width, height, distance):
    flight = f32(speed * tick)
    nx = math.trunc(f32(f32(f32(flight * width) / distance) + 1))
    ny = math.trunc(f32(f32(f32(flight * height) / distance) + 1))
    return float(nx), float(ny)


def ticks(updates):
    """The tick each update passes to the step (None: no step on that update)."""
    yield 0, 0
    for update in range(1, updates + 1):
        yield update, (None if update == 1 else update)


def tracking(sx, sy, tx, ty, updates, speed=9):
    dx, dy = f32(sx - tx), f32(sy - ty)
    width, height = abs(dx), abs(dy)
    distance = f32(math.sqrt(f32(f32(width * width) + f32(height * height))))
    x, y, cx, cy = f32(sx), f32(sy), 0.0, 0.0
    for update, tick in ticks(updates):
        if tick is not None:
            if distance == 0:
                print(update, x, y, 2)
                return
            nx, ny = flight_counts(speed, tick, width, height, distance)
            if nx < width:
                step_x, cx = nx - cx, nx
            else:
                step_x, cx = f32(width - cx), width
            if ny < height:
                step_y, cy = ny - cy, ny
            else:
                step_y, cy = f32(height - cy), height
            step_x, step_y = math.trunc(step_x), math.trunc(step_y)
            x = f32(x - step_x) if dx > 0 else f32(x + step_x)
            y = f32(y - step_y) if dy > 0 else f32(y + step_y)
            if cx == width and cy == height:
                print(update, x, y, 2)
                return
        print(update, x, y, 1)


def line(sx, sy, ax, ay, reach, updates, speed=10):
    dx, dy = f32(sx - ax), f32(sy - ay)
    width, height = abs(dx), abs(dy)
    distance = f32(math.sqrt(f32(f32(width * width) + f32(height * height))))
    x, y, cx, cy, flown = f32(sx), f32(sy), 0.0, 0.0, 0.0
    for update, tick in ticks(updates):
        if tick is not None:
            nx, ny = flight_counts(speed, tick, width, height, distance)
            step_x, step_y = math.trunc(nx - cx), math.trunc(ny - cy)
            cx, cy = nx, ny
            if dx <= 0:
                step_x = -step_x
            if dy <= 0:
                step_y = -step_y
            x, y = f32(x - step_x), f32(y - step_y)
            flown = f32(flown + f32(math.sqrt(step_x * step_x + step_y * step_y)))
            if flown >= reach:
                print(update, x, y, 2)
                return
        print(update, x, y, 1)


def rotation(x, y):
    product = f32(f32(math.atan2(f32(y), f32(x))) * 180.0)
    degrees = 180.0 - product / 3.141592653
    if degrees < 0:
        degrees += 360.0
    print(f32(degrees))


if __name__ == "__main__":
    kind, numbers = sys.argv[1], [float(word) for word in sys.argv[2:]]
    if kind == "tracking":
        tracking(*numbers[:4], int(numbers[4]))
    elif kind == "line":
        line(*numbers[:5], int(numbers[5]))
    elif kind == "rotation":
        for index in range(0, len(numbers) - 1, 2):
            rotation(numbers[index], numbers[index + 1])
