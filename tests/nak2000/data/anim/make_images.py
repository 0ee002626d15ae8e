#!/usr/bin/python3
"""Writes the pictures of the animation-file fixtures (run once; the output is committed).

Each picture is 16 x 16 pixels in four 8 x 8 quarters of plain colours, written with struct and
zlib only, so the test sees where each part of a texture lands on the frame. The same files
go into every folder the fixtures read from, since animation files name their images relative
to their own folder.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDERS = ["sceneObject", "warriors", "animiAssets"]

# top-left, top-right, bottom-left, bottom-right (opaque RGB)
PICTURES = {
    "a.png": [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)],
    "b.png": [(255, 255, 0), (0, 255, 255), (255, 0, 255), (128, 128, 128)],
}


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(quarters):
    rows = b""
    for y in range(16):
        rows += b"\x00"
        for x in range(16):
            r, g, b = quarters[(2 if y >= 8 else 0) + (1 if x >= 8 else 0)]
            rows += bytes((r, g, b, 255))
    header = struct.pack(">IIBBBBB", 16, 16, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


for folder in FOLDERS:
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    for name, quarters in PICTURES.items():
        with open(os.path.join(HERE, folder, name), "wb") as out:
            out.write(png(quarters))
