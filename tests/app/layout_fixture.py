#!/usr/bin/env python3
"""Writes the two common layouts the preloader prepares, with their textures, under
PACKAGED/uis: 2x2 PNG files made with Python's zlib.

  layout_fixture.py PACKAGED

UI_commonUI_1136.xml names tex_a.png twice, tex_b.png and notes.txt (not an image);
UI_commonUI_960.xml names tex_960.png.
"""
import os
import struct
import sys
import zlib


def png(rgba, width=2, height=2):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    rows = b"".join(b"\0" + bytes(rgba) * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) +
            chunk(b"IEND", b""))


def layout(images):
    frames = "".join(
        '    <frame name="f%d.png" textureID="%d" x="0" y="0" width="2" height="2" offsetX="0" '
        'offsetY="0" originalWidth="2" originalHeight="2"/>\n' % (i, i + 1)
        for i in range(len(images)))
    return ('<?xml version="1.0" encoding="utf-8"?>\n<ui>\n'
            '  <attributes width="640" height="960" x="0" y="0">\n'
            '    <Image attributeName="uiConfig_1" name="img_bg" assetsID="f0.png" x="0" y="0" '
            'width="2" height="2" scaleX="1" scaleY="1" alpla="1"/>\n'
            '  </attributes>\n  <frames image="%s">\n%s  </frames>\n</ui>\n'
            % (",".join(images), frames)).encode()


def main():
    uis = os.path.join(sys.argv[1], "uis")
    os.makedirs(uis, exist_ok=True)
    files = {
        "tex_a.png": png((255, 0, 0, 255)),
        "tex_b.png": png((0, 255, 0, 255)),
        "tex_960.png": png((0, 0, 255, 255)),
        "notes.txt": b"not an image",
        "UI_commonUI_1136.xml": layout(["tex_a.png", "tex_b.png", "tex_a.png", "notes.txt"]),
        "UI_commonUI_960.xml": layout(["tex_960.png"]),
    }
    for name, data in files.items():
        with open(os.path.join(uis, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
