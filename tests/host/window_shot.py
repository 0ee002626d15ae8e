#!/usr/bin/env python3
"""Turns the X server's picture of the host's window (xwd's XWD file) into a PNG file and
checks that the window showed the start-up screen.

    window_shot.py WINDOW.xwd OUT.png [--golden GOLDEN.png --fraction F]

The XWD file is read here (its header, colour entries and ZPixmap rows, TrueColor or
DirectColor with 24 or 32 bits a pixel); the PNG is written with Python's zlib. The picture
fails when it has a single colour (a black window is one), and, with --golden, when more than
the fraction F of its pixels (default 0.002) differ from the golden picture by more than 24
in a channel (compare_png.py's rule). Exit status 0 when it passes, 1 when it fails, 2 when a file cannot
be read.
"""
import argparse
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compare_png  # noqa: E402

# The XWD header: 25 unsigned 32-bit fields, most significant byte first, then the window's
# name up to header_size.
FIELDS = ("header_size file_version pixmap_format pixmap_depth pixmap_width pixmap_height "
          "xoffset byte_order bitmap_unit bitmap_bit_order bitmap_pad bits_per_pixel "
          "bytes_per_line visual_class red_mask green_mask blue_mask bits_per_rgb "
          "colormap_entries ncolors window_width window_height window_x window_y "
          "window_bdrwidth").split()
ZPIXMAP = 2
TRUE_COLOR, DIRECT_COLOR = 4, 5
COLOUR_ENTRY = 12  # pixel (32 bits), red, green, blue (16 bits each), flags, pad


def read_xwd(path):
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 4 * len(FIELDS):
        raise ValueError(f"{path}: too short for an XWD header")
    header = dict(zip(FIELDS, struct.unpack(">25I", data[:4 * len(FIELDS)])))
    if header["file_version"] != 7 or header["pixmap_format"] != ZPIXMAP:
        raise ValueError(f"{path}: not a version-7 ZPixmap XWD file")
    if header["visual_class"] not in (TRUE_COLOR, DIRECT_COLOR):
        raise ValueError(f"{path}: visual class {header['visual_class']} is not read")
    bpp = header["bits_per_pixel"]
    if bpp not in (24, 32):
        raise ValueError(f"{path}: {bpp} bits a pixel are not read")
    width, height = header["pixmap_width"], header["pixmap_height"]
    stride = header["bytes_per_line"]
    at = header["header_size"] + header["ncolors"] * COLOUR_ENTRY
    pixels = data[at:at + stride * height]
    if len(pixels) < stride * height:
        raise ValueError(f"{path}: {len(pixels)} bytes of pixels, {stride * height} expected")
    order = "little" if header["byte_order"] == 0 else "big"
    step = bpp // 8

    def channel(value, mask):
        shift = (mask & -mask).bit_length() - 1
        top = mask >> shift
        return ((value & mask) >> shift) * 255 // top if top else 0

    rows = []
    for y in range(height):
        line = pixels[y * stride:y * stride + width * step]
        row = bytearray()
        for x in range(width):
            value = int.from_bytes(line[x * step:x * step + step], order)
            row += bytes((channel(value, header["red_mask"]), channel(value, header["green_mask"]),
                          channel(value, header["blue_mask"])))
        rows.append(bytes(row))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" +
                chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("xwd")
    parser.add_argument("png")
    parser.add_argument("--golden")
    parser.add_argument("--fraction", type=float, default=0.002)
    args = parser.parse_args()
    try:
        width, height, rows = read_xwd(args.xwd)
    except (OSError, ValueError, struct.error) as error:
        print(f"window_shot: {error}", file=sys.stderr)
        return 2
    write_png(args.png, width, height, rows)
    colours = {row[i:i + 3] for row in rows for i in range(0, len(row), 3)}
    print(f"window_shot: {args.png}: {width}x{height}, {len(colours)} colours")
    if len(colours) < 2:
        print(f"window_shot: the window shows a single colour {tuple(next(iter(colours)))}",
              file=sys.stderr)
        return 1
    if not args.golden:
        return 0
    try:
        golden = compare_png.read_png(args.golden)
    except (OSError, ValueError, zlib.error, struct.error) as error:
        print(f"window_shot: {error}", file=sys.stderr)
        return 2
    shot = (width, height, [tuple(row[i:i + 3]) for row in rows for i in range(0, len(row), 3)])
    return compare_png.compare(shot, golden, args.png, args.golden, fraction=args.fraction)


if __name__ == "__main__":
    sys.exit(main())
