#!/usr/bin/env python3
"""Writes the regression inputs of fuzz/ccbi.cpp into the folder given (tools/fuzz.sh runs
the target on each with a low memory limit). Too large to keep as files, so made here.

    fuzz/seeds/make_ccbi_regress.py OUTDIR

deep_large_counts: 4 MiB; one string "Node", no timelines, then a chain of 66 bare nodes
(one more level than a reader takes) where each claims as many children as the bytes after
it could hold at 17 bytes a child, and zeros to the end. A reader that makes room for the
claimed children before reading them needs gigabytes before it finds the depth too great.
"""
import os
import struct
import sys

SIZE = 4 << 20
LEVELS = 66


def deep_large_counts():
    out = bytearray(b"KANM")
    out += struct.pack("<HH", 1, 0)           # version, reserved
    out += struct.pack("<IH", 1, 4) + b"Node"  # one string
    out += struct.pack("<I", 0)               # no timelines
    out += struct.pack("<i", -1)              # no auto-play timeline
    for _ in range(LEVELS):
        out += struct.pack("<IBII", 0, 0, 0, 0)  # class "Node", no member, no properties
        left = SIZE - len(out) - 4
        out += struct.pack("<I", left // 17)
    out += bytes(SIZE - len(out))
    return bytes(out)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_ccbi_regress.py OUTDIR")
    os.makedirs(sys.argv[1], exist_ok=True)
    with open(os.path.join(sys.argv[1], "deep_large_counts"), "wb") as out:
        out.write(deep_large_counts())


if __name__ == "__main__":
    main()
