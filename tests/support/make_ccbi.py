#!/usr/bin/env python3
"""Writes an animation file (the game's ".ccbi" form, laid out in docs/engine.md) from a
readable JSON description, so that tests and sample data can make such files.

    tests/support/make_ccbi.py description.json out.ccbi

The description:

    {
      "timelines": [
        {"id": 0, "name": "Default Timeline", "duration": 1.0, "next": -1,
         "callbacks": [{"time": 1.0, "name": "playEnd", "target": "root"}]}
      ],
      "autoPlay": 0,
      "root": NODE
    }

    NODE = {
      "class": "Node",
      "member": {"target": "root", "name": "defaultNode"},
      "properties": [{"name": "position", "type": "position", "value": [10, 20]}],
      "animated": [
        {"name": "position", "type": "position",
         "timelines": [{"id": 0, "keyframes": [
             {"time": 0, "value": [0, 0], "easing": "linear", "rate": 1}]}]}
      ],
      "children": [NODE, ...]
    }

"member", "properties", "animated", "children", "callbacks", "next" (-1) and "autoPlay" (-1)
may be left out; "easing" defaults to "linear" and "rate" to 1. Targets are "root" or
"owner". Values by type: position, point, size, scaleLock and floatVar [a, b]; float and
degrees a number; integer, integerLabeled and byte an integer; check true or false; color3
[r, g, b]; color4FVar [[r, g, b, a], [r, g, b, a]]; flip [x, y]; blendFunc [src, dst];
texture, string, text and fontTTF a text; spriteFrame [sheet, frame]; block
{"name", "target"}; blockControl {"name", "target", "events"}.
"""
import json
import struct
import sys

MAGIC = b"KANM"
VERSION = 1

TYPES = [
    "position", "point", "size", "scaleLock", "float", "degrees", "floatVar", "integer",
    "integerLabeled", "check", "byte", "color3", "color4FVar", "flip", "blendFunc", "texture",
    "spriteFrame", "string", "text", "fontTTF", "block", "blockControl",
]
EASINGS = ["instant", "linear", "in", "out", "inOut"]
TARGETS = {"root": 1, "owner": 2}


class Writer:
    def __init__(self):
        self.strings = []
        self.index = {}
        self.body = bytearray()

    def string(self, text):
        if text not in self.index:
            self.index[text] = len(self.strings)
            self.strings.append(text)
        self.body += struct.pack("<I", self.index[text])

    def pack(self, fmt, *values):
        self.body += struct.pack("<" + fmt, *values)

    def value(self, kind, value):
        if kind in ("position", "point", "size", "scaleLock", "floatVar"):
            self.pack("ff", value[0], value[1])
        elif kind in ("float", "degrees"):
            self.pack("f", value)
        elif kind in ("integer", "integerLabeled"):
            self.pack("i", value)
        elif kind == "check":
            self.pack("B", 1 if value else 0)
        elif kind == "byte":
            self.pack("B", value)
        elif kind == "color3":
            self.pack("BBB", *value)
        elif kind == "color4FVar":
            self.pack("8f", *value[0], *value[1])
        elif kind == "flip":
            self.pack("BB", 1 if value[0] else 0, 1 if value[1] else 0)
        elif kind == "blendFunc":
            self.pack("II", value[0], value[1])
        elif kind in ("texture", "string", "text", "fontTTF"):
            self.string(value)
        elif kind == "spriteFrame":
            self.string(value[0])
            self.string(value[1])
        elif kind == "block":
            self.string(value["name"])
            self.pack("B", TARGETS[value["target"]])
        elif kind == "blockControl":
            self.string(value["name"])
            self.pack("BI", TARGETS[value["target"]], value["events"])
        else:
            raise ValueError("unknown property type %r" % kind)

    def node(self, node):
        self.string(node["class"])
        member = node.get("member")
        if member:
            self.pack("B", TARGETS[member["target"]])
            self.string(member["name"])
        else:
            self.pack("B", 0)
        properties = node.get("properties", [])
        self.pack("I", len(properties))
        for prop in properties:
            self.string(prop["name"])
            self.pack("B", TYPES.index(prop["type"]))
            self.value(prop["type"], prop["value"])
        animated = node.get("animated", [])
        self.pack("I", len(animated))
        for prop in animated:
            self.string(prop["name"])
            self.pack("B", TYPES.index(prop["type"]))
            self.pack("I", len(prop["timelines"]))
            for timeline in prop["timelines"]:
                self.pack("iI", timeline["id"], len(timeline["keyframes"]))
                for frame in timeline["keyframes"]:
                    easing = EASINGS.index(frame.get("easing", "linear"))
                    self.pack("fBf", frame["time"], easing, frame.get("rate", 1))
                    self.value(prop["type"], frame["value"])
        children = node.get("children", [])
        self.pack("I", len(children))
        for child in children:
            self.node(child)

    def file(self, description):
        timelines = description.get("timelines", [])
        self.pack("I", len(timelines))
        for timeline in timelines:
            self.pack("i", timeline["id"])
            self.string(timeline["name"])
            self.pack("fi", timeline["duration"], timeline.get("next", -1))
            callbacks = timeline.get("callbacks", [])
            self.pack("I", len(callbacks))
            for callback in callbacks:
                self.pack("f", callback["time"])
                self.string(callback["name"])
                self.pack("B", TARGETS[callback.get("target", "root")])
        self.pack("i", description.get("autoPlay", -1))
        self.node(description["root"])
        head = bytearray(MAGIC + struct.pack("<HH", VERSION, 0))
        head += struct.pack("<I", len(self.strings))
        for text in self.strings:
            data = text.encode("utf-8")
            head += struct.pack("<H", len(data)) + data
        return bytes(head + self.body)


def encode(description):
    return Writer().file(description)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: make_ccbi.py description.json out.ccbi\n")
        return 2
    with open(argv[1], encoding="utf-8") as source:
        description = json.load(source)
    with open(argv[2], "wb") as out:
        out.write(encode(description))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
