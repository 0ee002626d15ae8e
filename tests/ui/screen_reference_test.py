#!/usr/bin/env python3
"""The screen reference generator: a screen's row names its class, files, layout class, tests
and fixture; a group doc without a row for one of its screens stops it with the doc's name and
the screen's."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.environ.get("KESRA_SOURCE_DIR",
                        os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
GENERATOR = os.path.join(SOURCE, "ui", "gen_screen_reference.py")
DEF = os.path.join(SOURCE, "ui", "screens.def")


def run(root, out):
    return subprocess.run([sys.executable, "-B", GENERATOR, DEF, root, out],
                          capture_output=True, text=True)


class ScreenReference(unittest.TestCase):
    def test_a_row_names_the_screens_class_files_layout_tests_and_fixture(self):
        out = os.path.join(tempfile.mkdtemp(), "reference.md")
        result = run(SOURCE, out)
        self.assertEqual(result.returncode, 0, result.stderr)
        rows = {line.split(" | ")[1]: line for line in open(out, encoding="utf-8")
                if line.startswith("| ") and line[2].isdigit()}
        self.assertEqual(len(rows), 144)
        hero = rows['"ui_hero"']
        for part in ("`HeroComponent`", "`screens/hero/herocomponent.h`",
                     "`screens/hero/herocomponent.cpp`", "`UI_hero`",
                     "`tests/screens/hero/herocomponent_test.cpp`",
                     "`tests/screens/fixtures/ui_hero.json`"):
            self.assertIn(part, hero)
        # A screen of another group's folder is tested from its own group's tests only.
        self.assertNotIn("tests/screens/items/", hero)

    def test_a_screen_missing_from_its_group_doc_stops_the_generator(self):
        root = tempfile.mkdtemp()
        for folder in ("screens", os.path.join("tests", "screens")):
            shutil.copytree(os.path.join(SOURCE, folder), os.path.join(root, folder))
        doc = os.path.join(root, "screens", "hero", "README.md")
        with open(doc, encoding="utf-8") as source:
            lines = [line for line in source if '"ui_heroList"' not in line]
        with open(doc, "w", encoding="utf-8") as out:
            out.writelines(lines)
        out = os.path.join(root, "reference.md")
        result = run(root, out)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn('screens/hero/README.md: no table row for the screen "ui_heroList"',
                      result.stderr)
        self.assertFalse(os.path.exists(out))


if __name__ == "__main__":
    unittest.main()
