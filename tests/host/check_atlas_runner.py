#!/usr/bin/env python3
"""The atlas runner (tools/atlas.py) on a factory data file of four rows.

    check_atlas_runner.py HOST OUT

The rows (data/atlas/factory.txt): a built screen with its fixture and golden line
(data/atlas/ui_good.json), a row not built, a controller that crashes on show and a screen
whose dump keeps an unformatted "%d" and whose text passes the window's edge. The runs go to
the stand-in host atlas_stand_in.py; the contact sheet is drawn by the real host HOST. Checked:
the run survives the crash and ends with status 1; failures.txt holds exactly the four expected
lines with their reasons (the text past the edge among them: the sight checks fail a row); the
sheet is one row of twelve 160 x 240 cells over 36-pixel bands (1920 x 276), the crashed and
the unformatted cells framed in red, the row not built grey, the good one its own picture, and
the label bands of two cells hold the labels' pixels; the group sheet of the four rows
(group "other") is six 320 x 480 cells to a row, and readable.txt counts the good row's text.
Python's standard library only.
"""
import os
import shutil
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from compare_png import read_png  # noqa: E402

ATLAS = os.path.join(HERE, "..", "..", "tools", "atlas.py")
DATA = os.path.join(HERE, "data", "atlas")
# The thumbnail at a quarter of 640x960, the band below it (host/contactsheet.h).
CELL_W, THUMB_H, BAND_H = 160, 240, 36
BACKGROUND = (20, 20, 26)  # the sheet's clear colour, 0.08, 0.08, 0.1 of 255
RED = (230, 20, 20)
GREY = (128, 128, 128)
FIXTURE_TOP = (30, 90, 200)  # the stand-in's picture: this colour above, white below


def fail(message):
    print("check_atlas_runner: " + message)
    sys.exit(1)


def main(host, out):
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    env = dict(os.environ)
    env.update({"KESRA_DEMO_HOST": os.path.join(HERE, "atlas_stand_in.py"),
                "KESRA_DEMO_RESOURCES": out, "KESRA_DEMO_SERVER_CONFIG": "http://127.0.0.1:1/",
                "KESRA_ATLAS_FACTORY": os.path.join(DATA, "factory.txt"),
                "KESRA_ATLAS_REAL_HOST": os.path.abspath(host)})
    done = subprocess.run([sys.executable, "-B", ATLAS, DATA, out, "--sizes", "640x960",
                           "--jobs", "2", "--login", "player:secret:1"],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env)
    output = done.stdout.decode("utf-8", "replace")
    print(output)
    if done.returncode != 1:
        fail("the run ended with %d, not 1" % done.returncode)
    with open(os.path.join(out, "failures.txt"), encoding="utf-8") as f:
        failures = f.read().splitlines()
    expected = [
        "002\tui_missing\tMissingComponent\t640x960\tnot built",
        "003\tui_crash\tCrashComponent\t640x960\tcrashed (signal SIGSEGV)",
        "004\tui_percent\tPercentComponent\t640x960\tunformatted text: "
        "'ui_percent/txt_count\\tR12 %d'",
        "004\tui_percent\tPercentComponent\t640x960\ta text passes the window's edge: "
        "ui_percent/txt_count 'R12 %d' at 500 920 690 940",
    ]
    if failures != expected:
        fail("failures.txt is\n%s\nnot\n%s" % ("\n".join(failures), "\n".join(expected)))
    # The stand-in's memory lines: resident 1000 -> 1030 kB (+3 %), the game's heap 500 -> 505
    # kB (+1 %, under the goal), the allocator 800 -> 820 kB; the driver's share 30 - 5 kB.
    with open(os.path.join(out, "timings.txt"), encoding="utf-8") as f:
        timings = f.read().splitlines()
    row = "001 ui_good 640x960 2.500 2.000 0.500 1000 1030 +3.00% 500 505 +1.00% 800 820 +25"
    for line in (row, "the game's heap grown by 2 % or more: 0", "resident grown by 2 % or more: 2"):
        if line not in timings:
            fail("timings.txt lacks %r:\n%s" % (line, "\n".join(timings)))
    if not os.path.exists(os.path.join(out, "640x960", "001-ui_good.png")):
        fail("no picture 001-ui_good.png")

    sheet = os.path.join(out, "contact-640x960.png")
    with open(sheet, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        fail("%s is not a PNG file" % sheet)
    width, height = struct.unpack(">II", head[16:24])
    if (width, height) != (12 * CELL_W, THUMB_H + BAND_H):
        fail("the sheet is %dx%d, not %dx%d" % (width, height, 12 * CELL_W, THUMB_H + BAND_H))
    width, height, pixels = read_png(sheet)

    def at(x, y):
        return pixels[y * width + x]

    def near(colour, wanted):
        return all(abs(a - b) <= 8 for a, b in zip(colour, wanted))

    # Cell k's thumbnail spans x from 160k; its frame is 4 pixels wide inside it.
    checks = [
        ("the good cell's picture", at(80, 60), FIXTURE_TOP),
        ("the good cell's lower half", at(80, 200), (250, 250, 250)),
        ("the good cell has no frame", at(1, 60), FIXTURE_TOP),
        ("the row not built is grey", at(CELL_W + 80, 120), GREY),
        ("the crashed cell's frame", at(2 * CELL_W + 1, 120), RED),
        ("the crashed cell has no picture", at(2 * CELL_W + 80, 120), BACKGROUND),
        ("the unformatted cell's frame", at(3 * CELL_W + 80, THUMB_H - 2), RED),
        ("the unformatted cell's picture", at(3 * CELL_W + 80, 60), FIXTURE_TOP),
        ("an empty cell", at(6 * CELL_W + 80, 120), BACKGROUND),
    ]
    for what, colour, wanted in checks:
        if not near(colour, wanted):
            fail("%s: %s, not %s" % (what, colour, wanted))
    # The label bands: text pixels (brighter than the background) in the first two cells'
    # bands, none in an empty cell's.
    def lit(cell):
        return sum(1 for y in range(THUMB_H, THUMB_H + BAND_H)
                   for x in range(cell * CELL_W, (cell + 1) * CELL_W)
                   if max(at(x, y)) > 90)
    if lit(0) < 20 or lit(1) < 20:
        fail("the label bands of the first two cells hold %d and %d lit pixels" % (lit(0), lit(1)))
    if lit(6) != 0:
        fail("the empty cell's band holds %d lit pixels" % lit(6))
    # The stand-in's controllers are in no folder of screens/: their group is "other", six
    # cells to a row at half the window's size.
    group_sheet = os.path.join(out, "contact-other-640x960.png")
    width, height, pixels = read_png(group_sheet)
    if (width, height) != (6 * 320, 480 + BAND_H):
        fail("the group sheet is %dx%d, not %dx%d" % (width, height, 6 * 320, 480 + BAND_H))
    if not near(pixels[100 * width + 160], FIXTURE_TOP):
        fail("the group sheet's first cell is %s, not the good row's picture"
             % (pixels[100 * width + 160],))
    with open(os.path.join(out, "readable.txt"), encoding="utf-8") as f:
        readable = f.read().splitlines()
    if "001 ui_good 640x960 readable: 1 of 1 texts" not in readable:
        fail("readable.txt lacks the good row's line:\n" + "\n".join(readable))
    print("check_atlas_runner: ok")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        fail("usage: check_atlas_runner.py HOST OUT")
    sys.exit(main(sys.argv[1], sys.argv[2]))
