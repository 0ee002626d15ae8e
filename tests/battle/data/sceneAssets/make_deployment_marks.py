#!/usr/bin/python3
"""Writes the deployment marks of the battle tests (run by hand; the output is committed
beside it). Each is a PNG (the engine reads a picture by its contents) of its own size, so that
a test tells the marks apart by their content size:

    img_move.rgba.jpg         a cell a hero may take: 80 x 80, translucent green
    img_move2.rgba.jpg        a cell that would close a road: 70 x 70, translucent red
    img_attackrange.rgba.jpg  the attack range: 100 x 100, a blue disc on transparency
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write_png(path, width, height, pixel):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))
                    for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def disc(x, y):
    inside = (x - 49.5) ** 2 + (y - 49.5) ** 2 <= 50 ** 2
    return (40, 90, 255, 110) if inside else (0, 0, 0, 0)


write_png(os.path.join(HERE, "img_move.rgba.jpg"), 80, 80, lambda x, y: (40, 220, 60, 150))
write_png(os.path.join(HERE, "img_move2.rgba.jpg"), 70, 70, lambda x, y: (230, 40, 40, 170))
write_png(os.path.join(HERE, "img_attackrange.rgba.jpg"), 100, 100, disc)
