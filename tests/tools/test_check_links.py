#!/usr/bin/env python3
"""tools/check-links.py on small trees written here: a relative link to a missing file or to a
missing heading fails with its file and line; URLs, links inside code and headings made twice
("-1") pass; README.md files below the top are checked, other .md files outside docs/ are not."""

import os
import textwrap
import unittest

from treerun import run_on_tree

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(ROOT, "tools", "check-links.py")

TREE = {
    "README.md": "# Kesra\n\nSee [the build](docs/build.md#the-build-folder-build) and [net](net/).\n",
    "net/x.h": "",
    "docs/build.md": textwrap.dedent("""\
        # The build folder, `build/`

        ## Steps
        ## Steps
        [second steps](#steps-1), [home](../README.md#kesra), <https://example.org>,
        [site](https://example.org/x.md), ![picture](../net/x.h)
        ```
        [not a link](missing.md)
        ```
        and `[nor this](missing.md)`.
        """),
    "notes/other.md": "[unchecked](missing.md)\n",
}


def run(files):
    return run_on_tree(CHECK, {**TREE, **files})


class CheckLinksTest(unittest.TestCase):
    def test_sound_tree_passes(self):
        self.assertEqual(run({}), (0, ""))

    def test_faults_name_file_and_line(self):
        cases = [
            ({"docs/a.md": "x\n[gone](gone.md)\n"},
             "docs/a.md:2: link to a missing file: gone.md\n"),
            ({"docs/a.md": "[h](build.md#nowhere)\n"},
             "docs/a.md:1: link to a missing heading: build.md#nowhere\n"),
            ({"docs/a.md": "# A\n[h](#b)\n"}, "docs/a.md:2: link to a missing heading: #b\n"),
            ({"ui/README.md": "[up](../docs/gone.md)\n"},
             "ui/README.md:1: link to a missing file: ../docs/gone.md\n"),
        ]
        for extra, expected in cases:
            with self.subTest(expected=expected):
                self.assertEqual(run(extra), (1, expected))


if __name__ == "__main__":
    unittest.main()
