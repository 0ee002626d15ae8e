#!/usr/bin/env python3
"""Expected firing ticks of the skill scripts' timers, from the widget library's timer rule
(docs/nak2000.md): each timer-manager update adds 1000 // 60 = 16 ms of timer time; a timer's
first update only starts its clock; it fires once the time since then reaches
(1000 // rate) * interval ms. The skill tests take their tick numbers from here.

    python3 tests/battle/skill_timing.py
"""

STEP_MS = 1000 // 60


def firing_updates(interval, rate, count):
    """The updates (counted from 1, the timer started before the first) on which it fires."""
    period = (1000 // rate) * max(interval, 1)
    ticks, last, elapsed_total = [], None, 0
    update = 0
    while len(ticks) < count:
        update += 1
        elapsed_total += STEP_MS
        if last is None:
            last = elapsed_total
            continue
        elapsed = elapsed_total - last
        if elapsed >= period:
            for _ in range(elapsed // period):
                if len(ticks) < count:
                    ticks.append(update)
            last = elapsed_total - elapsed % period
    return ticks


CASES = [
    ("continuation of 10 (rate 25)", 10, 25, 1),
    ("continuation of 3 (rate 25)", 3, 25, 1),
    # The fixture body's "frame_attack" is the attack timeline's fifth frame (frame numbers
    # count from 1).
    ("attack frame of the fixture body's attack (frame 5, rate 25)", 5, 25, 1),
    ("release repeats, interval 60, twice (rate 60)", 60, 60, 2),
    ("repeated call, interval 20, twice (rate 60)", 20, 60, 2),
]

if __name__ == "__main__":
    for name, interval, rate, count in CASES:
        print(f"{name}: {firing_updates(interval, rate, count)}")
