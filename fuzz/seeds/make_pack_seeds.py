#!/usr/bin/env python3
"""Writes the seeds of fuzz/pack.cpp (its compact form: flags, entry count, header, 128-byte
entries, data) and of fuzz/flist.cpp (small list files) into pack/ and flist/ beside it."""
import os
import struct
import zlib

here = os.path.dirname(os.path.abspath(__file__))


def entry(name, offset, stored, unpacked, kind):
    return struct.pack("<II64s36xIIIB3xI", 0, 0, name, offset, stored, unpacked, kind, 0)


def header():
    return struct.pack("<IIIB3xII", 198367, 0, 0, 1, 5000, 0)


text = b"row\t1\n" * 40
packed = zlib.compress(text)
seeds = {
    "stored_and_zlib": bytes([1, 2]) + header()
    + entry(b"ui/a.txt", 0, 5, 5, 9) + entry(b"data\\t.txt", 5, len(packed), len(text), 0)
    + b"hello" + packed,
    "given_hashes": bytes([3, 1]) + header() + entry(b"x.png", 0, 3, 3, 9) + b"abc",
    "offset_past_end": bytes([1, 1]) + header() + entry(b"far.bin", 1000, 10, 10, 9) + b"short",
    "long_name": bytes([1, 1]) + header() + entry(b"N" * 64, 0, 2, 2, 9) + b"ok",
}
os.makedirs(os.path.join(here, "pack"), exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(here, "pack", name), "wb") as f:
        f.write(data)


def record(name, flag):
    return struct.pack("<128sIIIBBBB", name, 10, zlib.crc32(name), 20, flag, 0, 0, 0)


lists = {
    "two_records": struct.pack("<I", 2) + record(b"ui/a.png", 2) + record(b"b.txt", 1),
    "empty": struct.pack("<I", 0),
    "count_too_large": struct.pack("<I", 3) + record(b"a", 0),
    "unsafe_names": struct.pack("<I", 2) + record(b"../up", 0) + record(b"/abs", 1),
}
os.makedirs(os.path.join(here, "flist"), exist_ok=True)
for name, data in lists.items():
    with open(os.path.join(here, "flist", name), "wb") as f:
        f.write(data)
