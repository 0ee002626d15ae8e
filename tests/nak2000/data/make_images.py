#!/usr/bin/env python3
"""Writes the small PNG pictures of the widget tests (plain zlib + struct, no imaging library).

  pic_200x100.png, pic_50x50.png  pictures for the image loader's fitting
  uis/sheet_a.png                 32 x 32 layout texture: red, green, blue and white quarters
                                  (16 x 16 each, red top-left, green top-right)
  uis/sheet_b.png                 16 x 16 layout texture: yellow
Run from this folder; the files are committed.
"""
import struct
import zlib


def png(path, width, height, pixel):
    rows = b"".join(
        b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def quarters(x, y):
    if y < 16:
        return (255, 0, 0, 255) if x < 16 else (0, 255, 0, 255)
    return (0, 0, 255, 255) if x < 16 else (255, 255, 255, 255)


png("pic_200x100.png", 200, 100, lambda x, y: (200, 100, 0, 255))
png("pic_50x50.png", 50, 50, lambda x, y: (0, 100, 200, 255))
png("uis/sheet_a.png", 32, 32, quarters)
png("uis/sheet_b.png", 16, 16, lambda x, y: (255, 255, 0, 255))
