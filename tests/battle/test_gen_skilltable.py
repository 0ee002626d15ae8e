#!/usr/bin/env python3
"""The skill table's generator refuses a broken data file with the file, the line and the
fault, and writes nothing; each case changes one line of battle/skills/skilltable.def."""

import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATOR = os.path.join(ROOT, "battle", "skills", "gen_skilltable.py")
DATA = os.path.join(ROOT, "battle", "skills", "skilltable.def")

with open(DATA, encoding="utf-8") as source:
    LINES = source.read().split("\n")


def line_of(start):
    """The number of the first line that starts with `start`."""
    return next(n for n, text in enumerate(LINES, 1) if text.startswith(start))


def run(lines):
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "skilltable.def")
        with open(source, "w", encoding="utf-8") as out:
            out.write("\n".join(lines))
        done = subprocess.run([sys.executable, "-B", GENERATOR, source, folder],
                              capture_output=True, text=True)
        written = os.path.exists(os.path.join(folder, "skilltable_data.cpp"))
        return done.returncode, done.stderr.strip(), written


def changed(number, text):
    lines = list(LINES)
    lines[number - 1] = text
    return lines


class Generator(unittest.TestCase):
    def test_the_committed_table_is_accepted(self):
        code, message, written = run(LINES)
        self.assertEqual((code, message, written), (0, "", True))

    def test_broken_lines_fail_with_their_line(self):
        bullet = line_of("class WarriorNormalBulletSkill")
        keys = bullet + 1
        last = line_of("class WarriorSkill_10056_1")
        default = line_of("default ")
        name = "battle/skills/skilltable.def"
        first_keys = LINES[keys - 1]
        cases = [
            (changed(keys, first_keys.replace("10003_0", "10003-0")), keys,
             "'10003-0' is not a key <assets id>_<slot>"),
            (changed(keys, first_keys.replace("10003_0", "10003_01")), keys,
             "'10003_01' is not a key <assets id>_<slot>"),
            (changed(keys, first_keys.replace("10003_0", "99999999999_0")), keys,
             "'99999999999_0' is not a key <assets id>_<slot>"),
            (changed(keys, first_keys.replace("10003_0", "10001_0")), keys,
             f"key 10001_0 already listed on line {keys}"),
            (changed(last, "class WarriorSkill_10001_2"), last,
             f"class WarriorSkill_10001_2 already heads line {line_of('class WarriorSkill_10001_2')}"),
            (changed(bullet, "klass WarriorNormalBulletSkill"), bullet,
             "expected 'default CLASS' or 'class CLASS', not: klass WarriorNormalBulletSkill"),
            (changed(bullet, "class 10001_0"), bullet, "'10001_0' is not a script class name"),
            (changed(default, "default WarriorSkill_99999_1"), default,
             "default WarriorSkill_99999_1 heads no group"),
            (changed(last + 1, ""), last, "class WarriorSkill_10056_1 has no keys"),
            (changed(keys, first_keys.replace(" 10003_0", "")), 0, "129 keys, 130 expected"),
            (changed(default, ""), 0, "no 'default' line"),
            (changed(last, ""), 0, "20 classes, 21 expected"),
        ]
        for lines, line, fault in cases:
            with self.subTest(fault=fault):
                code, message, written = run(lines)
                self.assertNotEqual(code, 0)
                where = f"{name}:{line}" if line else name
                self.assertEqual(message, f"{where}: {fault}")
                self.assertFalse(written)

    def test_keys_before_the_first_class(self):
        lines = list(LINES)
        at = line_of("class WarriorNormalBulletSkill")
        lines.insert(at - 1, "    10070_0")
        code, message, written = run(lines)
        self.assertEqual(message, f"battle/skills/skilltable.def:{at}: keys before the first 'class' line")
        self.assertFalse(written)


if __name__ == "__main__":
    unittest.main()
