#!/usr/bin/env python3
"""Writes placeholder layout files for every layout class of the layout data files.

    make_layout_samples.py [--grid] <output folder> <data file>...

For every top class it writes the class's file, or both files of a pair class, into the output
folder, in the widget library's layout format, with one attribute set per element under the set
number of the data file. Images and buttons show a flat colour picture with the element's name
drawn on it (a button keeps the picture's shape; in the wireframes the colour is darker and the
name a lighter tint of it, so that a text the code puts on a picture stays readable), labels
and text inputs their name as text, in
a 16-point font (the image labels' bitmap font as high: in the grid style small letters, digits
and "_" of 3 x 5 squares; in the wireframes the glyphs of pixel_font.txt, 5 x 9 squares, and
the other characters of the code's texts drawn from the system's font by glyph_bitmaps, with
--glyphs). In the wireframes (with --code-names, code_names.py's list) a text whose element
the game's code may not write (no getter of it called on its container or in a source whose
scope is the layout, no literal of its name there, also none with a number: "txt_item%d") is
a caption that only the real layout file gives: it shows "‹name›" in grey (CAPTION_INK; an
image label in the grey font "sample_caption.fnt"), and a text the code may write shows its
bare name until the code sets it.

Without --grid the files are wireframes in which a person can read what the screens' code puts in
them (layout_cells): in each container the elements lie in rows one below the other from the top, a
text a row of the container's whole width and one line high (a button's caption after it, in a
container of the two alone, from where the button's picture starts), containers of one shape side
by side, a touch or list area across the container with the height the others leave, the pictures,
buttons and loaders in rows of four at the bottom; a container's first picture with others after it
is its backdrop. Rows that do not fit one below another share the container in columns (at least
TEXT_COLUMN wide where they hold texts). A single-file layout (a list's cell, a grid's card) is the
size its data gives (size=, the size the screen's code lays its copies out at) or as wide as the
window and as high as its elements need, at most SINGLE_MOST; a container of size= is that size, a
mark of at=middle (one the screen's code centres other elements on) stands at its container's
middle, as a card of at=middle and size= (one the code centres on such a mark) does at that size (a
container of colour blocks alone after an area of its container, a mark whose place the code reads
to lay out what it puts in that area, is a line of 2 points at its foot, not a band over it), a
content of at=area (one the code moves into the scroll view of an area, the nearest before it or
else the first after it) takes that area's place and size, and an element of at=foot (one the code
expects below what it lays over the layout at a fixed place) takes its row at the container's foot,
below all the others (below a text's, where the code's view lies over the areas right above it, the
pictures' row lies above the areas). What the layout is decides what it covers (plan_top), as its
data's kind= gives it (full, popup, bar or top: plan_kind) or else as its first elements say: a
full-window screen (its first element a picture of the common layout, or named as one:
"mc_img_black21") covers the window with an opaque dark background of its own; a popup (a dim of
the common layout first, or its dialog box) dims the window and draws its box over it but a margin
(a popup whose layout has no dim of its own: its box picture, as big as the window, dims that
margin), its elements inside and clear of the window's foot, where the main menu's bar lies over
them; a popup whose first picture has a size= (its back, whose own width the screen's code centres
its elements on) draws it that size, unscaled, at the window's left half way up, its elements
inside; a map (a pair layout of size=, wider than the window, which the screen's code scrolls)
spreads its elements over the map's width within the window's height, below the top bars, in
columns dealt out a window's width at a time as the code draws the map (scale960=, its scale at 640
x 960), none across a window's edge; a map's frame (a full-window screen whose touch area comes
before its first picture: the view in which the screen's code scrolls a map of its own, a
single-file layout of size= wider than the window) covers the window with that view, the map's back
being the screen's back, and lays its other elements in a header at the window's top, its first
picture the header's back, while the map keeps its places over its width between the window's foot
and that header at the lower window (map_frame, plan_map); a bar or panel (any other first element)
lies at the window's foot, as high as it needs, a top bar at the window's top, its rows in columns.

With --grid (the tests', the benchmarks' and the host flows' files, whose touches and counts
rest on that geometry) each element is placed in a simple grid inside its container; a text is
one line high at the top of its cell and as wide as its cell and the cells after it in its row
that hold no text; a popup's box covers the window but a margin, the other elements keep their
cells of the window's grid; single-file layouts are strips of 640 x 240, or the size their data
gives (size=) but for a scrolled map's, wider than the window.

In both, a single-file layout of size= is a cell that the screen's table or grid lays out at
that size and hands taps on: a button or touch area of it outside that size stops the tool
with the file, line and layout (check_cell). In both, the common layout's pieces are drawn
over a whole window (their pictures flat and dark, their colour blocks a dim; in the wireframes
a 640 x 960 one in both common classes, so that a list cell's one file scales its copies right
at either height) and each copy is scaled to its place; in the wireframes a dialog box of the
common layout ("mc_img_common_box") is drawn as a popup's own box picture is, as big as the
window with the dim in its margin, and a popup's copy of it lies over the whole window (scaled
only from the common layout's 960 points to a taller window), so that the window around its
box is dimmed (a copy inside a container, a panel's
back, has its box fill its place, the dim just past it). A text of lines=n (a text box the
screen's code breaks into lines) is n rows high in the wireframes. Besides the layout files it
writes, per layout file, its picture sheet "<file>.png", and once "sample_font.fnt" with
"sample_font.png". Nothing is read but the data files; the output is the same on every run. A
new data file needs no change here.
"""
import os
import re
import struct
import subprocess
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_layouts  # noqa: E402

WIDTH = 640
HEIGHTS = {"pair": (("_640x960.xml", 960), ("_640x1136.xml", 1136)), "single": ((".xml", 960),)}
# A single-file layout (a list's cell, a toast) is a strip as high as its elements need; the
# common layout's piece library is drawn at the window's height of its class.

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

# The wireframes' "e" (GLYPHS's, kept in the grid style's pictures and font, reads as an "s").
WIRE_GLYPHS = {"e": "####..####..###"}


def glyph(char):
    bits = ((None if GRID else WIRE_GLYPHS.get(char.lower())) or GLYPHS.get(char.lower()) or
            "###############")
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


def fill(name):
    """The flat colour of a named picture or colour block: in the wireframes half as bright as
    colour(name), so that the screens' texts (white or bright, as their code sets them) stay
    readable where the code puts them on a picture; the picture's name is drawn in
    colour(name) (name_ink)."""
    return colour(name) if GRID else tuple(c // 2 for c in colour(name))


def name_ink(shade):
    """The colour of a picture's name on its fill `shade`: dark on the grid style's
    mid-bright pictures, a lighter tint of the fill on the wireframes' darker ones."""
    return (20, 20, 20) if GRID else tuple(min(2 * c + 8, 255) for c in shade)


class Sheet:
    """A picture sheet: one frame per picture, each a flat colour with its name drawn on it,
    packed in shelves of at most 512 pixels."""
    SHELF = 512
    FRAME_H = 9

    def __init__(self):
        # (frame name, x, y, width, height, colour, text, inset): the frame is the painted
        # box less `inset` on every side.
        self.frames = []
        # {frame index: margin}: a popup's box frame of the window's size whose outer margin
        # is the window's dim (add_dimmed).
        self.rings = {}
        self.x = 0
        self.y = 0
        self.widest = self.SHELF

    def add_sized(self, frame, width, height):
        """A flat dark frame of width x height with a lighter rim, on a shelf of its own: a
        back picture of the size the screen's code measures (size=), drawn unscaled."""
        if self.x:
            self.x = 0
            self.y += self.FRAME_H
        shade = tuple(16 + (c - 96) // 6 for c in colour(frame))
        self.frames.append((frame, 0, self.y, width + 4, height + 4, shade, "", 2))
        self.y += height + 4
        self.widest = max(self.widest, width + 4)

    def add_dimmed(self, frame, width, height, margin, light=False):
        """A popup's box frame as big as the window (width x height), drawn unscaled: its
        outer `margin` the dim over the window (a popup whose layout has no dim of its own),
        inside it the flat dark box (light grey with `light`) with a rim."""
        self.add_sized(frame, width, height)
        if light:
            name, x, y, w, h, _, text, inset = self.frames[-1]
            shade = tuple(136 + (c - 96) // 6 for c in colour(frame))
            self.frames[-1] = (name, x, y, w, h, shade, text, inset)
        self.rings[len(self.frames) - 1] = margin

    def add(self, frame, text, dark=False, light=False):
        """A frame of `text` in a mid-bright colour, or a flat dark one without a text (a
        background, stretched over its box: a square, so that the sheet's next frames do not
        bleed into it), or with `light` a flat light grey one (a back that the code writes dark
        texts on, where the white ones of the layout still read)."""
        width = self.FRAME_H if dark else min(4 * len(text) + 3, self.SHELF)
        if self.x + width > self.SHELF:
            self.x = 0
            self.y += self.FRAME_H
        shade = colour(frame)
        if dark:
            shade = tuple((136 if light else 16) + (c - 96) // 6 for c in shade)
        self.frames.append((frame, self.x, self.y, width, self.FRAME_H,
                            shade if dark else fill(text), text, 2 if dark else 0))
        self.x += width

    def size(self):
        return self.widest, max(self.FRAME_H, self.y + self.FRAME_H)

    def png(self):
        width, height = self.size()
        pixels = bytearray(width * height * 4)
        for index, (_, fx, fy, fw, fh, (r, g, b), text, inset) in enumerate(self.frames):
            for y in range(fy, fy + fh):
                pixels[(y * width + fx) * 4:(y * width + fx + fw) * 4] = bytes((r, g, b, 255)) * fw
            ring = self.rings.get(index, 0)
            if ring:
                # The dim around the box: the frame's outer margin, as a dim's colour block.
                dim = bytes(DIM + (204,))
                x0, y0, x1, y1 = fx + inset, fy + inset, fx + fw - inset, fy + fh - inset
                for y in range(y0, y1):
                    if y < y0 + ring or y >= y1 - ring:
                        pixels[(y * width + x0) * 4:(y * width + x1) * 4] = dim * (x1 - x0)
                    else:
                        pixels[(y * width + x0) * 4:(y * width + x0 + ring) * 4] = dim * ring
                        pixels[(y * width + x1 - ring) * 4:(y * width + x1) * 4] = dim * ring
            if inset:
                # A background's frame has a lighter rim (a light one's a darker), which its
                # stretching spreads into its edges: a panel, not one flat colour.
                rim = bytes([c + 40 if c < 128 else c - 40 for c in (r, g, b)] + [255])
                x0, y0, x1, y1 = (fx + inset + ring, fy + inset + ring, fx + fw - inset - ring - 1,
                                  fy + fh - inset - ring - 1)
                for y in range(y0, y1 + 1):
                    for x in ((x0, x1) if y0 < y < y1 else range(x0, x1 + 1)):
                        pixels[(y * width + x) * 4:(y * width + x) * 4 + 4] = rim
            ink = bytes(name_ink((r, g, b)) + (255,))
            for i, char in enumerate(text):
                ox = fx + 2 + 4 * i
                if ox + 3 > fx + fw:
                    break
                for row, bits in enumerate(glyph(char)):
                    for col, bit in enumerate(bits):
                        if bit == "#":
                            at = ((fy + 2 + row) * width + ox + col) * 4
                            pixels[at:at + 4] = ink
        return png_bytes(width, height, pixels)


# The image labels' bitmap font draws each lit bit of a glyph as a square of this side, so
# that its lines are FONT_PIXEL * 6 points high: as readable as the labels' text.
FONT_PIXEL = 3


def font_files():
    """The grid style's bitmap font of the image labels: the glyphs above, 3 x 5 squares of
    FONT_PIXEL points, advance 4 squares, lines 6 squares high."""
    chars = sorted(GLYPHS)
    px = FONT_PIXEL
    advance, line = 4 * px, 6 * px
    width, height = advance * len(chars), line
    pixels = bytearray(width * height * 4)
    lines = font_header(line, 5 * px, width, height, len(chars), advance)
    for index, char in enumerate(chars):
        for row, bits in enumerate(glyph(char)):
            for col, bit in enumerate(bits):
                if bit != "#":
                    continue
                for dy in range(px):
                    for dx in range(px):
                        at = ((row * px + dy) * width + advance * index + col * px + dx) * 4
                        pixels[at:at + 4] = bytes((255, 255, 255, 255))
        lines.append(f"char id={ord(char)} x={advance * index} y=0 width={3 * px} "
                     f"height={5 * px} xoffset=0 yoffset=0 xadvance={advance} page=0 chnl=15")
    return "\n".join(lines) + "\n", png_bytes(width, height, pixels)


def font_header(line, base, width, height, count, space):
    """A bitmap font file's first lines, through the space's glyph (`count` others follow)."""
    return [f'info face="sample" size={line} bold=0 italic=0 charset="" unicode=1 '
            'stretchH=100 smooth=0 aa=1 padding=0,0,0,0 spacing=1,1 outline=0',
            f"common lineHeight={line} base={base} scaleW={width} scaleH={height} pages=1 "
            "packed=0",
            'page id=0 file="sample_font.png"', f"chars count={count + 1}",
            f"char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance={space} "
            "page=0 chnl=15"]


def bitmap_font(glyphs, line, base, space, ink):
    """A font file and its picture from `glyphs` ((code point, width, height, xoffset,
    yoffset, advance, {(x, y): coverage})), packed in shelves of FONT_SHEET pixels, drawn in
    `ink` with the coverage as opacity."""
    places, x, y = [], 0, 0
    for code, width, height, *_ in glyphs:
        if x + width > FONT_SHEET:
            x, y = 0, y + line
        places.append((x, y))
        x += width + 1
    sheet_w, sheet_h = FONT_SHEET, y + line
    pixels = bytearray(sheet_w * sheet_h * 4)
    lines = font_header(line, base, sheet_w, sheet_h, len(glyphs), space)
    for (code, width, height, xoffset, yoffset, advance, lit), (gx, gy) in zip(glyphs, places):
        for (px, py), alpha in lit.items():
            at = ((gy + py) * sheet_w + gx + px) * 4
            pixels[at:at + 4] = bytes(ink + (alpha,))
        lines.append(f"char id={code} x={gx} y={gy} width={width} height={height} "
                     f"xoffset={xoffset} yoffset={yoffset} xadvance={advance} page=0 chnl=15")
    return "\n".join(lines) + "\n", png_bytes(sheet_w, sheet_h, pixels)


# The wireframes' pixel font (pixel_font.txt): 5 x 9 squares of WIRE_PIXEL points a glyph,
# 7 of them above the baseline, advance 6 squares, lines 10 squares high (the same advance
# and a line as high as a label's text); a character the data does not draw (a Chinese one of
# the screens' texts) from the system's font (--glyphs) at WIRE_CJK_SIZE pixels.
WIRE_PIXEL = 2
WIRE_CJK_SIZE = 16
FONT_SHEET = 1024
PIXEL_FONT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pixel_font.txt")
# The glyph tool and the font file it draws from (--glyphs TOOL FONT), or None.
GLYPH_SOURCE = None


def pixel_font_data(path=PIXEL_FONT):
    """{character: [row of 5 "." or "#"] * 9} of the pixel font's data file, its aliases
    resolved."""
    drawn, aliases = {}, []
    with open(path, encoding="utf-8") as source:
        for number, raw in enumerate(source, 1):
            words = raw.split()
            if not words or raw.startswith("# "):
                continue
            if words[0] == "alias" and len(words) == 3:
                aliases.append((words[1], words[2]))
                continue
            char = (" " if words[0] == "space" else chr(int(words[0][2:], 16))
                    if words[0].startswith("U+") else words[0])
            rows = words[1:]
            if len(char) != 1 or not 1 <= len(rows) <= 9 or any(
                    len(r) != 5 or set(r) - set(".#") for r in rows):
                sys.exit(f"{path}:{number}: a glyph is a character and up to nine rows of "
                         "five \".\" or \"#\"")
            if char in drawn:
                sys.exit(f"{path}:{number}: {char!r} is drawn twice")
            drawn[char] = rows + ["....."] * (9 - len(rows))
    for char, like in aliases:
        drawn[char] = drawn[like]
    return drawn


def system_glyphs(chars):
    """{character: (width, height, left, top, advance, {(x, y): coverage})} of `chars` in the
    system's font (GLYPH_SOURCE), the ones it lacks left out."""
    if GLYPH_SOURCE is None or not chars:
        return {}
    tool, font = GLYPH_SOURCE
    out = subprocess.run([tool, font, str(WIRE_CJK_SIZE)] + [f"{ord(c):X}" for c in chars],
                         check=True, capture_output=True, text=True).stdout.split("\n")
    glyphs, at = {}, 0
    while at < len(out) and out[at]:
        words = out[at].split()
        at += 1
        if words[1] == "missing":
            continue
        advance, left, top, width, height = map(int, words[1:])
        lit = {}
        for row in range(height):
            data = bytes.fromhex(out[at + row])
            lit.update({(col, row): v for col, v in enumerate(data) if v})
        at += height
        glyphs[chr(int(words[0][2:], 16))] = (width, height, left, top, advance, lit)
    return glyphs


def wire_font_files():
    """The wireframes' two fonts: "sample_font" in white for the texts and "sample_caption"
    in CAPTION_INK for the captions, each with the pixel font's glyphs and the code's other
    characters from the system's font."""
    px = WIRE_PIXEL
    advance, line, base = 6 * px, 10 * px, 7 * px
    drawn = pixel_font_data()
    glyphs = []
    for char in sorted(drawn):
        if char == " ":
            continue
        lit = {(col * px + dx, row * px + dy): 255 for row, bits in enumerate(drawn[char])
               for col, bit in enumerate(bits) if bit == "#" for dy in range(px)
               for dx in range(px)}
        # A glyph spans its whole advance (blank on the right), so that a right or centred
        # alignment by the glyphs' extent places the text as its box measures it.
        glyphs.append((ord(char), advance, 9 * px, 0, 0, advance, lit))
    wanted = sorted(c for c in (CODE_NAMES.chars if CODE_NAMES else ()) if c not in drawn)
    for char, (width, height, left, top, step, lit) in sorted(system_glyphs(wanted).items()):
        glyphs.append((ord(char), max(width, 1), max(height, 1), max(left, 0), base - top,
                       step, lit))
    files = {}
    for name, ink in (("sample_font", (255, 255, 255)),
                      ("sample_caption", tuple(CAPTION_INK.to_bytes(3, "big")))):
        fnt, png = bitmap_font(glyphs, line, base, advance, ink)
        files[name] = (fnt.replace('file="sample_font.png"', f'file="{name}.png"'), png)
    return files


TEXTS = ("label", "image_label", "text_input")


class CodeNames:
    """The element names the game's code may write (code_names.py's list): a text whose element
    it never names shows what only the real layout file gives, a caption."""

    def __init__(self, path):
        # {getter: scope} called on an unknown object, {getter: classes} on an object of
        # those classes, {getter: [(container getter, scope)]} on what that getter gives.
        self.getters, self.members, self.under = {}, {}, {}
        # {name: scope} of the literals, [(regex, scope)] of the names built with a number.
        self.literals, self.patterns, self.chars = {}, [], set()
        # The layout being written (enter): its classes, its containers' getters and each
        # element's container (None at the top level).
        self.layout, self.classes, self.holders, self.parents = None, set(), set(), {}
        with open(path, encoding="utf-8") as source:
            for line in source:
                kind, value, *rest = line.split()
                if kind == "getter" and rest[:1] == ["in"]:
                    self.members.setdefault(value, set()).update(rest[1:])
                elif kind == "getter" and rest[:1] == ["under"]:
                    self.under.setdefault(value, []).append((rest[1], set(rest[2:])))
                elif kind == "getter":
                    self.getters.setdefault(value, set()).update(rest)
                elif kind == "name":
                    self.literals.setdefault(value, set()).update(rest)
                elif kind == "pattern":
                    self.patterns.append((re.compile(value), set(rest)))
                elif kind == "char":
                    self.chars.add(chr(int(value[2:], 16)))

    def scoped(self, scope):
        """Whether a line of this scope ("*" or classes) counts for the layout being written."""
        return "*" in scope or bool(scope & self.classes)

    def names(self, element):
        """Whether the code may write `element` of the layout being written: its getter called
        on its own container's class (or on a class of a hand-written container, which stands
        for its family), on its container's getter (or on a getter of no container of the
        layout) or on an unknown object in a file whose scope the layout meets; its name as a
        literal or a built name in such a file."""
        parent = self.parents.get(id(element))
        own = parent.cls if parent is not None else self.layout
        getter = element.getter_name()
        members = self.members.get(getter, set())
        if own in members or (parent is not None and parent.kind == "custom" and
                              members & self.classes):
            return True
        holder = parent.getter_name() if parent is not None else None
        if any(self.scoped(scope) and (under == holder or under not in self.holders)
               for under, scope in self.under.get(getter, ())):
            return True
        return (self.scoped(self.getters.get(getter, set())) or
                self.scoped(self.literals.get(element.name, set())) or
                any(self.scoped(scope) and regex.fullmatch(element.name)
                    for regex, scope in self.patterns))

    def enter(self, layout):
        """The layout whose texts are written next: its class and its containers'."""
        self.layout, self.parents = layout.name, {}
        containers = [e for e in walk(layout.elements) if e.is_container()]
        for container in containers:
            for child in container.children:
                self.parents[id(child)] = container
        self.classes = {layout.name} | {e.cls for e in containers}
        self.holders = {e.getter_name() for e in containers}


# The wireframes' names the code uses (--code-names), None in the grid style: every text
# then shows its bare name.
CODE_NAMES = None
# A caption's colour (0xRRGGBB): a grey no screen's text is drawn in, over the white of the
# texts that show their bare name until the code sets them.
CAPTION_INK = 0x9C9C9C
# Whether the files are written in the grid style (--grid) instead of the wireframes.
GRID = False
# A text holds one line of FONT_SIZE points: a label's box is its height and 4 more.
FONT_SIZE = 16
TEXT_HEIGHT = 20
# A popup's box covers the window but this margin.
BOX_MARGIN = 32
# Its elements lie inside it but this padding; a screen's inside the window but this edge (a
# bar's three times as far from the window's foot).
BOX_PADDING = 16
EDGE = 4
DIM = (8, 8, 12)
# The most a button's picture is enlarged.
BUTTON_SCALE = 3


# A map's elements (a pair layout's size=) stay this far below the window's top, and below
# the bars at the top (kind=top: the player's bar) that lie over them (TOP_BARS, set from the
# data).
MAP_TOP = 8 * EDGE
TOP_BARS = 0
# A scrolled map's places (a single-file layout of size= wider than the window, is_map) keep
# below the header of the frame that scrolls it (map_frame): the header's height with its back,
# at most (MAP_HEADER, set from the data).
MAP_HEADER = 0
# A row of pictures, buttons and loaders is this high.
LEAF_HEIGHT = 28
# A full-window screen's and a popup's elements stay this high above the window's foot, which
# the main menu's bar (its buttons in two lines) covers.
FOOT = 3 * EDGE + 2 * LEAF_HEIGHT + EDGE
# A text's row: its label box.
TEXT_ROW = TEXT_HEIGHT + 4
# The least pictures in a line and the least width of one where more fit, and the most
# containers of one shape side by side.
LEAVES_A_ROW = 4
LEAF_WIDTH = 64
# The height of a mark's line (marks_after_areas).
MARK_LINE = 2
ALIKE_A_ROW = 4
# The most columns a container's rows are split into where they do not fit one below another,
# and the least width of a column with texts.
MOST_COLUMNS = 4
TEXT_COLUMN = 180
# The least and the most height of a single-file layout (a list's cell, a toast) whose data
# gives no size: a list's rows are seldom higher; what needs more shares it in columns.
SINGLE_LEAST = 40
SINGLE_MOST = 140
LEAVES = ("image", "button", "loader", "colour_block")
# A container's first element of these kinds, with others after it, is the container's
# backdrop: it covers the container, and the others lie over it.
BACKDROPS = ("image", "colour_block", "shared")


def shape(element):
    """What makes two containers alike: their elements' kinds, all the way down."""
    return (element.kind, tuple(shape(c) for c in element.children))


def has_text(element):
    return element.kind in TEXTS or any(has_text(c) for c in element.children)


def is_area(element):
    """A touch or list area: a touch button, or a container of colour blocks and touch buttons
    alone (a list's visible area, which the screen's code fills). It takes the height its
    container has left."""
    if element.kind == "control_button":
        return True
    return (element.is_container() and bool(element.children) and
            all(c.kind in ("colour_block", "control_button") for c in element.children))


def is_leaf(element):
    """A picture, button, loader, colour block or shared piece, or a container of those alone
    (a marker, a frame): what shares the rows of pictures."""
    if element.kind in LEAVES or element.kind == "shared":
        return True
    return (element.is_container() and bool(element.children) and not is_area(element) and
            all(is_leaf(c) for c in element.children))


def rows_of(elements):
    """The elements in rows, from the top: (kind, [element index]) with kind "backdrop" (the
    first picture under the others, no row of its own), "text" (one text across the
    container), "area" (a touch or list area across the container), "alike" (up to ALIKE_A_ROW
    containers of one shape side by side), "box" (one other container across the container)
    and, below them all, "leaves" (the pictures, buttons, loaders and their containers side by
    side, in lines of leaves_a_line); a mark of at=middle is "middle", at the container's middle;
    a content of at=area is "in area", in the place of its area; an element of at=foot takes
    the row of its kind at the foot, below all the others (the pictures' too)."""
    rows = []
    i = 0
    first = elements[0] if elements else None
    if len(elements) > 1 and (first.kind in BACKDROPS or (
            first.is_container() and first.children and
            all(c.kind in ("image", "colour_block") for c in first.children))):
        rows.append(("backdrop", [0]))
        i = 1
    leaves, foot = [], []
    while i < len(elements):
        e = elements[i]
        if getattr(e, "at_middle", False):
            rows.append(("middle", [i]))
            i += 1
        elif getattr(e, "at_area", False):
            rows.append(("in area", [i]))
            i += 1
        elif getattr(e, "at_foot", False):
            # A piece the screen's code expects at the container's foot, below what it lays
            # over the layout at a fixed place (a view at a fixed height above the foot).
            foot.append(i)
            i += 1
        elif e.kind in TEXTS:
            rows.append(("text", [i]))
            i += 1
        elif is_area(e):
            rows.append(("area", [i]))
            i += 1
        elif is_leaf(e):
            leaves.append(i)
            i += 1
        else:
            group = [i]
            i += 1
            while (i < len(elements) and elements[i].is_container() and
                   not is_area(elements[i]) and shape(elements[i]) == shape(e) and
                   len(group) < ALIKE_A_ROW):
                group.append(i)
                i += 1
            rows.append(("alike" if len(group) > 1 else "box", group))
    areas = [r for r, (kind, _) in enumerate(rows) if kind == "area"]
    if leaves and areas and foot and all(elements[i].kind in TEXTS for i in foot):
        # Right over a text at the foot (the chat's input) the code lays a view at a fixed
        # place, its lines: the pictures keep above the areas, which lie right over the foot.
        rows.insert(areas[0], ("leaves", leaves))
    elif leaves:
        rows.append(("leaves", leaves))
    for i in foot:
        e = elements[i]
        rows.append(("text" if e.kind in TEXTS else "area" if is_area(e) else
                     "leaves" if is_leaf(e) else "box", [i]))
    return rows


def row_need(kind, group, elements, width):
    if kind in ("backdrop", "middle", "in area"):
        return 0
    if kind == "text":
        return text_rows(elements[group[0]]) * TEXT_ROW
    if kind == "leaves":
        return -(-len(group) // leaves_a_line(len(group), width)) * LEAF_HEIGHT
    if kind == "area":
        return LEAF_HEIGHT
    per = a_line(group, elements, width)
    lines = -(-len(group) // per)
    return lines * max(need(elements[i], width / per) for i in group)


def leaves_a_line(count, width):
    """How many pictures stand side by side in a line: LEAVES_A_ROW, or as many as leave each
    LEAF_WIDTH."""
    return min(count, max(LEAVES_A_ROW, int(width // LEAF_WIDTH)))


def a_line(group, elements, width):
    """How many containers of one row stand side by side: as many as leave each the width of
    the widest placeholder text it holds, an image label's caption with its marks (the rest go
    on in lines below)."""
    least = max(text_width(elements[i], marks=True) for i in group)
    return max(1, min(len(group), int(width // least))) if least else len(group)


def is_caption(element):
    """Whether the text `element` is a caption: the code never names it, so the wireframes
    draw its name in the caption's marks."""
    return CODE_NAMES is not None and not CODE_NAMES.names(element)


def button_width(element, w, h):
    """The width of a button's picture drawn in a place of w x h (entry): its frame (as wide as
    its name in the sheet's font) at one scale both ways, at most BUTTON_SCALE."""
    fw = min(4 * len(element.name) + 3, Sheet.SHELF)
    return fw * max(min(w / fw, h / Sheet.FRAME_H, BUTTON_SCALE), 0.05)


def text_width(element, marks=False):
    """The width of the widest text's placeholder (its element's name, which it shows until
    the screen's code sets it; with `marks`, an image label's caption within its two marks)
    in `element`: the image labels' bitmap font advances 4 * FONT_PIXEL a character, the
    labels' font about half its size (an estimate of its narrower glyphs, which the marks
    leave as it is)."""
    if element.kind == "image_label":
        chars = len(element.name) + (2 if marks and is_caption(element) else 0)
        return 4 * FONT_PIXEL * chars + 2  # the wireframes' advance is as wide
    if element.kind in TEXTS:
        return FONT_SIZE // 2 * len(element.name) + 2
    return max([text_width(c, marks) for c in element.children] or [0])


def text_rows(element):
    """How many text rows a text takes in the wireframes: the lines its data gives (lines=,
    a text box the screen's code breaks into lines), else one."""
    return getattr(element, "lines", 1)


def need(element, width):
    """The height `element` needs at `width`."""
    if getattr(element, "size", None):
        return element.size[1]
    if element.kind in TEXTS:
        return text_rows(element) * TEXT_ROW
    if not element.is_container() or not element.children:
        return LEAF_HEIGHT
    if len(element.children) == 1 and element.children[0].kind in TEXTS:
        # A text box: a container of one text alone holds two lines.
        return 2 * TEXT_ROW
    return content_need(element.children, width)


def content_need(elements, width):
    return sum(row_need(kind, group, elements, width) for kind, group in rows_of(elements))


def column_choices(width, page):
    """The ways to split a container of `width` into columns, the fewest first: (columns,
    width of one, x of each). With a `page` (a map wider than the window), the columns lie a
    page at a time, whole columns in each page and as many as fit in the rest past the last
    whole page, so that no column crosses a page's edge."""
    if page is None:
        for columns in range(1, MOST_COLUMNS * max(1, int(width // WIDTH)) + 1):
            cw = width / columns
            yield columns, cw, [c * cw for c in range(columns)]
        return
    pages = int(width // page + 1e-9)
    for per in range(1, MOST_COLUMNS + 1):
        cw = page / per
        rest = int((width - pages * page) // cw + 1e-9)
        yield (pages * per + rest, cw,
               [(c // per) * page + (c % per) * cw for c in range(pages * per + rest)])


def layout_cells(elements, width, height, page=None):
    """The cell (x, y, w, h) of each element in a container of width x height (y counts up from
    the container's bottom): the elements' rows (rows_of) one below the other from the top,
    each as high as it needs; the height left over goes to the touch and list areas (or stays
    at the bottom). Where the rows need more height than there is, they are split into columns
    side by side, as few as make them fit (at most four a window's width). A map wider than
    the window (a pair layout's size=) takes as many columns a `page`, the window's width as
    the screen's code draws the map, as a window does, each inside one page (a column that
    crossed a window's edge would run its places' texts past the window where the code's
    scroll stops), and deals its rows out over all of them."""
    rows = rows_of(elements)
    if not rows:
        return [], set()
    choice = None
    texts = any(has_text(elements[i]) for _, group in rows for i in group)
    least = max(text_width(e) for e in elements)
    for columns, cw, lefts in column_choices(width, page):
        if columns > 1 and ((texts and cw < TEXT_COLUMN) or cw < least):
            break
        # A row higher than the container gets the container's height and shares it in
        # columns of its own.
        needs = [min(row_need(k, g, elements, cw), height) for k, g in rows]
        # A map deals its rows out over all its columns, at most `most` a column, so that they
        # spread over its width.
        most = -(-sum(1 for n in needs if n) // columns) if page else len(rows)
        stacks = [[]]
        used = dealt = 0
        for r, n in enumerate(needs):
            if stacks[-1] and (used + n > height + 0.01 or (n and dealt == most)):
                stacks.append([])
                used = dealt = 0
            stacks[-1].append(r)
            used += n
            dealt += 1 if n else 0
        if len(stacks) <= columns:
            choice = (cw, lefts, needs, stacks)
            break
    if choice is None:
        # More than fits: one column, its rows below one another as far as they go.
        choice = (width, [0], [row_need(k, g, elements, width) for k, g in rows],
                  [list(range(len(rows)))])
    cw, lefts, needs, stacks = choice
    cells = [None] * len(elements)
    backdrops = set()
    for c, stack in enumerate(stacks):
        heights = [needs[r] for r in stack]
        areas = [j for j, r in enumerate(stack) if rows[r][0] == "area"]
        spare = height - sum(heights)
        for j in areas if spare > 0 else ():
            heights[j] += spare / len(areas)
        top = height
        x0 = lefts[c]
        for j, r in enumerate(stack):
            kind, group = rows[r]
            h = heights[j]
            if kind == "text" and len(elements) == 1:
                # A text box's one text fills it (its lines from the top).
                cells[group[0]] = (x0, 0, cw, max(height - 4, TEXT_HEIGHT))
            elif kind == "backdrop":
                cells[group[0]] = (0, 0, width, height)
                backdrops.add(group[0])
            elif kind == "middle" and getattr(elements[group[0]], "size", None):
                # A card the screen's code centres on its container's middle (at=middle with
                # size=): that size, centred there.
                card_w, card_h = elements[group[0]].size
                cells[group[0]] = ((width - card_w) / 2, (height - card_h) / 2, card_w, card_h)
            elif kind == "middle":
                # A mark the screen's code centres other elements on (at=middle).
                cells[group[0]] = (width / 2 - 1, height / 2 - 1, 2, 2)
            elif kind == "in area":
                pass  # placed below, once its area has its place
            elif kind == "text":
                # The label's box is 4 points higher than its height: its top is the row's
                # (a text box of lines=n takes n rows).
                rows_high = text_rows(elements[group[0]]) * TEXT_ROW
                cells[group[0]] = (x0, top - rows_high, cw, rows_high - 4)
            else:
                if kind == "leaves":
                    per = leaves_a_line(len(group), cw)
                else:
                    per = a_line(group, elements, cw)
                gw = cw / per
                lh = h / -(-len(group) // per)
                for k, i in enumerate(group):
                    x, y = x0 + (k % per) * gw, top - (k // per + 1) * lh
                    if kind == "leaves" and getattr(elements[i], "size", None):
                        # A picture of a given size (size=), at the left of its place and
                        # centred in its line's height.
                        w, h = elements[i].size
                        cells[i] = (x, y + (lh - h) / 2, w, h)
                    elif kind == "leaves":
                        cells[i] = (x, y + 1, max(gw - 2, 1), max(lh - 2, 1))
                    elif getattr(elements[i], "size", None):
                        # A container of a given size (size=), at the left of its place.
                        w, h = elements[i].size
                        cells[i] = (x, y + lh - h, w, h)
                    else:
                        cells[i] = (x, y, gw, lh)
            top -= h
    if (len(elements) == 2 and elements[0].kind == "button" and elements[1].kind in TEXTS and
            cells[0] and cells[1]):
        # A button's container with its caption after it (a text the code writes on it): the
        # caption's row starts where the button's picture does (entry centres it in its cell),
        # not at the container's left, away from it in a wide container; or, where its
        # placeholder (marks and all) is wider than the picture, so that it ends where the
        # picture does (the container may reach past the window, where the code puts a cell).
        x, _, w, h = cells[0]
        tx, ty, tw, th = cells[1]
        mark = 4 * FONT_PIXEL if elements[1].kind == "image_label" else FONT_SIZE // 2
        width = button_width(elements[0], w, h)
        picture = x + (w - width) / 2
        left = max(tx, min(picture, picture + width - text_width(elements[1]) - 2 * mark))
        if left > tx:
            cells[1] = (left, ty, tx + tw - left, th)
    for kind, group in rows:
        if kind == "in area":
            # The content the screen's code moves into the scroll view of its area (at=area):
            # the nearest area before it, else the first after it; that area's place and size.
            at = group[0]
            before = [j for j in range(at) if is_area(elements[j]) and cells[j]]
            after = [j for j in range(at + 1, len(elements)) if is_area(elements[j]) and cells[j]]
            if not before + after:
                raise ValueError(f"{elements[at].name}: at=area with no area beside it")
            cells[at] = cells[before[-1] if before else after[0]]
    return [tuple(round(v, 1) for v in cell) for cell in cells], backdrops


# The first layouts' style: every element in a grid of rows and columns inside its container,
# the tests' and host flows' geometry (below, --grid).
GRID_SINGLE_HEIGHT = 240
GRID_BUTTON_SCALE = 4


def columns_for(count):
    columns = 1
    while columns * columns < count:
        columns += 1
    return columns


def grid(count, width, height):
    """The cells of `count` elements in a container of width x height: (x, y, w, h) each, in
    rows and columns from the top (y counts up from the container's bottom)."""
    columns = columns_for(count)
    rows = (count + columns - 1) // columns
    cw, ch = width / columns, height / max(rows, 1)
    cells = []
    for i in range(count):
        col, row = i % columns, i // columns
        cells.append((round(col * cw, 1), round(height - (row + 1) * ch, 1),
                      round(max(cw - 2, 1), 1), round(max(ch - 2, 1), 1)))
    return cells, columns


def grid_cells(elements, width, height):
    """The cell (x, y, w, h) of each element in the grid style: the elements share the
    container in a grid of rows and columns; a text is one line high at the top of its cell
    and as wide as its cell and those after it in its row that hold no text, up to the
    container's edge."""
    cells, columns = grid(len(elements), width, height)
    out = []
    for i, (element, (x, y, w, h)) in enumerate(zip(elements, cells)):
        if element.kind in TEXTS:
            end = i + 1
            while end % columns and end < len(elements) and elements[end].kind not in TEXTS:
                end += 1
            right = cells[end - 1][0] + cells[end - 1][2]
            # The label's box is 4 points higher than its height: its top is the cell's.
            x, y, w, h = x, round(y + h - TEXT_HEIGHT - 4, 1), round(right - x, 1), TEXT_HEIGHT
        out.append((x, y, w, h))
    return out


class Pieces:
    """The common layout's pieces by name: whether each is a dim (a colour block over the
    window) or a picture, and the height of the window it was drawn for."""

    def __init__(self, layouts):
        self.dims = set()
        common = [l for l in layouts if l.name == gen_layouts.COMMON_CLASSES[0]]
        for element in common[0].elements if common else []:
            if is_colour_blocks(element):
                self.dims.add(element.name)

    def is_dim(self, element):
        return element.kind == "shared" and element.ref in self.dims

    @staticmethod
    def is_box(element):
        return element.kind == "shared" and Pieces.is_box_piece(element.ref)

    @staticmethod
    def is_box_piece(name):
        # The common layout's dialog boxes ("mc_img_common_box", "..._box2", "..._box6").
        return "_box" in name


def is_background(element):
    """Whether a layout's first element is its background: a picture of the common layout
    that is no dialog box, or a picture or container the layout names as one of those
    ("mc_img_black21", "mc_img_black"). A back of its own ("mc_back") is no background: a
    layout whose back covers the window says so with its data's kind=full (the login
    screen)."""
    if element.kind == "shared":
        return not Pieces.is_box(element)
    if element.kind == "container" and not has_picture(element):
        return False  # a colour block alone is a screen's own flat backdrop ("ui_moveback")
    return element.kind in ("container", "image") and "black" in element.name


def is_colour_blocks(element):
    """Whether `element` is a container of colour blocks alone (a dim, a flat back)."""
    return element.is_container() and bool(element.children) and all(
        c.kind == "colour_block" for c in element.children)


def only_pictures(element):
    """Whether `element` is a picture or colour block, or a container of those alone."""
    if element.is_container():
        return bool(element.children) and all(only_pictures(c) for c in element.children)
    return element.kind in ("image", "colour_block")


def has_picture(element):
    return any(c.kind == "image" or (c.is_container() and has_picture(c))
               for c in element.children)


def plan_top(layout, width, height, pieces):
    """The places of a top layout's first elements that stand for what the screen is
    ({id: (x, y, w, h, role)}); the other elements keep their cells of the window's grid.

    A full-window screen's background covers the window, opaque; a popup (a dim of the
    common layout first, or its dialog box) dims the window behind it and draws its box over
    the window but a margin. Touch areas and picture loaders in front of them keep their
    cells. Any other layout (a bar, a panel, the battle's buttons) has
    no background and lies over what is shown below it."""
    elements = list(layout.elements)
    placed = {}
    if layout.size and not GRID:
        # A map wider than the window, which the screen's code scrolls (size=): its elements
        # share the map's width, the window's height but the foot and a bar's room at the top.
        # (The discovery timers the code puts above a point reach a bar's room above it.)
        top = 2 * MAP_TOP + TOP_BARS
        return placed, (0, FOOT, layout.size[0], height - FOOT - top)
    at = 0
    while at < len(elements) and elements[at].kind in ("control_button", "loader"):
        at += 1
    if layout.kind and not GRID:
        return plan_kind(layout, elements, at, width, height, pieces)
    back = elements[at] if at < len(elements) else None
    if back is not None and back.kind == "image" and back.size and not GRID:
        # A popup's back picture of the size the screen's code centres its elements on
        # (size=): at the window's left (where the code measures from), half way up; its
        # elements lie inside it.
        w, h = back.size
        y = (height - h) / 2
        placed[id(back)] = (0, y, w, h, "sized")
        return placed, (BOX_PADDING, y + BOX_PADDING, w - 2 * BOX_PADDING,
                        h - 2 * BOX_PADDING)
    if at < len(elements) and pieces.is_dim(elements[at]):
        placed[id(elements[at])] = (0, 0, width, height, "dim")
        at += 1
        popup = at < len(elements) and elements[at].kind in ("shared", "image")
    else:
        popup = at < len(elements) and Pieces.is_box(elements[at])
    if popup:
        placed[id(elements[at])] = box_cell(width, height, elements[at], placed)
        return placed, (0, 0, width, height) if GRID else box_area(width, height)
    if at < len(elements) and is_background(elements[at]):
        placed[id(elements[at])] = (0, 0, width, height, "background")
        # Its elements keep clear of the window's foot, where the main menu's bar stays shown
        # over it.
        return placed, (0, 0, width, height) if GRID else (0, FOOT, width, height - FOOT - EDGE)
    if GRID:
        return placed, (0, 0, width, height)
    if placed:
        # An overlay over the dimmed window (a dim without a box) has the whole window but
        # the foot.
        return placed, (0, FOOT, width, height - FOOT - EDGE)
    return placed, bar_area(elements, width, height)


def plan_kind(layout, elements, at, width, height, pieces):
    """plan_top for a layout whose data gives its kind (kind=), from its element `at`, the
    first past its touch areas and loaders: a full-window screen's first picture (a picture,
    a piece of the common layout or a container of pictures; or the colour blocks at `at`, a
    flat back of its own) is its background; a popup's is its box, over the window but a
    margin, after the dim that comes first where it has one; a bar keeps to the window's
    foot, a top bar to its top."""
    placed = {}
    pictures = [e for e in elements[at:] if e.kind in ("image", "shared") or
                (e.is_container() and has_picture(e))]
    if at < len(elements) and is_colour_blocks(elements[at]):
        pictures.insert(0, elements[at])
    first = pictures[0] if pictures else None
    if layout.kind == "popup" and first is not None and (
            pieces.is_dim(first) or (first.is_container() and not has_picture(first))):
        placed[id(first)] = (0, 0, width, height, "dim")
        first = pictures[1] if len(pictures) > 1 else None
    if layout.kind == "full" and first is not None:
        if is_map_frame(elements, first):
            return map_frame(elements, first, width, height)
        placed[id(first)] = (0, 0, width, height, "background")
        return placed, (0, FOOT, width, height - FOOT - EDGE)
    if layout.kind == "popup" and first is not None:
        placed[id(first)] = box_cell(width, height, first, placed)
        return placed, box_area(width, height)
    if layout.kind == "top":
        # A bar at the window's top, its rows in as many columns as keep it low.
        bar = top_height(elements, width)
        return placed, (0, height - EDGE - bar, width, bar)
    return placed, bar_area([e for e in elements if id(e) not in placed], width, height)


def bar_area(elements, width, height):
    """Where a bar's or panel's elements lie: at the window's foot, as high as they need."""
    return (0, 3 * EDGE, width, min(height - 4 * EDGE, content_need(elements, width)))


def box_cell(width, height, box, placed):
    """A popup's box: over the window but a margin; "dimbox" where the popup has no dim of its
    own (`placed` holds none) and the box is a picture of the layout's own: its picture then
    dims that margin (entry). In the wireframes a dialog box of the common layout (its
    pieces' boxes are drawn as big as the window, the dim in their margin: layout_file) lies
    over the whole window (scaled only from the common layout's 960 points to a taller window),
    its box where the others' is, the window around it dimmed
    (twice where the popup has a dim of its own)."""
    if Pieces.is_box(box) and not GRID:
        return (0, 0, width, height, "box")
    dimmed = any(cell[4] == "dim" for cell in placed.values())
    role = "box" if dimmed or GRID or box.kind == "shared" else "dimbox"
    return (BOX_MARGIN, BOX_MARGIN, width - 2 * BOX_MARGIN, height - 2 * BOX_MARGIN, role)


def is_map_frame(elements, back):
    """Whether a full-window screen whose first picture is `back` is a map's frame: a touch
    area comes before that picture, the view in which the screen's code scrolls a map of its
    own (a layout of its own, is_map) that the picture, a frame in the real pictures, is drawn
    over."""
    return any(e.kind == "control_button" for e in elements[:elements.index(back)])


def map_header(elements, back, width):
    """The height of a map frame's header: its elements but the view and the back (`back`) in
    a bar at the window's top (top_height)."""
    view = next(e for e in elements if e.kind == "control_button")
    return top_height([e for e in elements if e is not view and e is not back], width)


def map_frame(elements, back, width, height):
    """plan_kind for a map's frame (is_map_frame): the view covers the window, so that the map
    in it, its back over the whole map, is the screen's back; the frame's picture is the back
    of its header, a bar at the window's top (map_header) in which its other elements lie,
    over the map's top, which keeps its places below it (MAP_HEADER)."""
    view = next(e for e in elements if e.kind == "control_button")
    bar = map_header(elements, back, width)
    placed = {id(view): (0, 0, width, height, "view"),
              id(back): (0, height - bar - 2 * EDGE, width, bar + 2 * EDGE, "background")}
    return placed, (0, height - EDGE - bar, width, bar)


def map_headers(layouts, pieces):
    """How high the headers of the map frames are with their backs, at most: a scrolled map's
    places keep below them."""
    heights = [0]
    for layout in layouts:
        if layout.files != "pair" or layout.kind != "full":
            continue
        at = 0
        while at < len(layout.elements) and layout.elements[at].kind in ("control_button",
                                                                        "loader"):
            at += 1
        placed, _ = plan_kind(layout, list(layout.elements), at, WIDTH, HEIGHTS["pair"][0][1],
                              pieces)
        heights += [cell[3] for cell in placed.values() if cell[4] == "background" and
                    any(c[4] == "view" for c in placed.values())]
    return max(heights)


def is_map(layout):
    """Whether a single-file layout is a map that the screen's code scrolls sideways in a map
    frame's view over the window (map_frame): its size= is wider than the window. The grid
    style keeps it a strip of the window's width."""
    return layout.files == "single" and bool(layout.size) and layout.size[0] > WIDTH


def plan_map(layout):
    """The places of a scrolled map's elements: its first picture (or container of pictures)
    is its back, over the whole map; the others share its width from above the window's foot,
    where the main menu's bar lies over the view, to below the frame's header (MAP_HEADER) at
    the lowest window, since the one file serves both heights and the view shows the map from
    its foot up."""
    width, height = layout.size
    elements = list(layout.elements)
    placed = {}
    if len(elements) > 1 and only_pictures(elements[0]):
        placed[id(elements[0])] = (0, 0, width, height, "background")
    top = min(height, HEIGHTS["pair"][0][1]) - MAP_HEADER - EDGE
    return placed, (0, FOOT, width, top - FOOT)


def box_area(width, height):
    """Where a popup's elements lie: inside its box but the padding, clear of the window's
    foot."""
    inset = BOX_MARGIN + BOX_PADDING
    bottom = max(inset, FOOT + EDGE)
    return (inset, bottom, width - 2 * inset, height - inset - bottom)


def top_height(elements, width):
    """The height of a bar at the window's top: what its elements need in as many columns
    (at least TEXT_COLUMN wide) as the window's width holds, raised a text row at a time
    until every row fits."""
    need = content_need(elements, width)
    height = -(-need // max(1, int(width // TEXT_COLUMN)))
    while height < need:
        cells, _ = layout_cells(elements, width, height)
        if all(c is None or (c[1] >= -0.01 and c[1] + c[3] <= height + 0.01) for c in cells):
            break
        height += TEXT_ROW
    return min(height, need)


def top_bars(layouts):
    """How high the bars at the window's top (kind=top) are, at most: a map's elements keep
    below them."""
    return max([top_height(l.elements, WIDTH) for l in layouts if l.kind == "top"] or [0])


def entries(elements, width, height, sheet, lines, common_height, origin=(0, 0), roles=None,
            base=(0, 0), page=None):
    """The lines of `elements` laid out in a box of width x height at `origin`; `roles`
    places some of them instead ({id: (x, y, w, h, role)}), and the others share the box.
    `base` is where the box lies in the layout (for the cells' check, PLACED); `page` a map's
    drawn window width (layout_cells)."""
    roles = roles or {}
    if GRID:
        # Every element takes its cell of the grid; `roles` moves some of them.
        flow = elements
        places, backdrops = grid_cells(elements, width, height), set()
    else:
        flow = [e for e in elements if id(e) not in roles]
        places, backdrops = layout_cells(flow, width, height, page)
    cells = dict(zip(map(id, flow), places))
    backdrops = {id(flow[i]) for i in backdrops}
    marks = set() if GRID else marks_after_areas(flow)
    for element in elements:
        if id(element) in roles:
            x, y, w, h, role = roles[id(element)]
        else:
            x, y, w, h = cells[id(element)]
            x, y = x + origin[0], y + origin[1]
            role = ("backdrop" if id(element) in backdrops else
                    "mark" if id(element) in marks else None)
        entry(element, (round(x, 1), round(y, 1), round(w, 1), round(h, 1)), role, sheet,
              lines, common_height, base)


def marks_after_areas(elements):
    """The ids of the containers of colour blocks alone that come after a touch or list area of
    their container (but a mark of at=middle): marks whose places the screen's code reads to lay
    things out in that area (the arena's opponents at mc_gravityPoint1..3). Drawn after the
    area, a band across their place would lie over what the code puts in it."""
    marks, after = set(), False
    for element in elements:
        if after and is_colour_blocks(element) and not getattr(element, "at_middle", False):
            marks.add(id(element))
        after = after or is_area(element)
    return marks


def entry(element, cell, role, sheet, lines, common_height, base=(0, 0)):
    x, y, w, h = cell
    if role == "dimbox" and element.kind == "image":
        # A popup's box picture that dims the window around it: as big as the window.
        m = BOX_MARGIN
        x, y, w, h, role = x - m, y - m, w + 2 * m, h + 2 * m, "dimback"
    key = f'attributeName="uiConfig_{element.key}" name="{element.name}"'
    place = f'x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}"'
    kind = element.kind
    if element.is_container():
        if role == "library":
            # A piece of the common layout: its pictures cover it, flat and dark; in the
            # wireframes a dialog box's picture is the box inside the dim of a window's margin
            # (box_cell lays a popup's copy over the whole window).
            boxed = Pieces.is_box_piece(element.name) and not GRID
            inner = {id(c): (0, 0, w, h, "dimback" if boxed and c.kind == "image" else "piece")
                     for c in element.children}
        elif role in ("dimbox", "dimback"):
            # A popup's box with no dim of its own: its first picture spreads over the window
            # and dims it around the box, its other pictures cover the box; what else it
            # holds shares the box.
            pictures = [c for c in element.children if only_pictures(c)]
            m = BOX_MARGIN
            window, box = (((-m, -m, w + 2 * m, h + 2 * m), (0, 0, w, h)) if role == "dimbox"
                           else ((0, 0, w, h), (m, m, w - 2 * m, h - 2 * m)))
            inner = {id(c): box + ("box",) for c in pictures[1:]}
            if pictures:
                inner[id(pictures[0])] = window + ("dimback",)
        elif role == "mark":
            # A mark over an area (marks_after_areas): its place is what the code reads; its
            # colour blocks are a line at its foot, where the code's things start, not a band
            # over them.
            inner = {id(c): (0, 0, w, min(h, MARK_LINE), "mark") for c in element.children}
        elif role in ("background", "box", "dim", "backdrop"):
            # A background's pictures, and the containers of pictures alone it holds, cover its
            # box (a dim's colour blocks the window, a backdrop's its container); what else it
            # holds (a popup's title, texts and buttons inside its box) shares the box as a
            # container's elements do.
            inner = {id(c): (0, 0, w, h, role) for c in element.children if only_pictures(c)}
        else:
            inner = None
        entries(element.children, w, h, sheet, lines, common_height, roles=inner,
                base=(base[0] + x, base[1] + y))
    if kind == "shared":
        # The common layout draws each piece over a whole window; a copy is scaled to its
        # place.
        sx, sy = w / WIDTH, h / common_height
        if Pieces.is_box(element) and not GRID and role != "box":
            # A dialog box inside a container (a panel's back): its box, the piece less the
            # dim in its margin, fills the place; the dim reaches past it.
            m = BOX_MARGIN
            sx, sy = w / (WIDTH - 2 * m), h / (common_height - 2 * m)
            x, y, w, h = x - m * sx, y - m * sy, w + 2 * m * sx, h + 2 * m * sy
            place = f'x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}"'
        lines.append(f'<Container {key} {place} scaleX="{sx:.4g}" scaleY="{sy:.4g}" alpla="1"/>')
    elif element.is_container():
        lines.append(f'<Container {key} {place} scaleX="1" scaleY="1" alpla="1"/>')
    elif kind == "image":
        frame = f"img_{element.key}.png"
        if role == "sized":
            # A dark picture of its given size, unscaled: its own size is what the code reads.
            sheet.add_sized(frame, int(w), int(h))
            scale = 'scaleX="1" scaleY="1"'
        elif role == "dimback":
            # The window's size, unscaled: the dim in its margin, the box inside.
            sheet.add_dimmed(frame, int(w), int(h), BOX_MARGIN, light=element.light)
            scale = 'scaleX="1" scaleY="1"'
        elif role in ("background", "box", "piece", "backdrop"):
            # A flat dark picture without a name (light where the screen writes dark texts on
            # it), stretched over its whole box.
            sheet.add(frame, "", dark=True, light=element.light)
            inset = sheet.frames[-1][7]
            fw, fh = sheet.frames[-1][3] - 2 * inset, sheet.frames[-1][4] - 2 * inset
            scale = f'scaleX="{w / fw:.4g}" scaleY="{h / fh:.4g}"'
        else:
            sheet.add(frame, element.name)
            fw = sheet.frames[-1][3]
            # One scale both ways, so that the name stays readable.
            most = 1e9 if GRID else BUTTON_SCALE
            factor = max(min(w / fw, h / Sheet.FRAME_H, most), 0.05)
            scale = f'scaleX="{factor:.4g}" scaleY="{factor:.4g}"'
        lines.append(f'<Image {key} assetsID="{frame}" {place} {scale} alpla="1"/>')
    elif kind == "button":
        frame = f"btn_{element.key}.png"
        sheet.add(frame, element.name)
        # The button's picture keeps its shape (its name readable), at most BUTTON_SCALE
        # times the frame, centred in its place.
        fw = sheet.frames[-1][3]
        most = GRID_BUTTON_SCALE if GRID else BUTTON_SCALE
        factor = max(min(w / fw, h / Sheet.FRAME_H, most), 0.05)
        bw, bh = fw * factor, Sheet.FRAME_H * factor
        bx, by = x + (w - bw) / 2, y + (h - bh) / 2
        place = f'x="{bx:.4g}" y="{by:.4g}" width="{bw:.4g}" height="{bh:.4g}"'
        PLACED.append((element, (base[0] + bx, base[1] + by, bw, bh)))
        lines.append(f'<Button {key} {place} scaleX="1" scaleY="1" alpla="1" '
                     f'upStateAssetsID="{frame}" downStateAssetsID="{frame}"/>')
    elif kind in TEXTS:
        caption = is_caption(element)
        text = f"‹{element.name}›" if caption else element.name
        ink = CAPTION_INK if caption else 16777215
        if kind == "label":
            lines.append(f'<Label {key} {place} color="{ink}" text="{text}" '
                         f'fontSize="{FONT_SIZE}" textAlign="left"/>')
        elif kind == "image_label":
            font = "sample_caption.fnt" if caption else "sample_font.fnt"
            lines.append(f'<ImageLabel {key} {place} fontName="uis/{font}" '
                         f'text="{text}" textAlign="left" charGap="0"/>')
        else:
            lines.append(f'<TextInput {key} {place} text="{text}" fontSize="{FONT_SIZE}" '
                         f'color="{ink}" textAlign="left"/>')
    elif kind == "loader":
        lines.append(f'<UILoader {key} {place} alpla="1"/>')
    elif kind == "colour_block":
        if role in ("dim", "piece"):
            r, g, b = DIM
            # The wireframes dim more, so that the screens below a popup stay faint behind it.
            alpha = "0.6" if GRID else "0.8"
        elif role == "backdrop" or (role in ("background", "box", "dimbox", "dimback") and
                                    not GRID):
            # A back of colour blocks (a container's, in the wireframes a screen's flat back
            # of its own): dark and opaque, as a back picture is.
            r, g, b = (16 + (c - 96) // 4 for c in colour(element.name))
            alpha = "1"
        else:
            # A colour block of its own (a mark the code places other elements on, a flat
            # sign) lets what lies on it show through in the wireframes.
            r, g, b = fill(element.name)
            alpha = "1" if GRID else "0.5"
        argb = (0xFF << 24) | (r << 16) | (g << 8) | b
        lines.append(f'<ColorImage {key} {place} color="{argb}" alpla="{alpha}"/>')
    elif kind == "control_button":
        PLACED.append((element, (base[0] + x, base[1] + y, w, h)))
        lines.append(f'<ControlButton {key} {place}/>')
    else:
        raise ValueError(kind)


# The buttons and touch areas of the single-file layout being written, with their boxes in
# the layout: (element, (x, y, w, h)).
PLACED = []


class CellError(Exception):
    pass


def check_cell(layout):
    """A layout of size= is a cell the screen's table or grid lays out at that size and hands
    taps on: a button or touch area outside it is one no tap reaches."""
    width, height = layout.size
    faults = [f"{gen_layouts.rel(layout.path)}:{element.line}: {layout.name}: "
              f"{element.name} at x {x:.1f}-{x + w:.1f}, y {y:.1f}-{y + h:.1f} lies outside "
              f"the cell's {width} x {height}" + (" (grid style)" if GRID else "")
              for element, (x, y, w, h) in PLACED
              if x < -0.05 or y < -0.05 or x + w > width + 0.05 or y + h > height + 0.05]
    if faults:
        raise CellError("\n".join(faults))


def common_height(height):
    """The height the common layout's pieces are drawn over for a layout of `height`: in the
    grid style the window's height of the common class it copies from; in the wireframes
    960 in both common classes, since a single-file layout (a list's cell) is one file at
    both heights and its copies' scales must fit either class's pieces."""
    if not GRID:
        return 960
    return 1136 if height == 1136 else 960


def single_size(layout):
    """A single-file layout's size: the one its data gives (size=), else the window's width and
    (in the grid style) GRID_SINGLE_HEIGHT or the height its elements need, within
    SINGLE_LEAST and SINGLE_MOST."""
    if layout.size and not (GRID and is_map(layout)):
        return layout.size
    if GRID:
        return WIDTH, GRID_SINGLE_HEIGHT
    return WIDTH, max(SINGLE_LEAST, min(SINGLE_MOST, round(content_need(layout.elements, WIDTH))))


def walk(elements):
    for element in elements:
        yield element
        yield from walk(element.children)


def layout_file(layout, height, sheet_name, pieces):
    if CODE_NAMES is not None:
        CODE_NAMES.enter(layout)
    sheet = Sheet()
    width = WIDTH
    lines = []
    if layout.name in gen_layouts.COMMON_CLASSES:
        # The piece library: every piece drawn over a whole window (in the wireframes a
        # 960-point one in both classes, common_height).
        drawn = common_height(height)
        roles = {id(e): (0, 0, WIDTH, drawn, "library") for e in layout.elements}
        entries(layout.elements, WIDTH, drawn, sheet, lines, drawn, roles=roles)
    elif layout.files == "pair":
        roles, (ax, ay, aw, ah) = plan_top(layout, WIDTH, height, pieces)
        # A map's columns lie a window's width at a time, as the screen's code draws the map
        # at this height (scale960=), rounded up to a whole point: a page's first column starts
        # past the drawn window's edge, not a rounding short of it.
        scale = layout.scale960 if height == 960 else 1
        page = -(-WIDTH // scale) if layout.size else None
        entries(layout.elements, aw, ah, sheet, lines, common_height(height), origin=(ax, ay),
                roles=roles, page=page)
    else:
        width = single_size(layout)[0]
        PLACED.clear()
        if is_map(layout) and not GRID:
            roles, (ax, ay, aw, ah) = plan_map(layout)
            entries(layout.elements, aw, ah, sheet, lines, common_height(height),
                    origin=(ax, ay), roles=roles)
        else:
            entries(layout.elements, width, height, sheet, lines, common_height(height))
        if layout.size and single_size(layout) == layout.size:
            check_cell(layout)
    if not sheet.frames:
        sheet.add("none.png", "none")
    out = ['<?xml version="1.0" encoding="utf-8"?>',
           f"<!-- A placeholder layout of {layout.name}, written by "
           f"layouts/make_layout_samples.py from {gen_layouts.rel(layout.path)}. -->", "<ui>",
           f'  <attributes width="{width}" height="{height}" x="0" y="0">']
    out += ["    " + line for line in lines]
    out += ["  </attributes>", f'  <frames image="{sheet_name}">']
    for frame, x, y, w, h, _, _, inset in sheet.frames:
        x, y, w, h = x + inset, y + inset, w - 2 * inset, h - 2 * inset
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
    global GRID, TOP_BARS, MAP_HEADER, CODE_NAMES, GLYPH_SOURCE
    argv = list(argv)
    GRID = "--grid" in argv
    if GRID:
        argv.remove("--grid")
    if "--code-names" in argv:
        at = argv.index("--code-names")
        CODE_NAMES = CodeNames(argv[at + 1])
        del argv[at:at + 2]
    if "--glyphs" in argv:
        at = argv.index("--glyphs")
        GLYPH_SOURCE = (argv[at + 1], argv[at + 2])
        del argv[at:at + 3]
    if len(argv) < 3:
        sys.exit(__doc__)
    folder, paths = argv[1], sorted(argv[2:])
    try:
        layouts, _ = gen_layouts.load(paths)
    except gen_layouts.DataError as error:
        sys.exit(str(error))
    os.makedirs(folder, exist_ok=True)
    pieces = Pieces(layouts)
    TOP_BARS = 0 if GRID else top_bars(layouts)
    MAP_HEADER = 0 if GRID else map_headers(layouts, pieces)
    faults = []
    for layout in layouts:
        for ending, height in HEIGHTS[layout.files]:
            if layout.name in gen_layouts.COMMON_CLASSES:
                height = 1136 if layout.name.endswith("_1136") else 960
            elif layout.files == "single":
                height = single_size(layout)[1]
            name = layout.name + ending
            try:
                text, picture = layout_file(layout, height, name[:-4] + ".png", pieces)
            except CellError as error:
                faults.append(str(error))
                continue
            write(os.path.join(folder, name), text)
            write(os.path.join(folder, name[:-4] + ".png"), picture)
    if faults:
        sys.exit("\n".join(faults))
    fonts = {"sample_font": font_files()} if GRID else wire_font_files()
    for name, (fnt, picture) in fonts.items():
        write(os.path.join(folder, name + ".fnt"), fnt)
        write(os.path.join(folder, name + ".png"), picture)


if __name__ == "__main__":
    main(sys.argv)
