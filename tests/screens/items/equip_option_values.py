#!/usr/bin/env python3
"""The card option screen's previews and its resolve request, computed here from the rules of
the screen's description, for equipoption_test.cpp to compare with what the screen shows and
sends. The rows are read from the fixture world (tests/world/world.json and the parts of
tests/world/world.d/); the arithmetic is this script's own.

Prints one tab-separated line per case:

  resolve  NAME  BASE:SOUL,...  FIRST  SECOND  THIRD  TEXT
      the three resolve totals of the picked heroes (in picking order) and the tips text
  levelup  NAME  TARGET_BASE:LEVEL  BASE:LEVEL,...  EXP  LEVEL  COST  TEXT
      the experience the picks give, the level the target reaches, the level-up cost and the
      tips text
  request  COUNT  IDS  HEX
      the resolve request 10071 for that many picks (ids comma-separated, picking order),
      laid out by tests/peer/request_layouts.py's `cmd`; the time stamp (bytes 2 to 5) is 0

Reminders read "R" + their number, a format's values after it, each after a space.
"""
import glob
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "peer"))
from request_layouts import cmd  # noqa: E402


def world_rows():
    tables = {}
    files = [os.path.join(ROOT, "tests", "world", "world.json")]
    # The parts, in world.d/ and its folders, in the order of their file names.
    files += sorted(glob.glob(os.path.join(ROOT, "tests", "world", "world.d", "**", "*.json"),
                              recursive=True), key=os.path.basename)
    for path in files:
        with open(path, encoding="utf-8") as f:
            for name, rows in json.load(f).get("tables", {}).items():
                tables.setdefault(name, []).extend(rows)
    return tables


TABLES = world_rows()
HEROES = {row["heroId"]: row for row in TABLES["heroInfo"]}
QUALITY = {row["quality"]: row for row in TABLES.get("qualityInfo", [])}
LEVEL_EXP = {row["level"]: row["exp"] for row in TABLES.get("upgrateExp", [])}


def step_of(name):
    """The number after "+" in a hero's name, 0 without one (or with more than one "+")."""
    parts = name.split("+")
    if len(parts) != 2:
        return 0
    try:
        return int(parts[1])
    except ValueError:
        return 0


def resolve_totals(picks):
    first = second = third = 0
    for base, soul in picks:
        row = HEROES[base]
        q, n, s = row.get("quality", 0), step_of(row["name"]), soul
        if q == 3:
            first += 50 * s + 50 * n + 150
            third += n + s
            second = math.floor(second + n + 2.0 ** (s - 1))
        elif q == 4:
            first += 750 * s + 500 * n + 1500
            third += 2 * (n + s)
            add = math.floor(2 * n - 1 + 2.0 ** s)
            if add >= 0:
                second += add
        elif q == 5:
            first += 1500 * s + 1000 * n + 3000
            third += 4 * (n + s)
            add = math.floor(9 * n - 4 + 2.0 ** (s + 1))
            if add >= 0:
                second += add
    text = "R425:" + str(first)
    if second != 0:
        text += ", R426 %d" % second
    if third != 0:
        text += ", R427 %d" % third
    return first, second, third, text


def feed_exp(base, level):
    row = HEROES[base]
    return row.get("feedExpBase", 0) + level * row.get("feedExpPerLevel", 0)


def level_reached(level, exp):
    """The hero's level after that much more experience (its own experience being 0): each
    level's row gives the experience that fills it."""
    while level in LEVEL_EXP and exp >= LEVEL_EXP[level]:
        exp -= LEVEL_EXP[level]
        level += 1
    return level


def levelup(target, picks):
    base, level = target
    exp = sum(feed_exp(b, l) for b, l in picks)
    reached = level_reached(level, exp)
    cost = sum(QUALITY[HEROES[b]["quality"]]["materialValue"] for b, _ in picks
               if HEROES[b].get("quality") in QUALITY)
    own = QUALITY.get(HEROES[base].get("quality"))
    if own:
        cost *= own["levelupCostFactor"]
    text = "%sR422:%dR423:%dR424:%d" % (HEROES[base]["name"], exp, reached, cost)
    return exp, reached, cost, text


RESOLVE = [
    # One quality-3 hero of soul level 0 without a step: 150, and 2^-1 has no whole part.
    ("one quality 3 of soul 0", [(1101, 0)]),
    ("quality 3 of soul 2", [(1101, 2)]),
    ("quality 4 of soul 1", [(5101, 1)]),
    ("quality 4 of soul 0", [(5101, 0)]),
    ("quality 5 of step 1", [(5102, 0)]),
    ("quality 3 before quality 5", [(1101, 0), (5102, 3)]),
    ("quality 5 before quality 3", [(5102, 3), (1101, 0)]),
    ("quality 4 before quality 3 of soul 1", [(5101, 0), (5201, 1)]),
    ("quality 2 adds nothing", [(5301, 4)]),
]

LEVELUP = [
    ("two pupils for Talon", (9990, 10), [(6401, 1), (6401, 5)]),
    ("a pupil and a lesson for Warden", (4001, 7), [(6401, 9), (9998, 1)]),
    ("Ember and a pupil for Talon", (9990, 10), [(9991, 20), (6401, 1)]),
]


def main():
    for name, picks in RESOLVE:
        first, second, third, text = resolve_totals(picks)
        spec = ",".join("%d:%d" % p for p in picks)
        print("resolve\t%s\t%s\t%d\t%d\t%d\t%s" % (name, spec, first, second, third, text))
    for name, target, picks in LEVELUP:
        exp, reached, cost, text = levelup(target, picks)
        spec = ",".join("%d:%d" % p for p in picks)
        print("levelup\t%s\t%d:%d\t%s\t%d\t%d\t%d\t%s" % (name, target[0], target[1], spec, exp,
                                                       reached, cost, text))
    for count in (1, 255):
        ids = [6600000 + 7 * i for i in range(count)]
        fields = [(6, "B", count)] + [(7 + 8 * i, "Q", v) for i, v in enumerate(ids)]
        data = cmd(10071, 7 + 8 * count, *fields)
        print("request\t%d\t%s\t%s" % (count, ",".join(map(str, ids)), data.hex()))


if __name__ == "__main__":
    main()
