#!/usr/bin/env python3
"""Writes the screen reference from screens.def and the source tree, and checks the group docs.

usage: gen_screen_reference.py <screens.def> <source root> <output file>

For each of the factory's screens, in screens.def's order, the reference gives the screen's
name, its controller class, the files that define the class (the header declaring it and the
.cpp files of its folder that define its members), its layout class (the `UI_...` type of the
controller's `layout_` member, else the first `UI_...` class its header names), its tests (the
files under tests/screens/<group>/ that name the class or the screen, or where none does, the
other files under tests/screens/ that do), and its screen fixture
(tests/screens/fixtures/<name>.json, when there is one). The screen's group is the folder of
screens/ that holds its header.

Stops with "file:line: what is wrong" (or "file: what is wrong"), writing nothing, when a
controller class is declared by no header under screens/, or when the group's README.md has no
table row naming the screen in double quotes (`| "ui_hero" | ...`): every screen has its entry
in its group's doc.
"""

import os
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cmake"))
from gen_common import fail, write  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_screens  # noqa: E402

CLASS = re.compile(r"^\s*class\s+([A-Za-z_]\w*)\s*(?:final\s*)?[:{]", re.MULTILINE)
# A member defined at file scope: a line starting in column 0 with "...Class::name(".
DEFINITION = re.compile(r"^[A-Za-z_][^\n(;]*?\b([A-Za-z_]\w*)::~?\w+\s*\(", re.MULTILINE)
LAYOUT_MEMBER = re.compile(r"\b(UI_\w+)\s*\*\s*layout_\b")
LAYOUT_NAMED = re.compile(r"\bclass\s+(UI_\w+)\s*;")


def read_text(path):
    with open(path, encoding="utf-8") as source:
        return source.read()


def tree_files(root, folder, suffixes):
    """Paths relative to root of the files under root/folder ending in one of suffixes, sorted."""
    found = []
    for where, dirs, files in os.walk(os.path.join(root, folder)):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(suffixes):
                found.append(os.path.relpath(os.path.join(where, name), root))
    return found


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    def_path, root, out_path = sys.argv[1:]
    _, rows = gen_screens.read(def_path)

    headers = {}  # class -> header path
    texts = {}
    for path in tree_files(root, "screens", (".h", ".cpp")):
        texts[path] = read_text(os.path.join(root, path))
        if path.endswith(".h"):
            for name in CLASS.findall(texts[path]):
                headers.setdefault(name, path)
    owners = {}  # .cpp path -> the classes whose members it defines
    for path, text in texts.items():
        if path.endswith(".cpp"):
            owners[path] = set(DEFINITION.findall(text))
    tests = {}  # test path -> (its text, its words)
    for path in tree_files(root, os.path.join("tests", "screens"), (".cpp", ".h")):
        text = read_text(os.path.join(root, path))
        tests[path] = (text, set(re.findall(r"\w+", text)))
    docs = {}

    def doc_rows(group):
        if group not in docs:
            path = os.path.join("screens", group, "README.md")
            try:
                lines = read_text(os.path.join(root, path)).splitlines()
            except FileNotFoundError:
                lines = None
            docs[group] = (path, lines)
        return docs[group]

    out = [
        "# Screen reference",
        "",
        "Written by ui/gen_screen_reference.py from ui/screens.def and the source tree at build",
        "time; do not edit. The screens' own docs are screens/<group>/README.md.",
        "",
        "| # | screen | class | files | layout class | tests | fixture |",
        "|---|---|---|---|---|---|---|",
    ]
    for number, (name, controller, _effect) in enumerate(rows, 1):
        header = headers.get(controller)
        if header is None:
            fail(def_path, None, f'"{name}": no header under screens/ declares class {controller}')
        folder = os.path.dirname(header)
        group = os.path.relpath(folder, "screens")
        doc_path, doc_lines = doc_rows(group)
        if doc_lines is None:
            fail(doc_path, None, f'missing: the doc of the group of "{name}" ({controller})')
        quoted = f'"{name}"'
        if not any(line.startswith("|") and quoted in line for line in doc_lines):
            fail(doc_path, None, f'no table row for the screen "{name}" ({controller}, {header})')

        files = [header] + [path for path, classes in owners.items()
                            if os.path.dirname(path) == folder and controller in classes]
        layout = LAYOUT_MEMBER.search(texts[header]) or LAYOUT_NAMED.search(texts[header])
        naming = [path for path, (text, words) in tests.items()
                  if controller in words or quoted in text]
        # The group's own tests; a screen tested only from another group's lists those.
        own = os.path.join("tests", "screens", group) + os.sep
        screen_tests = [path for path in naming if path.startswith(own)] or naming
        fixture = os.path.join("tests", "screens", "fixtures", name.strip() + ".json")
        has_fixture = os.path.isfile(os.path.join(root, fixture))
        cells = [
            str(number),
            quoted.replace("|", "\\|"),
            f"`{controller}`",
            ", ".join(f"`{path}`" for path in files),
            f"`{layout.group(1)}`" if layout else "(built in code)",
            ", ".join(f"`{path}`" for path in screen_tests),
            f"`{fixture}`" if has_fixture else "",
        ]
        out.append("| " + " | ".join(cells) + " |")
    write(out_path, "\n".join(out) + "\n")


if __name__ == "__main__":
    main()
