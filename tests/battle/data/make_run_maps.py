#!/usr/bin/env python3
"""Writes the two map files of the whole-battle tests (tests/battle/battlerun_*.cpp).

run_td.mt, tower defence, 5 columns x 12 rows of 106-point cells (keys "column_row", rows
counted from the top as in every map file):
  - start points 1_0 and 3_0, the goal 1_11, obstacles 4_5 and 4_6;
  - four hero places beside the road of column 1: 0_3, 2_3, 0_6, 2_6;
  - the road of 1_0 straight down column 1; the road of 3_0 down column 3 and along the
    bottom row to the goal. A road is written goal first, as the files store it.
run_pk.mt, close combat, 5 columns x 9 rows: the player's heroes on row 7 (0_7, 2_7, 4_7),
the enemy's on row 1 (1_1, 3_1).
run_bench.mt, the whole-battle benchmark's field (bench/battle_whole.cpp): like run_td.mt
with a fifth hero place, 4_3.

Each map has one background picture, mapSource/<map>_bg.png, written here as well: the cells
in two shades of green (the grid stands 55 points in from the left), the cells of the roads in
brown, the obstacles grey.

Usage: make_run_maps.py [folder]   (default: the folder of this script)
"""
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def road(start, cells):
    # Stored goal first, the start cell last.
    return start + "=" + ",".join(reversed(cells))


CELL = 106
OFFSET_X = 55
WIDTH = 640


def png(width, height, rows):
    """A PNG file of RGB rows (top row first), each a bytes object of width x 3."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def background(columns, rows, roads, obstacles):
    """The field picture; `roads` and `obstacles` are sets of file keys (rows from the top)."""
    height = rows * CELL
    lines = []
    for y_down in range(height):
        file_row = y_down // CELL
        line = bytearray()
        for x in range(WIDTH):
            column = (x - OFFSET_X) // CELL if x >= OFFSET_X else -1
            key = "%d_%d" % (column, file_row)
            if column < 0 or column >= columns:
                colour = (34, 60, 34)
            elif key in obstacles:
                colour = (110, 110, 110)
            elif key in roads:
                colour = (150, 110, 60)
            elif (column + file_row) % 2:
                colour = (70, 130, 60)
            else:
                colour = (85, 150, 70)
            line += bytes(colour)
        lines.append(bytes(line))
    return png(WIDTH, height, lines)


def td_map(places=("0_3=1", "2_3=1", "0_6=1", "2_6=1")):
    column1 = ["1_%d" % row for row in range(12)]
    column3 = ["3_%d" % row for row in range(12)] + ["2_11", "1_11"]
    kinds = ["1_0=2", "3_0=2", "1_11=3", "4_5=1", "4_6=1"]
    return "\n".join([
        '<?xml version="1.0" encoding="utf-8"?>',
        "<mapData>",
        "  <gridNum>5,12</gridNum>",
        "  <gridSize>0,0</gridSize>",
        "  <GridType>%s</GridType>" % ":".join(kinds),
        "  <sceneObject>%s</sceneObject>" % ":".join(places),
        "  <roadPath>%s:%s</roadPath>" % (road("1_0", column1), road("3_0", column3)),
        "  <backgroundImg>run_td_bg.png</backgroundImg>",
        "</mapData>",
        "",
    ])


def pk_map():
    return "\n".join([
        '<?xml version="1.0" encoding="utf-8"?>',
        "<mapData>",
        "  <gridNum>5,9</gridNum>",
        "  <gridSize>0,0</gridSize>",
        "  <pkMyHero>0_7:2_7:4_7</pkMyHero>",
        "  <pkEnemyHero>1_1:3_1</pkEnemyHero>",
        "  <backgroundImg>run_pk_bg.png</backgroundImg>",
        "</mapData>",
        "",
    ])


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else HERE
    os.makedirs(os.path.join(folder, "mapDatas"), exist_ok=True)
    os.makedirs(os.path.join(folder, "mapSource"), exist_ok=True)
    roads = set(["1_%d" % row for row in range(12)] + ["3_%d" % row for row in range(12)]
                + ["2_11"])
    pictures = (("run_td_bg.png", background(5, 12, roads, {"4_5", "4_6"})),
                ("run_pk_bg.png", background(5, 9, set(), set())))
    for name, data in pictures:
        with open(os.path.join(folder, "mapSource", name), "wb") as out:
            out.write(data)
    bench = td_map(("0_3=1", "2_3=1", "0_6=1", "2_6=1", "4_3=1"))
    for name, text in (("run_td.mt", td_map()), ("run_pk.mt", pk_map()), ("run_bench.mt", bench)):
        with open(os.path.join(folder, "mapDatas", name), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
