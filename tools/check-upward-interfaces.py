#!/usr/bin/env python3
"""Holds docs/upward-interfaces.md to the code.

- Every class of the library declared `class X : public HookSlot<X>` is a row of the doc's
  table, and every row of it is such a class, declared in the header the row names.
- The test each row names exists in tests/ (TEST, TEST_F or TEST_P with that suite and name).
- The rows naming UpwardInterfaces.InstalledAtStartUp are exactly the interfaces of that test's
  table (tests/screens/upwardinterfaces_test.cpp).

Each fault is printed as "file:line: ..." and the exit status is 1.

Usage: tools/check-upward-interfaces.py [SOURCE_DIR]   (default: the checkout this script is in)
"""
import os
import re
import sys

from source_dir import source_dir

DOC = "docs/upward-interfaces.md"
STARTUP_TEST = "tests/screens/upwardinterfaces_test.cpp"
STARTUP_TEST_NAME = "UpwardInterfaces.InstalledAtStartUp"
SKIPPED = {"tests", "bench", "fuzz", "tools", "build", "docs", "assets"}
HOOKSLOT_CLASS = re.compile(r"\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+HookSlot<\s*(\w+)\s*>")
ROW = re.compile(r"^\|\s*`(\w+)`\s*\|\s*`([^`]+)`\s*\|[^|]*\|[^|]*\|\s*`([\w.]+)`\s*\|\s*$")
GTEST = re.compile(r"^\s*TEST(?:_F|_P)?\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)", re.MULTILINE)
STARTUP_ROW = re.compile(r'^\s*\{"(\w+)",', re.MULTILINE)


def sources(root):
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel == ".":
            dirs[:] = [d for d in dirs if d not in SKIPPED and not d.startswith(".")]
        for name in files:
            if name.endswith((".h", ".cpp")):
                yield os.path.join(folder, name)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def doc_rows(root):
    """The table's rows: name -> (header, test, line)."""
    rows = {}
    for number, line in enumerate(read(os.path.join(root, DOC)).splitlines(), 1):
        match = ROW.match(line)
        if match:
            rows[match.group(1)] = (match.group(2), match.group(3), number)
    return rows


def main():
    root = source_dir(__file__, __doc__, sys.argv[1:])
    faults = []
    slots = {}  # class -> (file, line)
    for path in sources(root):
        text = read(path)
        for match in HOOKSLOT_CLASS.finditer(text):
            if match.group(1) != match.group(2):
                continue
            line = text.count("\n", 0, match.start()) + 1
            slots[match.group(1)] = (os.path.relpath(path, root), line)
    hooked = doc_rows(root)
    if not hooked:
        faults.append(f"{DOC}:1: no rows in the table of HookSlot interfaces")

    for name, (path, line) in sorted(slots.items()):
        if name not in hooked:
            faults.append(f"{path}:{line}: {name} is a HookSlot interface missing from {DOC}")
    for name, (header, _, line) in sorted(hooked.items()):
        if name not in slots:
            faults.append(f"{DOC}:{line}: {name} is no HookSlot interface of the library")
        elif slots[name][0] != header:
            faults.append(f"{DOC}:{line}: {name} is declared in {slots[name][0]}, not {header}")

    tests = set()
    for folder, _, files in os.walk(os.path.join(root, "tests")):
        for file in files:
            if file.endswith((".cpp", ".h")):
                for match in GTEST.finditer(read(os.path.join(folder, file))):
                    tests.add(f"{match.group(1)}.{match.group(2)}")
    rows = hooked
    for name, (_, test, line) in sorted(rows.items()):
        if test not in tests:
            faults.append(f"{DOC}:{line}: the test {test} of {name} does not exist")

    listed = set(STARTUP_ROW.findall(read(os.path.join(root, STARTUP_TEST))))
    named = {name for name, (_, test, _) in rows.items() if test == STARTUP_TEST_NAME}
    for name in sorted(named - listed):
        faults.append(f"{STARTUP_TEST}:1: {name} names this test in {DOC} but is not in its table")
    for name in sorted(listed - named):
        faults.append(f"{DOC}:1: {name} is in {STARTUP_TEST}'s table but no row of {DOC} names that test for it")

    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"{len(rows)} upward interfaces, as {DOC} lists them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
