#!/usr/bin/python3
"""Writes the unit animation files of the battle tests' field (run by hand; the output is
committed beside it):

    warrior_template.xml  the body every fixture hero and monster is drawn from
    warrior_skin.xml      the same timelines, the body a changed-skin buff shows
    ../sceneObject/comic_skillcharge_effect.xml, ../sceneObject/comic_skillannounce.xml
                          the one-timeline effects of a hero's big skill
    ../sceneAssets/img_battle_quality_3.rgba.jpg
                          the quality mark under a hero of quality 3: a PNG (the engine reads
                          a picture by its contents) of 24 x 12 magenta pixels

Every timeline a unit plays is there, with the four named points apart from one another (the
feet low in the middle, the shooting point right of the centre) and, in the attack and skill
timelines, one frame named "frame_attack" at the index FRAMES gives.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# name: (frame count, index of "frame_attack" or None)
FRAMES = {
    "stand_b": (4, None), "stand_t": (4, None),
    "move_b": (4, None), "move_t": (4, None), "move_br": (4, None),
    "attack_b": (10, 4), "attack_t": (10, 4),
    "skill_b": (12, 6), "skill_t": (12, 6),
    "skill2_b": (15, 9), "skill2_t": (15, 9),
    "bullet": (4, None), "skill_bullet": (4, None), "skill2_bullet": (4, None),
    "explode": (6, None), "skill_explode": (6, None),
}
POINTS = 'mc_gravityPoint="{40,95}" mc_centerPoint="{40,50}" mc_shootPoint="{60,40}" ' \
         'mc_headPoint="{40,5}"'


def write(name):
    lines = ['<warrior image="unit.png">']
    for timeline, (count, attack) in FRAMES.items():
        lines.append('  <animation name="%s" width="80" height="100" %s>' % (timeline, POINTS))
        for index in range(count):
            label = ' frameName="frame_attack"' if index == attack else ''
            lines.append('    <frame isKeyFrame="true" textureID="1" x="0" y="0" width="16" '
                         'height="16" originalWidth="16" originalHeight="16"%s/>' % label)
        lines.append('  </animation>')
    lines.append('</warrior>')
    with open(os.path.join(HERE, name), "w") as out:
        out.write("\n".join(lines) + "\n")


def write_effect(name):
    with open(os.path.join(HERE, "..", "sceneObject", name + ".xml"), "w") as out:
        out.write('<effect image="unit.png">\n'
                  '  <animation name="%s" width="40" height="40" %s>\n' % (name, POINTS))
        for _ in range(3):
            out.write('    <frame isKeyFrame="true" textureID="1" x="0" y="0" width="16" '
                      'height="16" originalWidth="16" originalHeight="16"/>\n')
        out.write('  </animation>\n</effect>\n')


def write_png(path, width, height, rgba):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    rows = b"".join(b"\0" + bytes(rgba) * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


write("warrior_template.xml")
write("warrior_skin.xml")
write_effect("comic_skillcharge_effect")
write_effect("comic_skillannounce")
os.makedirs(os.path.join(HERE, "..", "sceneAssets"), exist_ok=True)
write_png(os.path.join(HERE, "..", "sceneAssets", "img_battle_quality_3.rgba.jpg"), 24, 12,
          (255, 0, 255, 255))
os.makedirs(os.path.join(HERE, "..", "skilleffect"), exist_ok=True)
write_png(os.path.join(HERE, "..", "skilleffect", "hero_9001.pvr.ccz"), 32, 32, (0, 200, 255, 255))
write_png(os.path.join(HERE, "..", "skilleffect", "bigskill_9102.pvr.ccz"), 40, 12,
          (255, 200, 0, 255))
