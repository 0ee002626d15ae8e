#!/usr/bin/env python3
"""Writes zlib_vectors.txt: inputs with their CRC-32 and zlib stream as Python's zlib makes
them, the independent reference for the framework's checksum and compression wrappers.
Each line: <input hex> <crc32 decimal> <zlib level-6 stream hex>  ("-" stands for empty)."""
import os
import zlib

inputs = [
    b"",
    b"123456789",
    b"a",
    b"The quick brown fox jumps over the lazy dog",
    bytes(range(256)),
    b"\x00" * 1000,
    ("\u6218\u6597" * 40).encode("utf-8"),
]
here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "zlib_vectors.txt"), "w") as out:
    for data in inputs:
        hexed = data.hex() or "-"
        out.write(f"{hexed} {zlib.crc32(data)} {zlib.compress(data, 6).hex()}\n")
