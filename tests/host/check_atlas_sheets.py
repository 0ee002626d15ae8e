#!/usr/bin/env python3
"""The full atlas's contact sheets (tools/atlas.py, run by host_screen_fixtures).

    check_atlas_sheets.py ATLAS

For each of 640x960 and 640x1136: contact-WxH.png is 12 thumbnails of a quarter size
(160 x 240, 160 x 284) over 36-pixel label bands a row, 12 rows for the factory's 144 screens,
read from the PNG header; in the top row of cells (rows 1 to 12 of the factory, their states
from rows.txt), a row not built is grey, a failed one framed in red, an opened one neither;
the label bands of the first two cells hold the labels' pixels. Python's standard library only.
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from compare_png import read_png  # noqa: E402

COLUMNS, CELL_W, BAND_H, ROWS = 12, 160, 36, 144
RED = (230, 20, 20)
GREY = (128, 128, 128)


def fail(message):
    print("check_atlas_sheets: " + message)
    sys.exit(1)


def near(colour, wanted):
    return all(abs(a - b) <= 8 for a, b in zip(colour, wanted))


def check(atlas, size, states):
    thumb_h = int(size.split("x")[1]) // 4
    cell_h = thumb_h + BAND_H
    path = os.path.join(atlas, "contact-%s.png" % size)
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        fail("%s is not a PNG file" % path)
    wanted = (COLUMNS * CELL_W, (ROWS // COLUMNS) * cell_h)
    if struct.unpack(">II", head[16:24]) != wanted:
        fail("%s is %dx%d, not %dx%d" % ((path,) + struct.unpack(">II", head[16:24]) + wanted))
    width, _, pixels = read_png(path, max_rows=cell_h)

    def at(x, y):
        return pixels[y * width + x]

    for cell in range(COLUMNS):
        state = states[(cell + 1, size)]
        frame = at(cell * CELL_W + 1, thumb_h // 2)
        middle = at(cell * CELL_W + CELL_W // 2, thumb_h // 2)
        if state == "failed" and not near(frame, RED):
            fail("%s: cell %d failed but has no red frame (%s)" % (size, cell + 1, frame))
        if state != "failed" and near(frame, RED):
            fail("%s: cell %d is %s but framed in red" % (size, cell + 1, state))
        if state == "not built" and not near(middle, GREY):
            fail("%s: cell %d is not built but not grey (%s)" % (size, cell + 1, middle))
    for cell in (0, 1):
        lit = sum(1 for y in range(thumb_h, cell_h)
                  for x in range(cell * CELL_W, (cell + 1) * CELL_W) if max(at(x, y)) > 90)
        if lit < 20:
            fail("%s: the label band of cell %d holds %d lit pixels" % (size, cell + 1, lit))


def main(atlas):
    states = {}
    with open(os.path.join(atlas, "rows.txt"), encoding="utf-8") as f:
        for line in f.read().splitlines():
            number, _, _, size, state = line.split("\t")
            states[(int(number), size)] = state.split(" (")[0]
    for size in ("640x960", "640x1136"):
        check(atlas, size, states)
    print("check_atlas_sheets: ok")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        fail("usage: check_atlas_sheets.py ATLAS")
    sys.exit(main(sys.argv[1]))
