#!/usr/bin/env python3
"""Expected monster-wave schedules, computed from the fixture tables in data/waves/.

The waves of a quest are the ids of its questMapConfig column 16 (1-based file column) that
are not 0 and have a tollgateWaveInfo row, numbered 1, 2, ... in list order. A wave's groups
are the ids of its column 3 that are not 0 and have a bornMonsterWaveInfo row; a group's
monsters are the ids of its column 5 (id * 100 + level with a level) that have a monsterInfo
row. Delays and intervals come from wave column 4, group columns 4 and 6.

Timers follow the widget library's rule: a timer made before update 1 or during update u is
first run in the next update; its first run only starts the clock, then it fires every
max(interval, 1) runs; with a repeat count it completes on its last firing. Within one
update timers run in the order they were made.

Usage: wave_schedule.py  -> one line per event of every scenario:
    <scenario> wave <update> <number> <count>
    <scenario> born <update> <group id> <monster id>
    <scenario> end <update>
    <scenario> state <total> <born> <current wave>     (after the last update)
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# name, quest, first wave, monster level, auto next wave, updates, actions
# An action (update, what) runs after that update: "focus" (next wave's timer from its own
# delay), "now" (next wave at once), "stop" (no more handler calls).
SCENARIOS = [
    ("timed", 8401, 1, 0, True, 900, []),
    ("from_wave_2", 8402, 2, 0, True, 900, []),
    ("level_3", 8403, 1, 3, True, 300, []),
    ("nothing_to_born", 8404, 1, 0, True, 300, []),
    ("no_auto", 8401, 1, 0, False, 900, []),
    ("no_auto_focus", 8401, 1, 0, False, 900, [(300, "focus"), (600, "focus")]),
    ("focus_now_while_waiting", 8401, 1, 0, True, 900, [(150, "now")]),
    ("no_auto_now", 8401, 1, 0, False, 900, [(200, "now"), (400, "now"), (410, "now")]),
    ("stop_in_group", 8401, 1, 0, True, 900, [(130, "stop")]),
    ("past_the_last_wave", 8402, 5, 0, True, 300, []),
]


def atoi(text):
    digits = ""
    text = text.lstrip()
    sign = 1
    if text[:1] in "+-" and text:
        sign = -1 if text[0] == "-" else 1
        text = text[1:]
    for ch in text:
        if not ch.isdigit():
            break
        digits += ch
    return sign * int(digits) if digits else 0


def split_ids(text):
    return [atoi(piece) for piece in text.split("_")] if text else []


def load(name):
    rows = {}
    with open(os.path.join(HERE, "data", "waves", name + ".txt")) as f:
        lines = [line.rstrip("\n") for line in f if line.strip()]
    for line in lines[3:]:
        cells = line.split("\t")
        rows[atoi(cells[0])] = cells
    return rows


QUESTS = load("questMapConfig")
WAVES = load("tollgateWaveInfo")
GROUPS = load("bornMonsterWaveInfo")
MONSTERS = load("monsterInfo")


class Timer:
    def __init__(self, interval, repeat, on_fire, on_complete):
        self.interval = max(interval, 1)
        self.repeat = repeat
        self.on_fire = on_fire
        self.on_complete = on_complete
        self.runs = 0
        self.fired = 0
        self.alive = True


class Scenario:
    def __init__(self, name, quest, first, level, auto):
        self.name = name
        self.level = level
        self.auto = auto
        self.timers = []
        self.update = 0
        self.events = []
        self.stopped = False
        self.ended = False
        self.wave_timer = None
        self.waves = [w for w in split_ids(QUESTS[quest][15]) if w != 0 and w in WAVES]
        self.current = first - 1 if first >= 1 else 0
        self.total = sum(len(self.monsters(g)) for n, w in enumerate(self.waves, 1)
                         if n > self.current for g in self.groups(w))
        self.born = 0
        if self.waves:
            self.start_wave_timer(atoi(WAVES[self.waves[0]][3]))
        self.current += 1

    def groups(self, wave):
        return [g for g in split_ids(WAVES[wave][2]) if g != 0 and g in GROUPS]

    def monsters(self, group):
        ids = [m * 100 + self.level if self.level else m for m in split_ids(GROUPS[group][4])]
        return [m for m in ids if m in MONSTERS]

    def timer(self, interval, repeat, on_fire=None, on_complete=None):
        timer = Timer(interval, repeat, on_fire, on_complete)
        self.timers.append(timer)
        return timer

    def run_update(self):
        self.update += 1
        for timer in list(self.timers):
            if not timer.alive:
                continue
            timer.runs += 1
            if timer.runs > 1 and (timer.runs - 1) % timer.interval == 0:
                timer.fired += 1
                if timer.on_fire:
                    timer.on_fire()
                if timer.alive and timer.repeat and timer.fired == timer.repeat:
                    timer.alive = False
                    if timer.on_complete:
                        timer.on_complete()
        self.timers = [t for t in self.timers if t.alive]

    def start_wave_timer(self, delay):
        if self.wave_timer and self.wave_timer.alive:
            return
        self.wave_timer = self.timer(delay, 1, on_complete=self.do_next_wave)

    def stop_wave_timer(self):
        if self.wave_timer:
            self.wave_timer.alive = False
        self.wave_timer = None

    def wave_at(self, number):
        return self.waves[number - 1] if 1 <= number <= len(self.waves) else None

    def do_next_wave(self):
        wave = self.wave_at(self.current)
        if wave is None:
            self.check_nothing_left()
            return
        for group in self.groups(wave):
            self.timer(atoi(GROUPS[group][3]), 1,
                       on_complete=lambda g=group: self.born_group(g))
        if self.auto and self.wave_at(self.current + 1) is not None:
            self.start_wave_timer(atoi(WAVES[self.wave_at(self.current + 1)][3]))
        self.events.append(("wave", self.update, self.current, len(self.waves)))
        self.current += 1
        self.check_nothing_left()

    def check_nothing_left(self):
        if self.current > len(self.waves) and self.born >= self.total:
            self.report_end()

    def born_group(self, group):
        monsters = self.monsters(group)
        if not monsters:
            return
        queue = list(monsters)
        self.born_one(group, queue.pop(0))
        if queue:
            self.timer(atoi(GROUPS[group][5]), len(queue),
                       on_fire=lambda: self.born_one(group, queue.pop(0)))

    def born_one(self, group, monster):
        if not self.stopped:
            self.events.append(("born", self.update, group, monster))
        self.born += 1
        if self.born == self.total:
            self.report_end()

    def report_end(self):
        if self.ended:
            return
        self.ended = True
        if not self.stopped:
            self.events.append(("end", self.update))

    def focus(self):
        self.stop_wave_timer()
        wave = self.wave_at(self.current)
        if wave is not None:
            self.start_wave_timer(atoi(WAVES[wave][3]))

    def now(self):
        self.stop_wave_timer()
        self.do_next_wave()

    def stop(self):
        self.stop_wave_timer()
        self.stopped = True


def main():
    for name, quest, first, level, auto, updates, actions in SCENARIOS:
        scenario = Scenario(name, quest, first, level, auto)
        for _ in range(updates):
            scenario.run_update()
            for at, what in actions:
                if at == scenario.update:
                    getattr(scenario, what)()
        for event in scenario.events:
            print(name, *event)
        print(name, "state", scenario.total, scenario.born, scenario.current)


main()
