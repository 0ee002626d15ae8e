#!/usr/bin/env python3
"""Compares a screenshot with its golden picture, within a tolerance.

    compare_png.py SHOT GOLDEN [--channel N] [--fraction F] [--diff OUT.png]

Both are 8-bit RGB or RGBA PNG files of the same size, read with Python's zlib (every row
filter undone here). A pixel differs when one of its channels differs by more than N (default
24); the pictures match when at most the fraction F of the pixels (default 0.002) differ.
With --diff, a picture of the differing pixels (white) is written. Exit status 0 on a match,
1 on a mismatch, 2 when a file cannot be read.
"""
import argparse
import struct
import sys
import zlib


def read_png(path, max_rows=None):
    """(width, height, pixels) of the picture; with max_rows only its top rows are undone (and
    height is their number)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    if header is None:
        raise ValueError(f"{path}: no header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing is read")
    step = 4 if colour == 6 else 3
    stride = width * step
    if max_rows is not None:
        height = min(height, max_rows)
        raw = zlib.decompressobj().decompress(idat, height * (stride + 1))
    else:
        raw = zlib.decompress(idat)
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up = previous[i]
            corner = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                guess = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + guess) & 0xFF
            elif kind != 0:
                raise ValueError(f"{path}: unknown row filter {kind}")
        rows.append(line)
        previous = line
    pixels = [tuple(row[x * step:x * step + 3]) for row in rows for x in range(width)]
    return width, height, pixels


def write_mask(path, width, height, mask):
    rows = b"".join(b"\0" + bytes(255 if mask[y * width + x] else 0 for x in range(width))
                    for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" +
                chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def compare(shot, golden, shot_name, golden_name, channel=24, fraction=0.002, diff=None):
    """Compares two pictures read as read_png answers; prints the verdict, answers the exit
    status (0 a match, 1 a mismatch). With `diff`, the differing pixels go there."""
    if shot[:2] != golden[:2]:
        print(f"compare_png: {shot_name} is {shot[0]}x{shot[1]}, "
              f"{golden_name} is {golden[0]}x{golden[1]}", file=sys.stderr)
        return 1
    width, height = shot[:2]
    mask = [max(abs(a - b) for a, b in zip(p, q)) > channel for p, q in zip(shot[2], golden[2])]
    differing = sum(mask)
    share = differing / (width * height)
    if diff:
        write_mask(diff, width, height, mask)
    verdict = "matches" if share <= fraction else "differs from"
    print(f"compare_png: {shot_name} {verdict} {golden_name}: {differing} of {width * height} "
          f"pixels ({share:.2%}) differ by more than {channel} in a channel "
          f"(allowed: {fraction:.2%})")
    return 0 if share <= fraction else 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("shot")
    parser.add_argument("golden")
    parser.add_argument("--channel", type=int, default=24)
    parser.add_argument("--fraction", type=float, default=0.002)
    parser.add_argument("--diff")
    args = parser.parse_args()
    try:
        shot = read_png(args.shot)
        golden = read_png(args.golden)
    except (OSError, ValueError, zlib.error, struct.error) as error:
        print(f"compare_png: {error}", file=sys.stderr)
        return 2
    return compare(shot, golden, args.shot, args.golden, args.channel, args.fraction, args.diff)


if __name__ == "__main__":
    sys.exit(main())
