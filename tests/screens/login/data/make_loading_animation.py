#!/usr/bin/python3
"""Writes the connecting overlay's waiting animation for the screens' tests (run by hand; the
output is committed beside it):

    sceneObject/comic_loading.xml  one animation "skill_t" of FRAMES frames, 60 x 40 points,
                                   its named point "mc_gravityPoint" at POINT
    sceneObject/loading.png        the frames' picture: 16 x 16 cyan pixels

The overlay places the animation so that this named point falls on its layout's
"mc_gravityPoint" container.
"""
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sceneObject")
FRAMES = 6
POINT = "{30,20}"


def png(width, height, rgba):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    rows = b"".join(b"\x00" + bytes(rgba) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def main():
    os.makedirs(HERE, exist_ok=True)
    with open(os.path.join(HERE, "loading.png"), "wb") as out:
        out.write(png(16, 16, (0, 255, 255, 255)))
    lines = ['<effect image="loading.png">',
             '  <animation name="skill_t" width="60" height="40" mc_gravityPoint="%s">' % POINT]
    for _ in range(FRAMES):
        lines.append('    <frame isKeyFrame="true" textureID="1" x="0" y="0" width="16" '
                     'height="16" originalWidth="16" originalHeight="16"/>')
    lines += ['  </animation>', '</effect>']
    with open(os.path.join(HERE, "comic_loading.xml"), "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
