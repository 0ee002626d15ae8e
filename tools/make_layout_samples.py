#!/usr/bin/env python3
"""Writes placeholder layout files for every layout class of the layout data files.

    make_layout_samples.py <output folder> <data file>...

For every top class it writes the class's file, or both files of a pair class, into the output
folder, in the widget library's layout format, with one attribute set per element under the set
number of the data file. Each element is placed in a simple grid inside its container (a
container's elements share its area in rows and columns); images and buttons show a flat
colour picture with the element's name drawn on it, labels and text inputs their name as text,
image labels their name in the small bitmap font written beside the files. Shared pieces take
their inside from the common layout's files, which are written the same way.

Besides the layout files it writes, per layout file, its picture sheet "<file>.png", and once
"sample_font.fnt" with "sample_font.png". Nothing is read but the data files; the output is
the same on every run. The tests, the desktop host and the screen steps build from these files;
a new data file needs no change here.
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "layouts"))
import gen_layouts  # noqa: E402

WIDTH = 640
HEIGHTS = {"pair": (("_640x960.xml", 960), ("_640x1136.xml", 1136)), "single": ((".xml", 960),)}
SINGLE_HEIGHT = 240  # a single-file layout (cell, toast, piece library) is a strip

# 3 x 5 glyphs, one string of 15 bits per character (rows from the top, "#" lit).
GLYPHS = {
    "a": ".#.#.#####.##.#", "b": "##.#.###.#.###.", "c": ".###..#..#...##", "d": "##.#.##.##.###.",
    "e": "####..###..####", "f": "####..##.#..#..", "g": ".###..#.##.#.##", "h": "#.##.#####.##.#",
    "i": "###.#..#..#.###", "j": "..#..#..##.#.#.", "k": "#.##.###.#.##.#", "l": "#..#..#..#..###",
    "m": "#.########.##.#", "n": "##.#.##.##.##.#", "o": ".#.#.##.##.#.#.", "p": "##.#.###.#..#..",
    "q": ".#.#.##.##.#.##", "r": "##.#.###.#.##.#", "s": ".###...#...###.", "t": "###.#..#..#..#.",
    "u": "#.##.##.##.#.##", "v": "#.##.##.##.#.#.", "w": "#.##.##.#####.#", "x": "#.##.#.#.#.##.#",
    "y": "#.##.#.#..#..#.", "z": "###..#.#.#..###", "0": "####.##.##.####", "1": ".#.##..#..#.###",
    "2": "##...#.#.#..###", "3": "###..#.##..####", "4": "#.##.####..#..#", "5": "####..##...###.",
    "6": ".##.#..###.#.#.", "7": "###..#..#.#..#.", "8": "####.#####.####", "9": "####.####..#..#",
    "_": "............###",
}


def glyph(char):
    bits = GLYPHS.get(char.lower(), "###############")
    bits = (bits + "." * 15)[:15]
    return [bits[row * 3:row * 3 + 3] for row in range(5)]


def png_bytes(width, height, pixels):
    rows = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4])
                    for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def colour(name):
    value = zlib.crc32(name.encode())
    # Mid-bright colours, so that the dark name stays readable.
    return (96 + value % 128, 96 + (value >> 8) % 128, 96 + (value >> 16) % 128)


class Sheet:
    """A picture sheet: one frame per picture, each a flat colour with its name drawn on it,
    packed in shelves of at most 512 pixels."""
    SHELF = 512
    FRAME_H = 9

    def __init__(self):
        self.frames = []  # (frame name, x, y, width, height, colour, text)
        self.x = 0
        self.y = 0

    def add(self, frame, text):
        width = min(4 * len(text) + 3, self.SHELF)
        if self.x + width > self.SHELF:
            self.x = 0
            self.y += self.FRAME_H
        self.frames.append((frame, self.x, self.y, width, self.FRAME_H, colour(text), text))
        self.x += width

    def size(self):
        return self.SHELF, max(self.FRAME_H, self.y + self.FRAME_H)

    def png(self):
        width, height = self.size()
        pixels = bytearray(width * height * 4)
        for _, fx, fy, fw, fh, (r, g, b), text in self.frames:
            for y in range(fy, fy + fh):
                for x in range(fx, fx + fw):
                    pixels[(y * width + x) * 4:(y * width + x) * 4 + 4] = bytes((r, g, b, 255))
            for i, char in enumerate(text):
                ox = fx + 2 + 4 * i
                if ox + 3 > fx + fw:
                    break
                for row, bits in enumerate(glyph(char)):
                    for col, bit in enumerate(bits):
                        if bit == "#":
                            at = ((fy + 2 + row) * width + ox + col) * 4
                            pixels[at:at + 4] = bytes((20, 20, 20, 255))
        return png_bytes(width, height, pixels)


def font_files():
    """The bitmap font of the image labels: the glyphs above, 3 x 5, advance 4."""
    chars = sorted(GLYPHS)
    width, height = 4 * len(chars), 6
    pixels = bytearray(width * height * 4)
    lines = ['info face="sample" size=6 bold=0 italic=0 charset="" unicode=1 stretchH=100 '
             'smooth=0 aa=1 padding=0,0,0,0 spacing=1,1 outline=0',
             f"common lineHeight=6 base=5 scaleW={width} scaleH={height} pages=1 packed=0",
             'page id=0 file="sample_font.png"', f"chars count={len(chars) + 1}",
             "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0 chnl=15"]
    for index, char in enumerate(chars):
        for row, bits in enumerate(glyph(char)):
            for col, bit in enumerate(bits):
                if bit == "#":
                    at = (row * width + 4 * index + col) * 4
                    pixels[at:at + 4] = bytes((255, 255, 255, 255))
        lines.append(f"char id={ord(char)} x={4 * index} y=0 width=3 height=5 xoffset=0 "
                     f"yoffset=0 xadvance=4 page=0 chnl=15")
    return "\n".join(lines) + "\n", png_bytes(width, height, pixels)


def grid(count, width, height):
    """The cells of `count` elements in a container of width x height: (x, y, w, h) each, in
    rows from the top (y counts up from the container's bottom)."""
    columns = 1
    while columns * columns < count:
        columns += 1
    rows = (count + columns - 1) // columns
    cw, ch = width / columns, height / max(rows, 1)
    cells = []
    for i in range(count):
        col, row = i % columns, i // columns
        cells.append((round(col * cw, 1), round(height - (row + 1) * ch, 1),
                      round(max(cw - 2, 1), 1), round(max(ch - 2, 1), 1)))
    return cells


def entries(elements, width, height, sheet, lines):
    for element, (x, y, w, h) in zip(elements, grid(len(elements), width, height)):
        key = f'attributeName="uiConfig_{element.key}" name="{element.name}"'
        place = f'x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}"'
        if element.is_container():
            entries(element.children, w, h, sheet, lines)
        kind = element.kind
        if element.is_container() or kind == "shared":
            lines.append(f'<Container {key} {place} scaleX="1" scaleY="1" alpla="1"/>')
        elif kind == "image":
            frame = f"img_{element.key}.png"
            sheet.add(frame, element.name)
            fw = sheet.frames[-1][3]
            # One scale both ways, so that the name stays readable.
            factor = max(min(w / fw, h / Sheet.FRAME_H), 0.05)
            scale = f'scaleX="{factor:.4g}" scaleY="{factor:.4g}"'
            lines.append(f'<Image {key} assetsID="{frame}" {place} {scale} alpla="1"/>')
        elif kind == "button":
            frame = f"btn_{element.key}.png"
            sheet.add(frame, element.name)
            lines.append(f'<Button {key} {place} scaleX="1" scaleY="1" alpla="1" '
                         f'upStateAssetsID="{frame}" downStateAssetsID="{frame}"/>')
        elif kind == "label":
            lines.append(f'<Label {key} {place} color="16777215" text="{element.name}" '
                         f'fontSize="12" textAlign="left"/>')
        elif kind == "image_label":
            lines.append(f'<ImageLabel {key} {place} fontName="uis/sample_font.fnt" '
                         f'text="{element.name}" textAlign="left" charGap="0"/>')
        elif kind == "text_input":
            lines.append(f'<TextInput {key} {place} text="{element.name}" fontSize="12" '
                         f'color="16777215" textAlign="left"/>')
        elif kind == "loader":
            lines.append(f'<UILoader {key} {place} alpla="1"/>')
        elif kind == "colour_block":
            r, g, b = colour(element.name)
            argb = (0xFF << 24) | (r << 16) | (g << 8) | b
            lines.append(f'<ColorImage {key} {place} color="{argb}" alpla="1"/>')
        elif kind == "control_button":
            lines.append(f'<ControlButton {key} {place}/>')
        else:
            raise ValueError(kind)


def layout_file(layout, height, sheet_name):
    sheet = Sheet()
    lines = []
    entries(layout.elements, WIDTH, height, sheet, lines)
    if not sheet.frames:
        sheet.add("none.png", "none")
    out = ['<?xml version="1.0" encoding="utf-8"?>',
           f"<!-- A placeholder layout of {layout.name}, written by "
           f"tools/make_layout_samples.py from {gen_layouts.rel(layout.path)}. -->", "<ui>",
           f'  <attributes width="{WIDTH}" height="{height}" x="0" y="0">']
    out += ["    " + line for line in lines]
    out += ["  </attributes>", f'  <frames image="{sheet_name}">']
    for frame, x, y, w, h, _, _ in sheet.frames:
        out.append(f'    <frame name="{frame}" textureID="1" x="{x}" y="{y}" width="{w}" '
                   f'height="{h}" offsetX="0" offsetY="0" originalWidth="{w}" '
                   f'originalHeight="{h}"/>')
    out += ["  </frames>", "</ui>", ""]
    return "\n".join(out), sheet.png()


def write(path, data):
    mode = "wb" if isinstance(data, bytes) else "w"
    if os.path.exists(path):
        with open(path, "rb") as old:
            if old.read() == (data if isinstance(data, bytes) else data.encode()):
                return
    with open(path, mode) as new:
        new.write(data)


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    folder, paths = argv[1], sorted(argv[2:])
    try:
        layouts, _ = gen_layouts.load(paths)
    except gen_layouts.DataError as error:
        sys.exit(str(error))
    os.makedirs(folder, exist_ok=True)
    for layout in layouts:
        for ending, height in HEIGHTS[layout.files]:
            if layout.files == "single":
                height = SINGLE_HEIGHT
            name = layout.name + ending
            text, picture = layout_file(layout, height, name[:-4] + ".png")
            write(os.path.join(folder, name), text)
            write(os.path.join(folder, name[:-4] + ".png"), picture)
    fnt, picture = font_files()
    write(os.path.join(folder, "sample_font.fnt"), fnt)
    write(os.path.join(folder, "sample_font.png"), picture)


if __name__ == "__main__":
    main(sys.argv)
