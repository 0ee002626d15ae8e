#!/usr/bin/env python3
"""Writes the seeds of fuzz/ccbi.cpp into ccbi/ beside it: animation files made by
tests/support/make_ccbi.py from small descriptions, the test file of tests/engine/data/ccb, and the
effect node test files of tests/ccbext/data/ccb (tiled particles, lit sprites, the game's
animated properties and effect node classes)."""
import json
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(os.path.dirname(here))
sys.path.insert(0, os.path.join(root, "tests", "support"))
import make_ccbi  # noqa: E402


def nested(depth):
    node = {"class": "Node"}
    for _ in range(depth):
        node = {"class": "Layer", "children": [node]}
    return node


seeds = {
    "plain_node": {"root": {"class": "Node"}},
    "looping": {
        "timelines": [{"id": 0, "name": "spin_loop", "duration": 0.5, "next": 0}],
        "autoPlay": 0,
        "root": {"class": "ColorLayer",
                 "properties": [{"name": "opacity", "type": "byte", "value": 10}],
                 "animated": [{"name": "rotation", "type": "degrees",
                               "timelines": [{"id": 0, "keyframes": [
                                   {"time": 0, "value": 0, "easing": "inOut", "rate": 3},
                                   {"time": 0.5, "value": 360}]}]}]},
    },
    "deep": {"root": nested(20)},
}
with open(os.path.join(root, "tests", "engine", "data", "ccb", "effect.json"),
          encoding="utf-8") as source:
    seeds["effect"] = json.load(source)
effects = os.path.join(root, "tests", "ccbext", "data", "ccb")
for name in sorted(os.listdir(effects)):
    if name.endswith(".json"):
        with open(os.path.join(effects, name), encoding="utf-8") as source:
            seeds["ccbext_" + name[:-5]] = json.load(source)
os.makedirs(os.path.join(here, "ccbi"), exist_ok=True)
for name, description in seeds.items():
    with open(os.path.join(here, "ccbi", name), "wb") as out:
        out.write(make_ccbi.encode(description))
