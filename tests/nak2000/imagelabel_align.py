#!/usr/bin/env python3
"""Where an image label puts its bitmap-font text in its box, computed from the .fnt file alone.

Characters are laid out as the font says: the pen starts at 0, a character's picture sits at
pen + xoffset and is `width` wide, and the pen then moves by xadvance, plus the kerning with
the next character and the character gap. The text's ink runs from the smallest picture x to
the largest right edge of a picture with pixels (width above 0). In a box of width W the text
goes at 0 (left), int((W - ink) / 2) (centre) or int(W - ink) (right), raised to 0 when
negative. Prints: text (with '_' for a space), box width, gap, then the x for alignments 0, 1, 2.
"""
import re
import sys

CASES = [("0", 100, 0), ("10", 100, 0), ("123", 100, 2), ("1_0", 40, 0),
         ("1234567890123456789", 100, 0), ("7", 5, 0)]


def load(path):
    chars, kerning = {}, {}
    for line in open(path):
        fields = dict(re.findall(r'(\w+)=("[^"]*"|\S+)', line))
        if line.startswith("char "):
            chars[int(fields["id"])] = {k: int(fields[k]) for k in ("width", "xoffset", "xadvance")}
        elif line.startswith("kerning "):
            kerning[(int(fields["first"]), int(fields["second"]))] = int(fields["amount"])
    return chars, kerning


def ink(text, chars, kerning, gap):
    pen, left, right, codes = 0, None, None, [ord(c) for c in text]
    for i, code in enumerate(codes):
        c = chars[code]
        x = pen + c["xoffset"]
        left = x if left is None else min(left, x)
        if c["width"] > 0:
            right = x + c["width"] if right is None else max(right, x + c["width"])
        pen += c["xadvance"]
        if i + 1 < len(codes):
            pen += kerning.get((code, codes[i + 1]), 0) + gap
    return (right or 0) - (left or 0)


chars, kerning = load(sys.argv[1])
for text, box, gap in CASES:
    width = ink(text.replace("_", " "), chars, kerning, gap)
    centre = max(int((box - width) * 0.5), 0)
    right = max(int(box - width), 0)
    print(text, box, gap, 0, centre, right)
