#!/usr/bin/python3
"""Reads an animation-file fixture with xml.etree and prints what the widget library must make
of it, computed from the file layouts on their own (not from the library's code).

    anim_fixture.py frames FOLDER FILE   frame and bone animation file (one animation map)
    anim_fixture.py actions FOLDER FILE  keyframe action animation file

Each line is a key, then "=" and numbers when the key has values. Folders are below
tests/nak2000/data/anim. An image "loads" when its file exists in the folder.
"""
import math
import os
import re
import sys
import xml.etree.ElementTree as ET

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "anim")
POINTS = ["mc_gravityPoint", "mc_centerPoint", "mc_shootPoint", "mc_headPoint"]


def num(element, name, default=0.0):
    text = element.get(name)
    if text is None:
        return default
    try:
        return float(text)
    except ValueError:
        return default


def whole(element, name, default=0):
    text = element.get(name)
    if text is None:
        return default
    match = re.match(r"\s*([-+]?\d+)", text)
    return int(match.group(1)) if match else default


def sprite_values(x, y, w, h, ox, oy, ow, oh, rotated):
    """Rectangle, rotated flag, offset from the untrimmed centre (y up), untrimmed size."""
    return [x, y, w, h, 1 if rotated else 0, ox - (ow - w) / 2, (oh - h) / 2 - oy, ow, oh]


def frame_sprite(frame):
    return sprite_values(num(frame, "x"), num(frame, "y"), num(frame, "width"),
                         num(frame, "height"), num(frame, "offsetX"), num(frame, "offsetY"),
                         num(frame, "originalWidth"), num(frame, "originalHeight"),
                         whole(frame, "rotation") == 1)


def out(key, *values):
    if values:
        print(key, "=", " ".join("%.10g" % v for v in values))
    else:
        print(key)


def opacity(alpha):
    return int(alpha * 255) % 256


def frames_file(folder, file):
    root = ET.parse(os.path.join(DATA, folder, file)).getroot()
    textures = []  # texture number n is textures[n - 1]
    for name in (root.get("image") or "").split(",") if root.get("image") else []:
        if name and os.path.isfile(os.path.join(DATA, folder, name)):
            textures.append(name)
    for number, name in enumerate(textures, 1):
        out("texture %d %s" % (number, name))
    seen = set()
    for anim in root:
        name = anim.get("name")
        if name is None or name in seen:
            continue
        seen.add(name)
        width, height = num(anim, "width"), num(anim, "height")
        kind = whole(anim, "animType")
        frames = list(anim)
        out("anim " + name, kind, len(frames), width, height)
        for point in POINTS:
            x, y = width / 2, height / 2
            text = anim.get(point)
            if text is not None:
                match = re.fullmatch(r"\s*\{\s*([^,{}]+?)\s*,\s*([^,{}]+?)\s*\}\s*", text)
                x, y = math.trunc(float(match.group(1))), math.trunc(float(match.group(2)))
            out("point %s %s 0" % (name, point), x, y)
            out("point %s %s 1" % (name, point), width - x, y)
        names = {}
        for index, frame in enumerate(frames):
            if frame.get("frameName") is not None:
                names[frame.get("frameName")] = index + 1
            if kind == 0:
                out("rect %s %d" % (name, index), num(frame, "offsetX"),
                    num(frame, "originalHeight") - num(frame, "height") - num(frame, "offsetY"),
                    num(frame, "width"), num(frame, "height"))
                number = whole(frame, "textureID", 0)
                if frame.get("isKeyFrame") == "true" and 1 <= number <= len(textures):
                    out("sprite %s %d" % (name, index), number, *frame_sprite(frame))
            else:
                out("rect %s %d" % (name, index), -num(frame, "offsetX"), -num(frame, "offsetY"),
                    num(frame, "width"), num(frame, "height"))
                if whole(frame, "keyFrame") != 0:
                    out("bone %s %d" % (name, index), num(frame, "width"), num(frame, "height"))
                    nodes = []
                    for child in frame:
                        walk(child, 1, textures, nodes)
                    for order, values in enumerate(nodes):
                        out("node %s %d %d" % (name, index, order), *values)
        for frame_name, number in names.items():
            out("framename %s %s" % (name, frame_name), number)


def walk(element, depth, textures, nodes):
    """Pre-order: depth, kind (0 group, 1 image), transform, opacity, then for images the
    texture number, the sprite frame's values and the additive flag."""
    transform = [num(element, "a", 1), num(element, "b"), num(element, "c"),
                 num(element, "d", 1), num(element, "tx"), num(element, "ty")]
    alpha = opacity(num(element, "al", 1))
    if element.tag == "n":
        nodes.append([depth, 0] + transform + [alpha])
    elif element.tag == "i":
        number = whole(element, "tID", 1)
        if not 1 <= number <= len(textures):
            return
        values = sprite_values(num(element, "x"), num(element, "y"), num(element, "w"),
                               num(element, "h"), num(element, "oX"), num(element, "oY"),
                               num(element, "oW"), num(element, "oH"), whole(element, "ir") == 1)
        add = 1 if element.get("bM", "normal") == "add" else 0
        nodes.append([depth, 1] + transform + [alpha, number] + values + [add])
    else:
        return
    for child in element:
        walk(child, depth + 1, textures, nodes)


def actions_file(folder, file):
    root = ET.parse(os.path.join(DATA, folder, file)).getroot()
    children = list(root)
    frames, sprites = children[0], children[1] if len(children) > 1 else None
    out("frames", whole(frames, "totalFrames"), whole(frames, "width"), whole(frames, "height"))
    stored = {}
    for frame in frames:
        stored[whole(frame, "i")] = frame
    for number, frame in sorted(stored.items()):
        out("framelabel %d '%s'" % (number, frame.get("l", "")), whole(frame, "l"))
        for order, obj in enumerate(frame):
            color = obj.get("c")
            out("object %d %d %s" % (number, order, obj.get("n")), num(obj, "x"), num(obj, "y"),
                whole(obj, "w"), whole(obj, "h"), num(obj, "sX", 1), num(obj, "sY", 1),
                num(obj, "r"), num(obj, "a", 1), 0 if color is None else 1,
                0 if color is None else int(color, 0))
    if sprites is None:
        return
    names = (sprites.get("image") or "").split(",") if sprites.get("image") else []
    loaded = {}
    for number, name in enumerate(names, 1):
        out("texturepath %d %s/%s" % (number, folder, name))
        if name and os.path.isfile(os.path.join(DATA, folder, name)):
            loaded[number] = name
            out("texture %d %s" % (number, name))
    frames_by_name = {}
    for sprite in sprites:
        number = whole(sprite, "textureID")
        if number in loaded:
            frames_by_name[sprite.get("name")] = [number] + frame_sprite(sprite)
    for name, values in frames_by_name.items():
        out("spriteframe " + name, *values)


if __name__ == "__main__":
    {"frames": frames_file, "actions": actions_file}[sys.argv[1]](sys.argv[2], sys.argv[3])
