#!/usr/bin/env python3
"""What the road through the dungeon (tests/host/flows/road/demo.txt) must come to, worked out
from the fixture world (tests/world/world.json and its parts), the battle's map file and the
script's own touches, without the code under test:

    road_expect.py SCRIPT   -> a JSON object on stdout

The battle of level 1011 (tower defence, 10 lives, quest row: map and waves):
- placement: the map's hero places sorted highest column first, then highest row (rows of
  the grid, counted from the bottom); line-up hero i on sorted place i;
- the script's `tap cell` touches come in pairs: the first selects the hero on its cell, the
  second moves it there (a cell within its move area that no hero holds);
- a monster walks a shortest road from its start to the goal over the cells that are neither
  obstacles nor held by a hero. It is killed when on every such road it walks at least one
  cell's length (106 points) inside some hero's attack range (range measured between cell
  centres, the road a line through the centres): at 60 points a second that is more than
  1.7 s, longer than an attack interval of 60 ticks, and a monster of health 1 dies at any
  hit. It reaches the goal, taking its lives, when no point of any such road comes within
  any hero's range. A field where neither holds for some monster decides nothing and the
  script stops;
- stars by the lives left (tests/battle/battlerun_expect.py's table).

The requests: 10088 (the level, no sweep, count 0) and 10090 (the level, won, the win
marker, the stars, no bonus: no race time runs), laid out with tests/peer/request_layouts.py's
`cmd`, time stamps 0.
"""
import json
import math
import os
import sys
from collections import deque
from xml.etree import ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
HOST = os.path.normpath(os.path.join(HERE, "..", ".."))  # tests/host: the shared modules
SOURCE = os.path.dirname(os.path.dirname(HOST))
sys.path.insert(0, os.path.join(SOURCE, "tests", "world"))
sys.path.insert(0, os.path.join(SOURCE, "tests", "peer"))
sys.path.insert(0, os.path.join(SOURCE, "tests", "battle"))
import battlerun_expect  # noqa: E402
import make_world  # noqa: E402
from request_layouts import cmd  # noqa: E402

LEVEL = 1011
LIVES = 10
CELL = 106
# The world's line-up (the gateway's 10037), typed from tests/world/world.json: cards 5001 to
# 5005 of heroes 9990 (Talon), 9991 (Ember), 9992 (Brine), 9993 (Moss), 9994 (Frost).
LINE_UP = [(5001, 9990), (5002, 9991), (5003, 9992), (5004, 9993), (5005, 9994)]
# The speed the script sets (btn_x1: level 2, three times the clock).
SPEED_LEVEL = 2


def rows_by_key(world, table):
    columns = make_world.table_columns()[table]
    key = columns[0][0]
    return {row[key]: row for row in world["tables"][table]}


def read_map(path):
    root = ElementTree.parse(path).getroot()

    def field(name):
        node = root.find(name)
        return node.text.strip() if node is not None and node.text else ""

    columns, rows = (int(n) for n in field("gridNum").split(","))
    kinds = dict(entry.split("=") for entry in field("GridType").split(":") if entry)
    places = [entry.split("=")[0] for entry in field("sceneObject").split(":") if entry]
    return columns, rows, kinds, places


def cell(key):
    column, row = key.split("_")
    return int(column), int(row)


def script_moves(script):
    taps = []
    with open(script, encoding="utf-8") as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            if words[:2] == ["tap", "cell"]:
                taps.append(words[2])
    if len(taps) % 2:
        raise SystemExit("road_expect: the script's cell touches do not come in pairs")
    return list(zip(taps[0::2], taps[1::2]))


def shortest_roads(start, goal, open_cell):
    """Every shortest road from start to goal over open cells, as lists of cells."""
    def distances(origin):
        seen = {origin: 0}
        queue = deque([origin])
        while queue:
            at = queue.popleft()
            for step in neighbours(at):
                if step not in seen and open_cell(step):
                    seen[step] = seen[at] + 1
                    queue.append(step)
        return seen

    def neighbours(at):
        c, r = at
        return ((c + 1, r), (c - 1, r), (c, r + 1), (c, r - 1))

    to_goal = distances(goal)
    if start not in to_goal:
        raise SystemExit("road_expect: no road from %r" % (start,))
    roads = []

    def walk(road):
        at = road[-1]
        if at == goal:
            roads.append(list(road))
            return
        for step in neighbours(at):
            if to_goal.get(step) == to_goal[at] - 1:
                road.append(step)
                walk(road)
                road.pop()
    walk([start])
    return roads


def centre(c):
    return (c[0] * CELL + CELL / 2, c[1] * CELL + CELL / 2)


SAMPLES_PER_CELL = 212


def longest_stretch(road, hero, reach):
    """The longest part of the road (a line through the cells' centres), in points, that lies
    within `reach` of the hero's cell centre in one piece."""
    hx, hy = centre(hero)
    best = run = 0
    for a, b in zip(road, road[1:]):
        (ax, ay), (bx, by) = centre(a), centre(b)
        for i in range(SAMPLES_PER_CELL):
            t = (i + 0.5) / SAMPLES_PER_CELL
            if math.hypot(ax + (bx - ax) * t - hx, ay + (by - ay) * t - hy) <= reach:
                run += 1
                best = max(best, run)
            else:
                run = 0
    return best * CELL / SAMPLES_PER_CELL


def road_cover(start, goal, open_cell, heroes):
    """"killed", "arrives" or None (undecided) for a monster from `start`."""
    stretches = [max(longest_stretch(road, h, reach) for h, reach in heroes)
                 for road in shortest_roads(start, goal, open_cell)]
    if max(stretches) == 0:
        return "arrives"
    return "killed" if min(stretches) >= CELL else None


def expect(script):
    world = make_world.load_world()
    quests = rows_by_key(world, "questMapConfig")
    heroes_rows = rows_by_key(world, "heroInfo")
    waves = rows_by_key(world, "tollgateWaveInfo")
    groups = rows_by_key(world, "bornMonsterWaveInfo")
    monsters = rows_by_key(world, "monsterInfo")
    quest = quests[LEVEL]
    map_file = None
    for copied in world["assets"]["files"]:
        if copied["file"] == "mapDatas/%s.mt" % quest["map"]:
            map_file = os.path.join(SOURCE, copied["from"])
    columns, rows, kinds, places = read_map(map_file)

    def grid(key):  # file key (rows from the top) to grid cell (rows from the bottom)
        column, row = cell(key)
        return column, rows - 1 - row

    sorted_places = sorted((grid(p) for p in places), key=lambda c: (-c[0], -c[1]))
    standing = {}
    for (card, hero), place in zip(LINE_UP, sorted_places):
        standing[place] = (card, hero)
    for chosen, target in script_moves(script):
        source, aim = grid(chosen), grid(target)
        card, hero = standing.pop(source)
        area = heroes_rows[hero]["moveArea"]
        assert abs(source[0] - aim[0]) + abs(source[1] - aim[1]) <= area, (chosen, target)
        assert aim not in standing and "%s" % target not in kinds, target
        standing[aim] = (card, hero)

    def is_open(c):
        if not (0 <= c[0] < columns and 0 <= c[1] < rows) or c in standing:
            return False
        return kinds.get("%d_%d" % (c[0], rows - 1 - c[1])) != "1"

    goal = [grid(k) for k, kind in kinds.items() if kind == "3"][0]
    heroes = [(place, heroes_rows[hero]["attackRange"]) for place, (card, hero) in standing.items()]
    lives = LIVES
    killed = 0
    for wave in str(quest["waves"]).split("_"):
        for group in str(waves[int(wave)]["groupIds"]).split("_"):
            row = groups[int(group)]
            for monster in str(row["monsterIds"]).split("_"):
                monster_row = monsters[int(monster)]
                assert monster_row["hitPoints"] == 1
                fate = road_cover(grid(row["bornGrid"]), goal, is_open, heroes)
                if fate is None:
                    raise SystemExit("road_expect: the field does not decide the monster from %s"
                                     % row["bornGrid"])
                if fate == "arrives":
                    lives -= monster_row["lifeDamage"]
                else:
                    killed += 1
    stars = battlerun_expect.td_stars(lives)
    won = lives > 0
    placed = [card for card, _ in sorted(standing.values())]
    return {
        "level": LEVEL,
        "lives": lives,
        "killed": killed,
        "stars": stars,
        "won": won,
        "speed_level": SPEED_LEVEL,
        "placed_cards": placed,
        "enter": cmd(10088, 15, (6, "I", LEVEL)).hex(),
        "result": cmd(10090, 17, (6, "I", LEVEL), (10, "B", 1 if stars else 0),
                      (11, "B", 1 if won else 0), (12, "I", stars & 0xFF), (16, "B", 0)).hex(),
    }


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    print(json.dumps(expect(argv[1]), indent=1, sort_keys=True))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
