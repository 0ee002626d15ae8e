#!/usr/bin/env python3
"""Writes the map of the fixture world's battle (level 1011, tests/world/world.d/battleflow/battle.json;
run by hand, the output is committed beside it), in the form of the whole-battle tests'
tower-defence field (tests/battle/data/make_run_maps.py, whose picture function it uses):

    road_td.mt      5 x 12 cells of 106 points (keys "column_row", rows counted from the top):
                    starts 1_0 and 3_0, the goal 1_11; obstacles down column 2 (2_0 to
                    2_9, and 2_11), so that row 10 is the only way across; the road of 1_0 down column 1, the road of 3_0 down column
                    3 and across row 10 (2_10, 1_10) to the goal; the hero places in column 0:
                    0_2, 0_4, 0_6 and 0_8
    road_td_bg.png  its picture: the cells in two greens, the roads brown, the wall grey

The wall keeps the second road's monsters in columns 3 and 4 until row 10, out of reach of
the heroes of column 0 (tests/host/flows/road/road_expect.py): they cross to the goal below the last
hero place, where only a hero moved down into row 10 reaches them.

Usage: make_road_map.py [folder]   (default: the folder of this script)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "battle", "data"))
import make_run_maps  # noqa: E402

COLUMNS, ROWS = 5, 12
STARTS = ("1_0", "3_0")
GOAL = "1_11"
WALL = ["2_%d" % row for row in range(10)] + ["2_11"]
PLACES = ("0_2", "0_4", "0_6", "0_8")
ROAD_1 = ["1_%d" % row for row in range(ROWS)]
ROAD_2 = ["3_%d" % row for row in range(11)] + ["2_10", "1_10", "1_11"]


def road_map():
    kinds = ["%s=2" % start for start in STARTS] + ["%s=3" % GOAL] + ["%s=1" % k for k in WALL]
    roads = (make_run_maps.road(ROAD_1[0], ROAD_1), make_run_maps.road(ROAD_2[0], ROAD_2))
    return "\n".join([
        '<?xml version="1.0" encoding="utf-8"?>',
        "<mapData>",
        "  <gridNum>%d,%d</gridNum>" % (COLUMNS, ROWS),
        "  <gridSize>0,0</gridSize>",
        "  <GridType>%s</GridType>" % ":".join(kinds),
        "  <sceneObject>%s</sceneObject>" % ":".join(p + "=1" for p in PLACES),
        "  <roadPath>%s</roadPath>" % ":".join(roads),
        "  <backgroundImg>road_td_bg.png</backgroundImg>",
        "</mapData>",
        "",
    ])


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else HERE
    with open(os.path.join(folder, "road_td.mt"), "w", encoding="utf-8") as out:
        out.write(road_map())
    picture = make_run_maps.background(COLUMNS, ROWS, set(ROAD_1 + ROAD_2), set(WALL))
    with open(os.path.join(folder, "road_td_bg.png"), "wb") as out:
        out.write(picture)


if __name__ == "__main__":
    main()
