#!/usr/bin/env python3
"""Writes the base-data pack fixtures of the table-manager tests with Python's own zlib and
struct: a 32-bit little-endian text length, then zlib.compress of the text. Also writes
expected_rows.txt, the data rows of every well-formed pack as Python reads the line rules:
"<pack> <table> <row number> <first cell>" per row, in load order."""
import os
import struct
import zlib

DATE = "<txtDateSeparator>"
NAME = "<txtNameSeparator>"


def pack(text, declared=None):
    raw = text.encode("utf-8")
    length = len(raw) if declared is None else declared
    return struct.pack("<I", length) + zlib.compress(raw)


def entries(*pairs):
    return DATE.join(name + NAME + content for name, content in pairs)


VIP_LF = "a\nb\nc\n0\t0\t特权\t1_2_3\tx\t1\t2\t3\t4\t5\t6\n"
# Line ends "\r\n"; the second line is blank, so the lone "\r" is a header.
VIP_CRLF = "head1\r\n\r\nhead3\r\n1\t10\tp\tr\t\t0\t0\t1\t2\t3\t4\r\n2\t20\tq\ts\t\t0\t0\t5\t6\t7\t8\r\n"
# An empty line after the first does not count; a line of blanks counts but is dropped.
GANG_BLANKS = "h1\n\nh2\nh3\n1\t100\t10\n \t \t\n2\t200\t20\n\n3\t300\t30"
# Two rows of id 5; the first stands higher in the file.
SOUND_DUPLICATES = "h\nh\nh\n5\t0\tfirst.mp3\t\n6\t0\tsix.mp3\t\n5\t0\tsecond.mp3\t\n"
GUIDE = "h\nh\nh\n3\t0\t0\t\t\t\t\tp\t1:2\t3:4\t2\t7\t1\n3\t0\t0\t\t\t\t\tq\t1:2\t3:4\t0\t0\t2\n"
CELLS = "h\nh\nh\n 42\t text \t7a\t\n-3\tleading and trailing \t\t\n"

GOOD = {
    "lf": entries(("vip.txt", VIP_LF)),
    "crlf": entries(("vip.txt", VIP_CRLF)),
    "many": entries(("gang.txt", GANG_BLANKS), ("sound.txt", SOUND_DUPLICATES),
                    ("newPlayerGuide.txt", GUIDE), ("resourceload.txt", CELLS),
                    # None of these names is a table of ours: their lines are dropped.
                    ("VIP.txt", VIP_LF), ("vip", VIP_LF), ("unknown.txt", VIP_LF),
                    # Neither an empty name nor empty content adds anything.
                    ("", VIP_LF), ("others.txt", ""),
                    # Whatever follows a second name marker is not content.
                    ("dialog.txt", "h\nh\nh\n9\tscript\n" + NAME + "10\tignored\n"),
                    # A second entry of a table adds its rows behind those of the first.
                    ("gang.txt", "h\nh\nh\n1\t999\t9\n")),
    "empty": "",
}

BAD = {
    "short": b"\x05\x00\x00",
    "oversized": struct.pack("<I", (64 << 20) + 1) + zlib.compress(b"x"),
    "longer_than_declared": pack(entries(("vip.txt", VIP_LF)), declared=10),
    "shorter_than_declared": pack(entries(("vip.txt", VIP_LF)), declared=5000),
    "truncated": pack(entries(("vip.txt", VIP_LF)))[:-6],
    "corrupt": None,  # filled below
    "no_name_marker": pack(entries(("gang.txt", GANG_BLANKS)) + DATE + "vip.txt" + VIP_LF),
    "trailing_marker": pack(entries(("gang.txt", GANG_BLANKS)) + DATE),
}
good_stream = bytearray(pack(entries(("vip.txt", VIP_LF), ("gang.txt", GANG_BLANKS))))
for at in range(8, 16):
    good_stream[at] ^= 0x5A
BAD["corrupt"] = bytes(good_stream)


def data_rows(content):
    """The data lines of one table's content, as the line rules read them."""
    rows = []
    counted = 0
    for piece in content.split("\n"):
        if not piece:
            continue
        piece = piece.replace("\r", "")
        if counted >= 3 and piece.strip(" \t"):
            rows.append(piece.split("\t"))
        counted += 1
    return rows


here = os.path.dirname(os.path.abspath(__file__))
known = {"vip.txt", "gang.txt", "sound.txt", "newPlayerGuide.txt", "resourceload.txt",
         "dialog.txt", "others.txt"}
with open(os.path.join(here, "expected_rows.txt"), "w", encoding="utf-8") as expected:
    for name, text in GOOD.items():
        with open(os.path.join(here, name + ".orvdata"), "wb") as out:
            out.write(pack(text))
        if not text:
            continue
        for entry in text.split(DATE):
            table, content = entry.split(NAME)[:2]
            if table not in known:
                continue
            for number, cells in enumerate(data_rows(content), 1):
                expected.write(f"{name} {table} {number} {cells[0].strip()}\n")
for name, data in BAD.items():
    with open(os.path.join(here, name + ".orvdata"), "wb") as out:
        out.write(data)
