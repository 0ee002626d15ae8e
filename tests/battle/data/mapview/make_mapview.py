#!/usr/bin/env python3
"""Writes the map view tests' fixture files into this folder: the map files, the plain-colour
pictures of the maps (heights chosen so that the strips' places are easy to compute), the
start and end marks' animation file, the lost-life font and picture, and the two effect
descriptions (turned into ".ccbi" files by tests/support/make_ccbi.py at test time).

    python3 make_mapview.py
"""
import os
import shutil
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)


def png(path, width, height, rows):
    """rows(y) gives the RGBA bytes of row y counted from the top."""
    raw = b"".join(b"\x00" + rows(y) for y in range(height))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    data = (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def solid(path, width, height, rgba):
    row = bytes(rgba) * width
    png(path, width, height, lambda y: row)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(text)


# Map pictures: width does not matter to the places, height does.
SOURCE = os.path.join(HERE, "mapSource")
solid(os.path.join(SOURCE, "mapview_bg_a.png"), 64, 960, (200, 0, 0, 255))
solid(os.path.join(SOURCE, "mapview_bg_b.png"), 64, 480, (0, 200, 0, 255))
solid(os.path.join(SOURCE, "mapview_bg_c.png"), 64, 480, (0, 0, 200, 255))
solid(os.path.join(SOURCE, "mapview_bg_d.png"), 64, 720, (200, 200, 0, 255))
solid(os.path.join(SOURCE, "mapview_bg_e.png"), 64, 240, (0, 200, 200, 255))
solid(os.path.join(SOURCE, "mapview_rock.png"), 60, 40, (255, 255, 0, 255))
solid(os.path.join(SOURCE, "mapview_tree.png"), 20, 50, (0, 255, 0, 255))
solid(os.path.join(SOURCE, "mapview_well.png"), 30, 30, (0, 255, 255, 255))
# The drawing's two strips fill the 640 x 960 window.
solid(os.path.join(SOURCE, "mapview_draw_high.png"), 640, 480, (0, 0, 120, 255))
solid(os.path.join(SOURCE, "mapview_draw_low.png"), 640, 480, (0, 90, 0, 255))

# The marks: 16 x 16, the start red on the left half of the picture, the end white on the
# right; the feet at the middle.
half_red = bytes((255, 0, 0, 255)) * 16
half_white = bytes((255, 255, 255, 255)) * 16
png(os.path.join(HERE, "sceneObject", "mapview_marks.png"), 32, 16,
    lambda y: half_red + half_white)
write(os.path.join(HERE, "sceneObject", "mapGridPoint.xml"), """<?xml version="1.0" encoding="UTF-8"?>
<effect image="mapview_marks.png">
  <animation name="monsterStartPoint" width="16" height="16" mc_gravityPoint="{8,8}">
    <frame isKeyFrame="true" textureID="1" x="0" y="0" width="16" height="16"
           offsetX="0" offsetY="0" originalWidth="16" originalHeight="16"/>
  </animation>
  <animation name="monsterEndPoint" width="16" height="16" mc_gravityPoint="{8,8}">
    <frame isKeyFrame="true" textureID="1" x="16" y="0" width="16" height="16"
           offsetX="0" offsetY="0" originalWidth="16" originalHeight="16"/>
  </animation>
</effect>
""")

# The lost-life number: the digits font of the field's floating numbers.
fonts = os.path.join(HERE, "fonts")
os.makedirs(fonts, exist_ok=True)
shutil.copyfile(os.path.join(DATA, "anim", "fonts", "monsterHPLoae.fnt"),
                os.path.join(fonts, "houseLoseHP.fnt"))
shutil.copyfile(os.path.join(DATA, "anim", "fonts", "digits.png"),
                os.path.join(fonts, "digits.png"))
solid(os.path.join(HERE, "sceneAssets", "img_hurt.rgba.jpg"), 16, 16, (255, 0, 255, 255))

# Maps: 5 x 9 cells of 106 points; the start at the top of column 2, the goal below it.
TYPES = "2_0=2:2_8=3:1_4=1"
ROAD = "2_0=2_8,2_7,2_6,2_5,2_4,2_3,2_2,2_1,2_0"


# The second map's road makes a detour through column 3: the shortest road, straight down
# column 2, replaces it once the scene recomputes the roads of the new map.
DETOUR = "2_0=2_8,3_8,3_7,3_6,3_5,3_4,3_3,3_2,3_1,3_0,2_0"


def mapfile(name, blocks, backgrounds, rows=9, road=ROAD):
    write(os.path.join(HERE, "mapDatas", name + ".mt"), f"""<?xml version="1.0" encoding="utf-8"?>
<mapData>
  <gridNum>5,{rows}</gridNum>
  <gridSize>0,0</gridSize>
  <GridType>{TYPES}</GridType>
  <sceneObject>0_4=1:4_4=1</sceneObject>
  <roadPath>{road}</roadPath>
  <gridBlock>{blocks}</gridBlock>
  <backgroundImg>{backgrounds}</backgroundImg>
</mapData>
""")


mapfile("mapview_field", "tree=40,64,mapview_tree.png:rock=120,300,mapview_rock.png",
        "mapview_bg_a.png,mapview_bg_b.png,mapview_bg_c.png")
mapfile("mapview_second", "well=200,500,mapview_well.png", "mapview_bg_d.png,mapview_bg_e.png",
        road=DETOUR)
mapfile("mapview_draw", "rock=200,400,mapview_rock.png", "mapview_draw_high.png,mapview_draw_low.png")
mapfile("mapview_tall", "", "", rows=10)

# The effects: a coloured square each.
for name, cls, colour in (("changjingqiehuan", "ModifyBattleMapNode", [255, 128, 0]),
                          ("BOSSbeijibai", "BOSSBeiJiBai", [255, 0, 128])):
    write(os.path.join(HERE, "ccb", name + ".json"), """{
  "timelines": [{"id": 0, "name": "Timeline1", "duration": 0.5, "next": -1}],
  "autoPlay": 0,
  "root": {
    "class": "%s",
    "children": [
      {
        "class": "ColorLayer",
        "properties": [
          {"name": "contentSize", "type": "size", "value": [24, 24]},
          {"name": "color", "type": "color3", "value": [%d, %d, %d]}
        ]
      }
    ]
  }
}
""" % (cls, colour[0], colour[1], colour[2]))
