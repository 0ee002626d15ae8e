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

Then --only over that atlas:
- names that name no row (a misspelt one, one among good ones, an empty one) are refused with
  status 2 and the closest names, and change no byte of OUT (nor make a new OUT);
- --only ui_good runs that row alone: its picture is written again, every other file and
  every summary line stays as it was (the four failure lines, the rows, the other rows'
  timings and readable lines), the sheets are drawn again with all four cells;
- --only ui_percent with that screen mended in the stand-in replaces only its own lines:
  its two failure lines go, its row reads "ok", the crashed and the not-built rows' lines
  and files stay, and the sheet's cell of ui_percent loses its red frame while the crashed
  one keeps it.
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


EXPECTED_FAILURES = [
    "002\tui_missing\tMissingComponent\t640x960\tnot built",
    "003\tui_crash\tCrashComponent\t640x960\tcrashed (signal SIGSEGV)",
    "004\tui_percent\tPercentComponent\t640x960\tunformatted text: "
    "'ui_percent/txt_count\\tR12 %d'",
    "004\tui_percent\tPercentComponent\t640x960\ta text passes the window's edge: "
    "ui_percent/txt_count 'R12 %d' at 500 920 690 940",
]
EXPECTED_ROWS = [
    "001\tui_good\tGoodComponent\t640x960\tok",
    "002\tui_missing\tMissingComponent\t640x960\tnot built (no fixture)",
    "003\tui_crash\tCrashComponent\t640x960\tfailed (no fixture)",
    "004\tui_percent\tPercentComponent\t640x960\tfailed (no fixture)",
]
# The files every run draws again from all of OUT: the summaries and the sheets.
SUMMARIES = ("failures.txt", "rows.txt", "timings.txt", "readable.txt", "results.json")


def run_atlas(host, out, extra, mended=""):
    """tools/atlas.py on the four rows into OUT: (status, output)."""
    env = dict(os.environ)
    env.update({"KESRA_DEMO_HOST": os.path.join(HERE, "atlas_stand_in.py"),
                "KESRA_DEMO_RESOURCES": os.path.dirname(out),
                "KESRA_DEMO_SERVER_CONFIG": "http://127.0.0.1:1/",
                "KESRA_ATLAS_FACTORY": os.path.join(DATA, "factory.txt"),
                "KESRA_ATLAS_REAL_HOST": os.path.abspath(host),
                "KESRA_STAND_IN_MENDED": mended})
    done = subprocess.run([sys.executable, "-B", ATLAS, DATA, out, "--sizes", "640x960",
                           "--jobs", "2", "--login", "player:secret:1"] + extra,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env)
    output = done.stdout.decode("utf-8", "replace")
    print(output)
    return done.returncode, output


def snapshot(out):
    """Every file below OUT: its path relative to OUT -> (bytes, modification time)."""
    files = {}
    for folder, _, names in os.walk(out):
        for name in names:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, out)] = (f.read(), os.stat(path).st_mtime_ns)
    return files


def read_lines(out, name):
    with open(os.path.join(out, name), encoding="utf-8") as f:
        return f.read().splitlines()


def sheet_pixel(out, x, y):
    width, _, pixels = read_png(os.path.join(out, "contact-640x960.png"))
    return pixels[y * width + x]


def near(colour, wanted):
    return all(abs(a - b) <= 8 for a, b in zip(colour, wanted))


def check_only(host, out):
    """The --only cases over the full atlas of main()."""
    before = snapshot(out)
    # Names that name no row: refused, the closest names said, no byte of OUT changed.
    refused = [
        ("ui_goood", "the closest: ui_good"),
        ("ui_good,ui_crsh", "the closest: ui_crash"),
        ("ui_good,", "--only '' names no row"),
    ]
    for names, said in refused:
        status, output = run_atlas(host, out, ["--only", names])
        if status != 2:
            fail("--only %s ended with %d, not 2" % (names, status))
        if said not in output or "nothing was changed" not in output:
            fail("--only %s did not say %r and that nothing was changed" % (names, said))
        if snapshot(out) != before:
            fail("the refused --only %s changed OUT" % names)
    fresh = os.path.join(os.path.dirname(out), "atlas-never-made")
    shutil.rmtree(fresh, ignore_errors=True)
    status, _ = run_atlas(host, fresh, ["--only", "ui_goood"])
    if status != 2 or os.path.exists(fresh):
        fail("--only ui_goood into a new folder ended with %d and %s it" % (
            status, "made" if os.path.exists(fresh) else "did not make"))

    # One passing row again: its picture written anew, everything else as it was.
    status, _ = run_atlas(host, out, ["--only", "ui_good"])
    if status != 0:
        fail("--only ui_good ended with %d, not 0" % status)
    after = snapshot(out)
    picture = os.path.join("640x960", "001-ui_good.png")
    if after[picture][1] == before[picture][1]:
        fail("--only ui_good did not write its picture again")
    for path, (data, _) in before.items():
        if path.startswith(os.path.join("640x960", "001-")) or path.startswith("contact-") \
                or path in SUMMARIES:
            continue
        if path not in after or after[path][0] != data:
            fail("--only ui_good %s %s" % ("removed" if path not in after else "changed", path))
    if sorted(after) != sorted(before):
        fail("--only ui_good left the files\n%s\nnot\n%s" % (sorted(after), sorted(before)))
    for name in ("failures.txt", "rows.txt", "readable.txt"):
        if after[name][0] != before[name][0]:
            fail("--only ui_good changed %s:\n%s" % (name, after[name][0].decode()))
    timings = read_lines(out, "timings.txt")
    if not any(l.startswith("001 ui_good 640x960 2.500 ") for l in timings):
        fail("--only ui_good lost its timings line:\n" + "\n".join(timings))
    if not near(sheet_pixel(out, 3 * CELL_W + 80, THUMB_H - 2), RED):
        fail("the sheet drawn again lost the unformatted cell's red frame")

    # A failed row mended: its own lines replaced, the others' kept.
    status, _ = run_atlas(host, out, ["--only", "ui_percent"], mended="ui_percent")
    if status != 0:
        fail("--only ui_percent (mended) ended with %d, not 0" % status)
    failures = read_lines(out, "failures.txt")
    if failures != EXPECTED_FAILURES[:2]:
        fail("after the mended ui_percent failures.txt is\n%s" % "\n".join(failures))
    rows = read_lines(out, "rows.txt")
    wanted = EXPECTED_ROWS[:3] + ["004\tui_percent\tPercentComponent\t640x960\tok (no fixture)"]
    if rows != wanted:
        fail("after the mended ui_percent rows.txt is\n%s" % "\n".join(rows))
    readable = read_lines(out, "readable.txt")
    for line in ("001 ui_good 640x960 readable: 1 of 1 texts",
                 "004 ui_percent 640x960 readable: 1 of 1 texts"):
        if line not in readable:
            fail("after the mended ui_percent readable.txt lacks %r:\n%s"
                 % (line, "\n".join(readable)))
    mended = snapshot(out)
    for path in (os.path.join("640x960", "001-ui_good.png"),
                 os.path.join("640x960", "003-ui_crash.log")):
        if mended.get(path, (None,))[0] != after[path][0]:
            fail("--only ui_percent changed or removed %s" % path)
    checks = [
        ("the mended cell's picture, unframed", sheet_pixel(out, 3 * CELL_W + 80, THUMB_H - 2),
         (250, 250, 250)),
        ("the crashed cell's frame", sheet_pixel(out, 2 * CELL_W + 1, 120), RED),
        ("the row not built is grey", sheet_pixel(out, CELL_W + 80, 120), GREY),
        ("the good cell's picture", sheet_pixel(out, 80, 60), FIXTURE_TOP),
    ]
    for what, colour, wanted in checks:
        if not near(colour, wanted):
            fail("after --only ui_percent, %s: %s, not %s" % (what, colour, wanted))
    if not os.path.exists(os.path.join(out, "contact-other-640x960.png")):
        fail("--only did not draw the group sheet again")


def main(host, out):
    shutil.rmtree(out, ignore_errors=True)
    status, output = run_atlas(host, out, [])
    if status != 1:
        fail("the run ended with %d, not 1" % status)
    failures = read_lines(out, "failures.txt")
    if failures != EXPECTED_FAILURES:
        fail("failures.txt is\n%s\nnot\n%s" % ("\n".join(failures),
                                                "\n".join(EXPECTED_FAILURES)))
    rows = read_lines(out, "rows.txt")
    if rows != EXPECTED_ROWS:
        fail("rows.txt is\n%s\nnot\n%s" % ("\n".join(rows), "\n".join(EXPECTED_ROWS)))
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
    check_only(host, out)
    print("check_atlas_runner: ok")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        fail("usage: check_atlas_runner.py HOST OUT")
    sys.exit(main(sys.argv[1], sys.argv[2]))
