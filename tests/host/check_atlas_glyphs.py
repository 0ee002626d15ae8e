#!/usr/bin/env python3
"""Checks that the wireframes' pixel font draws every character the atlas shows.

    check_atlas_glyphs.py FONT.fnt WORLD_DIR [ATLAS_DIR]

Every character of every text of the fixture world (the strings of WORLD_DIR/world.json and
world.d/**/*.json) and, with ATLAS_DIR, of every text the atlas's dumps hold (the text after
the tab of each line of ATLAS_DIR/WxH/NNN-name.txt) must have a glyph in FONT.fnt: a character
the font lacks is drawn as nothing, and "Lv11→Lv12" reads "Lv11Lv12". Characters below the
space (line breaks) need none. Before that, the check is run on a hand-made font of "a" and
"b" and a dump that uses "c": it has to find exactly "c". Exit status 1 with one line per
missing character (where it is used first, and how often).
"""
import glob
import json
import os
import re
import sys
import tempfile


def font_chars(path):
    with open(path, encoding="utf-8") as source:
        return {chr(int(m.group(1))) for m in re.finditer(r"^char id=(\d+)", source.read(), re.M)}


def strings_of(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from strings_of(item)
    elif isinstance(value, list):
        for item in value:
            yield from strings_of(item)


def texts(world, atlas):
    """(where, text) of every text of the world and the atlas's dumps."""
    parts = [os.path.join(world, "world.json")]
    parts += sorted(glob.glob(os.path.join(world, "world.d", "**", "*.json"), recursive=True))
    for path in parts:
        with open(path, encoding="utf-8") as source:
            for text in strings_of(json.load(source)):
                yield os.path.relpath(path, world), text
    if atlas:
        for path in sorted(glob.glob(os.path.join(atlas, "*x*", "[0-9]*.txt"))):
            with open(path, encoding="utf-8", errors="replace") as source:
                for line in source:
                    widget, _, text = line.rstrip("\n").partition("\t")
                    yield f"{os.path.relpath(path, atlas)} {widget}", text


def missing(font, world, atlas):
    have = font_chars(font)
    found = {}
    for where, text in texts(world, atlas):
        for char in text:
            if char >= " " and char not in have:
                first, count = found.get(char, (where, 0))
                found[char] = (first, count + 1)
    return found


def self_test():
    with tempfile.TemporaryDirectory() as folder:
        font = os.path.join(folder, "font.fnt")
        with open(font, "w", encoding="utf-8") as out:
            out.write("common lineHeight=20\nchar id=97 x=0\nchar id=98 x=12\n")
        os.makedirs(os.path.join(folder, "world.d"))
        with open(os.path.join(folder, "world.json"), "w", encoding="utf-8") as out:
            json.dump({"ab": ["ba", {"a": "b\n"}]}, out)
        os.makedirs(os.path.join(folder, "640x960"))
        with open(os.path.join(folder, "640x960", "001-ui_x.txt"), "w",
                  encoding="utf-8") as out:
            out.write("ui_x/txt_a\tab\nui_x/txt_b\tcab\n")
        found = missing(font, folder, folder)
        if set(found) != {"c"} or found["c"] != ("640x960/001-ui_x.txt ui_x/txt_b", 1):
            sys.exit(f"the check itself is wrong: it found {found!r}, not 'c' once")


def main(argv):
    if len(argv) not in (3, 4):
        sys.exit(__doc__)
    self_test()
    found = missing(argv[1], argv[2], argv[3] if len(argv) == 4 else None)
    for char, (where, count) in sorted(found.items()):
        print(f"U+{ord(char):04X} {char!r}: no glyph, used {count} times, first in {where}")
    if found:
        sys.exit(1)
    print(f"every character has a glyph in {argv[1]}")


if __name__ == "__main__":
    main(sys.argv)
