#!/usr/bin/env python3
"""The keys of the test layout UI_testpanel, numbered in post-order of its element tree.

The layout tool numbers "uiConfig_N" over the whole layout so that the elements inside a
container come before the container. This script holds the element tree of the test layout,
numbers it that way, checks that both files of the layout (parsed with xml.etree) carry each
key under that name, and prints "key name" lines. It exits 1 when a file disagrees.
"""
import sys
import xml.etree.ElementTree as ET

TREE = [
    "img_bg",
    ("mc_panel", ["txt_title", "btn_ok", "img_dim", "mc_shade"]),
    "mc_big", "txt_num", "txt_input", "mc_click", "mc_scroll", "mc_icon",
    "btn_broken", "img_plain", "img_ghost", "",
]


def post_order(nodes, keys):
    for node in nodes:
        if isinstance(node, tuple):
            name, children = node
            post_order(children, keys)
        else:
            name = node
        keys.append(("uiConfig_%d" % (len(keys) + 1), name))
    return keys


keys = post_order(TREE, [])
folder = sys.argv[1]
bad = False
for height in (960, 1136):
    root = ET.parse("%s/UI_testpanel_640x%d.xml" % (folder, height)).getroot()
    entries = {}
    for element in list(root)[0]:
        entries[element.get("attributeName")] = element.get("name")  # a later key wins
    for key, name in keys:
        if entries.get(key) != name:
            print("%d: %s is %r, not %r" % (height, key, entries.get(key), name), file=sys.stderr)
            bad = True
for key, name in keys:
    print(key, name or "-")
sys.exit(1 if bad else 0)
