#!/usr/bin/env python3
"""Expected timing of the hero skill scripts on the test field, from the timer rule of the
widget library (skill_timing.py beside this file) and the fixture body's timelines
(data/units/make_units.py: attack 10 frames with "frame_attack" at index 4, skill 12 at 6,
skill2 15 at 9, stand 4). A hero's attack frame is the number of that frame counted from 1
(the animation library's frame numbers), so 5, 7 and 10; the fixture hero's attack interval
equals its base interval, so attack frame and length are, unscaled, in twenty-fifths of a
second.

For each script class it prints one C++ table row for heroskillscripts_test.cpp:
    {"class", hit updates, end update, {layer events}}
where updates are counted from 1 after the skill starts (0 = while it starts), "hit updates"
are the updates on which the skill's effects land, "end update" the one on which the skill
ends, and every layer event is (update, layer, timeline name): an animation played above ("A")
or under ("U") the units, or a straight bullet ("L") or tracking bullet ("T") added above them.

    python3 tests/battle/heroskillscripts_timing.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skill_timing import firing_updates  # noqa: E402

# timeline: (frame count, number of "frame_attack" counted from 1)
FRAMES = {"stand": (4, None), "attack": (10, 5), "skill": (12, 7), "skill2": (15, 10)}
RATE_25 = 25
SYSTEM_RATE = 60
CALL_DELAY = 15  # ticks from a call to its hit
CALL_INTERVAL = 60  # ticks between repeated calls


def fire(interval, rate):
    """The update on which a one-shot timer started just before update 1 fires."""
    return firing_updates(interval, rate, 1)[0]


def repeats(interval, rate, count):
    return firing_updates(interval, rate, count)


def anim_for(number):
    return {0: "attack", 1: "skill"}.get(number, "skill2")


def attack_like(timeline, k=1):
    """Attack or skill start: (attack-frame update, end update)."""
    count, index = FRAMES[timeline]
    return fire(index, RATE_25), fire(k * count, RATE_25)


def rows():
    out = []

    # Immediate starts: effects while starting, the end after t.
    for name, t in [("10002_2", 50), ("10017_1", 25), ("10036_1", 150), ("10056_1", 75)]:
        out.append((name, [0], fire(t, RATE_25), [(0, "A", "skill_explode")]))

    f, end = attack_like("attack")
    hit = f + fire(8, RATE_25)
    out.append(("10001_2", [hit], end, [(f, "A", "skill_bullet"), (hit, "A", "explode")]))

    # The tracking bullet's arrival is the bullets' own matter: the test checks the bullet
    # and that the hit comes after it, not the flight's length.
    out.append(("10003_2", None, end, [(f, "T", "skill_bullet")]))

    hit = f + fire(CALL_DELAY, SYSTEM_RATE)
    out.append(("10004_2", [hit], end, [(f, "A", "skill_bullet"), (hit, "A", "skill_explode")]))

    fs, end_s2 = attack_like("skill", 2)
    out.append(("10005_2", [fs], end_s2, []))

    hit = f + fire(5, RATE_25)
    out.append(("10006_2", [hit], end, [(f, "A", "skill_bullet"), (hit, "A", "skill_explode")]))

    fs, end_s = attack_like("skill")
    out.append(("10007_2", [fs], end_s,
                [(fs, "L", "skill_bullet"), (fs, "A", "skill_explode")]))

    # The duration is the stand timeline's, read before the skill animation starts.
    hit = fs + fire(5, RATE_25)
    out.append(("10010_2", [hit], fire(FRAMES["stand"][0], RATE_25), []))

    out.append(("10015_2", [fs], end_s, [(fs, "A", "skill_explode")]))

    hit = f + fire(CALL_DELAY, SYSTEM_RATE)
    out.append(("10027_2", [hit], end, [(f, "U", "skill_bullet"), (hit, "A", "skill_explode")]))

    f2, end_2 = attack_like("skill2")
    out.append(("10029_2", [f2], end_2, [(f2, "A", "explode")]))

    out.append(("10033_1", [fs], end_s, [(fs, "A", "explode")]))

    out.append(("10038_0", [f], end, [(f, "L", "bullet"), (f, "A", "explode")]))

    _, end_3 = attack_like("attack", 3)
    calls = [f] + [f + u for u in repeats(CALL_INTERVAL, SYSTEM_RATE, 2)]
    events = [(calls[0], "A", "skill_bullet"), (calls[0], "A", "skill_explode")]
    events += [(c, "A", "skill_bullet") for c in calls[1:]]
    out.append(("10042_1", [f], end_3, events))

    hit = f + fire(CALL_DELAY, SYSTEM_RATE)
    out.append(("10046_1", [hit], end, [(f, "A", "skill_bullet"), (hit, "A", "skill_explode")]))

    hit = fs + fire(CALL_DELAY, SYSTEM_RATE)
    out.append(("10046_2", [hit], end_s,
                [(fs, "A", "skill2_bullet"), (hit, "A", "skill_explode")]))
    return out


def cpp(row):
    name, hits, end, events = row
    hit_text = "{" + ", ".join(str(h) for h in hits) + "}" if hits is not None else "{}"
    event_text = ", ".join(f'{{{u}, \'{layer}\', "{timeline}"}}' for u, layer, timeline in events)
    return f'{{"{name}", {hit_text}, {end}, {{{event_text}}}}},'


if __name__ == "__main__":
    for row in sorted(rows()):
        print(cpp(row))
