#!/usr/bin/env python3
"""Expected firings of the widget timers, simulated from the timer arithmetic alone.

Each frame the manager runs ceil(speed factor) updates; each update gives every started,
unpaused timer one tick. A tick adds 1000 // system rate ms; the first tick only starts the
clock; later ticks fire (elapsed // period) times, period = (1000 // frame rate) * interval.
Prints one line per scenario: its name and the frame number of every firing, in order.
"""
import math

SCENARIOS = [
    # name, interval, repeat, frame rate, speed factor, frames, paused frames
    ("interval1", 1, 0, 60, 1.0, 10, ()),
    ("interval30", 30, 0, 60, 1.0, 100, ()),
    ("interval5_speed2", 5, 0, 60, 2.0, 30, ()),
    ("interval5_speed3", 5, 0, 60, 3.0, 30, ()),
    ("interval4_speed1.5", 4, 0, 60, 1.5, 20, ()),
    ("rate30", 1, 0, 30, 1.0, 20, ()),
    ("rate25_interval3", 3, 0, 25, 1.0, 40, ()),
    ("paused", 4, 0, 60, 1.0, 30, range(6, 12)),
    ("paused_speed2", 3, 0, 60, 2.0, 20, range(4, 9)),
    ("repeat3", 2, 3, 60, 1.0, 20, ()),
    ("interval0", 0, 0, 60, 1.0, 5, ()),
]


def simulate(interval, repeat, frame_rate, factor, frames, paused, system_rate=60):
    interval = max(interval, 1)
    step = 1000 // system_rate
    period = (1000 // frame_rate) * interval
    total = last = ticks = fired = 0
    firings = []
    for frame in range(1, frames + 1):
        for _ in range(math.ceil(factor)):
            if frame in paused or (repeat and fired == repeat):
                continue
            ticks += 1
            total += step
            if ticks == 1:
                last, elapsed = total, 0
            else:
                elapsed = total - last
            if elapsed >= period:
                last = total - elapsed % period
                for _ in range(elapsed // period):
                    if repeat and fired == repeat:
                        break
                    fired += 1
                    firings.append(frame)
    return firings


for name, *args in SCENARIOS:
    print(name, *simulate(*args))
