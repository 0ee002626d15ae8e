#!/usr/bin/env python3
"""Lists the names of layout elements that the game's code names, for the wireframes.

    code_names.py <output file> <source folder>...

Reads every .cpp and .h file below the folders and writes one line per name the code uses:

    getter <identifier> <class>...
                          an identifier that begins with "get" followed by a capital or "_"
                          (a generated getter such as getTxt_name names element "txt_name"),
                          with the layout classes ("UI_...") that the files using it name
                          (a .cpp and its .h together), "*" where they name none: the getter
                          names an element of those layouts
    name <text>           a string literal that could be an element's name ("txt_num")
    pattern <regex>       a name the code builds with a number: a literal with a conversion
                          ("txt_item%d" gives txt_item[0-9]+) or a literal that a number is
                          joined to ("mc_item_" + std::to_string(k) gives mc_item_[0-9]+)
    char U+XXXX           a character past ASCII in a string literal ("折"): the wireframes'
                          pixel font draws it

The wireframes (make_layout_samples.py --code-names) draw a text whose element the code never
names as a caption, "‹name›" in grey: only the real layout file gives its text. Comments are
skipped; the output is sorted, the same on every run.
"""
import os
import re
import sys

IDENTIFIER = re.compile(r"\bget[A-Z_][A-Za-z0-9_]*\b")
CLASS = re.compile(r"\bUI_[A-Za-z0-9_]+\b")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"(\s*\+)?')
NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_]*$")
CONVERSION = re.compile(r"%[0-9]*[du]")
COMMENTS = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"', re.S)


def strip_comments(text):
    """The text without its comments (string literals kept as they are)."""
    return COMMENTS.sub(lambda m: m.group(0) if m.group(0).startswith('"') else " ", text)


def names_in(text):
    """(the lines of one source text but its getters, {getter: None}) and the layout classes
    it names."""
    text = strip_comments(text)
    getters = {m.group(0) for m in IDENTIFIER.finditer(text)}
    classes = set(CLASS.findall(text))
    found = set()
    for m in LITERAL.finditer(text):
        literal, joined = m.group(1), m.group(2)
        found |= {f"char U+{ord(c):04X}" for c in literal if ord(c) > 126}
        if CONVERSION.search(literal):
            parts = CONVERSION.split(literal)
            if all(p == "" or NAME.match(p) or re.fullmatch(r"[A-Za-z0-9_]*", p) for p in parts):
                if parts[0] and NAME.match(parts[0]):
                    found.add("pattern " + "[0-9]+".join(re.escape(p) for p in parts))
        elif NAME.match(literal):
            found.add(f"name {literal}")
            if joined:
                found.add(f"pattern {re.escape(literal)}[0-9]+")
    return found, getters, classes


def listing(folders):
    """The output's lines for the sources below `folders`. A file's getters count for the
    layout classes that it or its namesake (foo.h beside foo.cpp) names, or for every layout
    ("*") where neither names one."""
    units = {}
    for folder in folders:
        for root, dirs, files in os.walk(folder):
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    with open(os.path.join(root, name), encoding="utf-8") as source:
                        units.setdefault(os.path.join(root, os.path.splitext(name)[0]),
                                         []).append(source.read())
    found, getters = set(), {}
    for texts in units.values():
        parts = [names_in(text) for text in texts]
        classes = set().union(*(c for _, _, c in parts)) or {"*"}
        for lines, names, _ in parts:
            found |= lines
            for getter in names:
                getters.setdefault(getter, set()).update(classes)
    for getter, classes in getters.items():
        found.add(f"getter {getter} " + " ".join(sorted(classes)))
    return sorted(found)


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    text = "".join(line + "\n" for line in listing(argv[2:]))
    out = argv[1]
    if os.path.exists(out):
        with open(out, encoding="utf-8") as old:
            if old.read() == text:
                return
    with open(out, "w", encoding="utf-8") as new:
        new.write(text)


if __name__ == "__main__":
    main(sys.argv)
