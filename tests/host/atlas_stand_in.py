#!/usr/bin/env python3
"""A stand-in for the host `kesra` in the atlas runner's test (check_atlas_runner.py).

It answers the runner's calls the way the host does, for the four rows of the factory data
file named by KESRA_ATLAS_FACTORY (data/atlas/factory.txt):
  --list-screens          prints that file (number, name, controller, built or not built);
  --screen-fixture FILE   for "ui_crash" ends by the signal SIGSEGV, as a controller that
                          crashes on show ends the host; for any other screen writes
                          --out/<screen>_WxH.png (two colours), its dump, whose text for
                          "ui_percent" keeps an unformatted "%d", and its text boxes (each
                          text readable, but that of "ui_percent", which passes the
                          window's right edge), with the host's atlas lines; a screen
                          named in KESRA_STAND_IN_MENDED (names separated by commas) is
                          mended: "ui_percent" then shows "R12 7" inside the window;
  --script FILE           (the runner's seed start) ends at once, having downloaded nothing;
  --contact-sheet LIST    hands the call on to the real host (KESRA_ATLAS_REAL_HOST), which
                          draws the sheet.
Python's standard library only.
"""
import os
import signal
import struct
import sys
import zlib


def png(width, height, top, bottom):
    """An RGBA PNG whose upper half is `top` and lower half `bottom`."""
    rows = b"".join(b"\x00" + bytes(top if y < height // 2 else bottom) * width
                    for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


def option(args, name):
    return args[args.index(name) + 1] if name in args else None


def main(args):
    if "--list-screens" in args:
        with open(os.environ["KESRA_ATLAS_FACTORY"], encoding="utf-8") as f:
            sys.stdout.write(f.read())
        return 0
    if "--script" in args:
        return 0
    if "--contact-sheet" in args:
        os.execv(os.environ["KESRA_ATLAS_REAL_HOST"],
                 [os.environ["KESRA_ATLAS_REAL_HOST"]] + args)
    import json
    with open(option(args, "--screen-fixture"), encoding="utf-8") as f:
        screen = json.load(f)["screen"]
    print("kesra: start-up finished")
    sys.stdout.flush()
    if screen == "ui_crash":
        os.kill(os.getpid(), signal.SIGSEGV)
    size = option(args, "--size")
    width, height = (int(v) for v in size.split("x"))
    base = os.path.join(option(args, "--out"), "%s_%s" % (screen, size))
    with open(base + ".png", "wb") as f:
        f.write(png(width, height, (30, 90, 200, 255), (250, 250, 250, 255)))
    mended = screen in os.environ.get("KESRA_STAND_IN_MENDED", "").split(",")
    texts = {"ui_good": "ui_good/txt_title\tR7\n",
             "ui_percent": "ui_percent/txt_count\tR12 %s\n" % ("7" if mended else "%d")}
    with open(base + ".txt", "w", encoding="utf-8") as f:
        f.write(texts.get(screen, ""))
    # Where the texts are drawn: a line high, near the window's top; "ui_percent"'s from 500
    # to 700 points across, past the window's right edge.
    left = 500 if screen == "ui_percent" and not mended else 10
    with open(base + ".boxes", "w", encoding="utf-8") as f:
        f.write("window\t%d\t%d\n" % (width, height))
        for line in texts.get(screen, "").splitlines():
            path, text = line.split("\t", 1)
            f.write("%s\t%d %d %d %d\t0 0 %d %d\t-\t16.0\t%s\n"
                    % (path, left, height - 40, left + 190, height - 20, width, height, text))
    print("kesra: screen fixture: %s.png and %s.txt written" % (base, base))
    print("kesra: atlas: opened in 2.500 ms (the show call 2.000 ms, its first frame 0.500 ms)")
    print("kesra: atlas: hidden, kept")
    print("kesra: atlas: resident 1000 kB after the row")
    print("kesra: atlas: malloc 800 kB after the row")
    print("kesra: atlas: game heap 500 kB after the row")
    print("kesra: atlas: resident 1030 kB after 3 more openings")
    print("kesra: atlas: malloc 820 kB after 3 more openings")
    print("kesra: atlas: game heap 505 kB after 3 more openings")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
