#!/usr/bin/python3
"""Simulates when the widget animations show their frames, from the rules of the widget timers
and of the two players alone, for the animation tests.

Timers: each timer-manager update gives a started timer one run; a run adds 1000 // 60 ms to
the timer's total; the first run only starts the clock; then the timer fires elapsed // period
times, period = (1000 // frame rate) * interval, keeping the remainder.

    anim_sim.py frames FRAMES LOOP RATE UPDATES
        A frame animation played before update 1 (playing shows the first frame at once, as
        update 0). One line per frame shown: "show UPDATE FRAME", plus "last UPDATE" after the
        last frame of a run and "end UPDATE" when play ends.
    anim_sim.py actions RATE UPDATES
        An action animation played before update 1; prints "interval N" and one line
        "advance TICK" per advance (the timer passes its run count as the tick).
    anim_sim.py ticks INTERVAL TICK...
        The advances of an action animation's update given those ticks: "advance TICK".
"""
import sys

STEP = 1000 // 60


class Timer:
    def __init__(self, rate):
        self.period = 1000 // rate
        self.total = 0
        self.last = 0
        self.runs = 0

    def run(self):
        """Firings of one run."""
        self.runs += 1
        self.total += STEP
        if self.runs == 1:
            self.last = self.total
            return 0
        elapsed = self.total - self.last
        if elapsed < self.period:
            return 0
        self.last = self.total - elapsed % self.period
        return elapsed // self.period


def frames(count, loop, rate, updates):
    index, runs, playing = 0, 0, True
    timer = Timer(rate)

    def step(update):
        nonlocal index, runs, playing
        print("show", update, index)
        if index + 1 < count:
            index += 1
            return
        print("last", update)
        index = 0
        if loop == 0:
            return
        runs += 1
        if runs >= loop:
            playing = False
            print("end", update)

    step(0)
    for update in range(1, updates + 1):
        if not playing:
            break
        for _ in range(timer.run()):
            if playing:
                step(update)


def advances(interval, ticks):
    last = 0
    for tick in ticks:
        if last == 0:
            last = tick
        elif (tick - last) * 10 > interval:
            last = tick
            print("advance", tick)


def interval_of(rate):
    return int(10 / (1 / 60) / rate)


def actions(rate, updates):
    interval = interval_of(rate)
    print("interval", interval)
    timer = Timer(60)
    ticks = [0]  # the run at play passes the new timer's tick count, 0
    for _ in range(updates):
        if timer.run():
            ticks.append(timer.runs)
    advances(interval, ticks)


if __name__ == "__main__":
    kind, args = sys.argv[1], [int(a) for a in sys.argv[2:]]
    if kind == "frames":
        frames(*args)
    elif kind == "actions":
        actions(*args)
    else:
        advances(args[0], args[1:])
