#!/usr/bin/python3
# Writes the bitmap-font fixture of the label tests: digits.png, a 64x32 page whose characters
# are solid blocks, each of its own colour so that a test can tell them apart by pixels, and
# digits.fnt, its text description (with one kerning pair). Run once; the output is committed.
from PIL import Image

CHARS = "0123456789-"
HEIGHT = 10
page = Image.new("RGBA", (64, 32), (0, 0, 0, 0))
lines = [
    'info face="digits" size=12 bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=0 '
    'aa=1 padding=0,0,0,0 spacing=1,1 outline=0',
    "common lineHeight=14 base=12 scaleW=64 scaleH=32 pages=1 packed=0",
    'page id=0 file="digits.png"',
    "chars count=%d" % (len(CHARS) + 1),
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0 chnl=15",
]
for k, ch in enumerate(CHARS):
    width = 3 if ch == "1" else 6
    x, y = (k % 8) * 8, (k // 8) * 16
    colour = (40 + k * 20, 255 - k * 20, 128, 255)
    for px in range(x, x + width):
        for py in range(y, y + HEIGHT):
            page.putpixel((px, py), colour)
    lines.append(
        "char id=%d x=%d y=%d width=%d height=%d xoffset=1 yoffset=2 xadvance=%d page=0 chnl=15"
        % (ord(ch), x, y, width, HEIGHT, width + 2))
lines.append("kernings count=1")
lines.append("kerning first=%d second=%d amount=-1" % (ord("1"), ord("0")))
page.save("digits.png")
with open("digits.fnt", "w") as out:
    out.write("\n".join(lines) + "\n")
