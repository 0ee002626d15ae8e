#!/usr/bin/env python3
"""tools/check-layers.py on small trees written here: what lies below a folder comes from its
CMake targets' dependencies, followed through other folders; an include of a folder that is not
below fails with its file and line; tests/ is not checked. Inside a library with LAYERS, a
sub-folder includes only its own layer and earlier ones, and every source lies in a listed
sub-folder."""

import os
import subprocess
import sys
import textwrap
import unittest

from treerun import run_on_tree

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(ROOT, "tools", "check-layers.py")

# Four layers: base/sub (no deps), mid (base/sub), top (mid, whose dependency is followed
# through), and prog, a program linking top; side depends on base/sub only.
BUILD_FILES = {
    "base/sub/CMakeLists.txt": "kesra_module(base_sub DEPS ZLIB::ZLIB Threads::Threads)\n",
    "mid/CMakeLists.txt": "# the middle\nkesra_module(mid DEPS base_sub\n  SOURCES ${gen})\n",
    "top/CMakeLists.txt": "kesra_module(top DEPS mid PkgConfig::X)\n",
    "side/CMakeLists.txt": "kesra_module(side DEPS base_sub)\n",
    "prog/CMakeLists.txt": textwrap.dedent("""\
        add_library(prog_lib STATIC lib.cpp)
        add_executable(prog main.cpp)
        target_link_libraries(prog PRIVATE prog_lib top Threads::Threads)
        """),
    # One library in sub-folders, lowest first; low and peer share a layer.
    "lib/CMakeLists.txt": textwrap.dedent("""\
        kesra_module(lib DEPS base_sub
                     LAYERS core low,peer high
                     SOURCES ${gen})
        """),
}


def run(files):
    return run_on_tree(CHECK, {**BUILD_FILES, **files})


class CheckLayersTest(unittest.TestCase):
    def assert_first_faults(self, cases):
        """Each (file, its text, the fault line expected) alone in the tree fails with it."""
        for name, text, fault in cases:
            with self.subTest(name=name):
                code, out = run({name: text})
                self.assertEqual(code, 1, out)
                self.assertEqual(out.splitlines()[0], fault)

    def test_includes_of_lower_folders_pass(self):
        code, out = run({
            "base/sub/a.h": '#include "base/sub/b.h"\n#include <vector>\n',
            "mid/m.cpp": '#include "mid/m.h"\n#include "base/sub/a.h"\n',
            "top/deep/t.cpp": '#include "mid/m.h"\n#include "base/sub/a.h"\n',
            "prog/main.cpp": '#include "top/deep/t.h"\n#include "base/sub/a.h"\n',
            "tests/any_test.cpp": '#include "prog/main.h"\n',
        })
        self.assertEqual(code, 0, out)

    def test_each_include_of_a_folder_not_below_is_named_with_file_and_line(self):
        cases = [
            # (file, its text, the fault line expected)
            ("base/sub/a.h", '#include <map>\n#include "mid/m.h"\n',
             'base/sub/a.h:2: includes "mid/m.h" of mid/, which is not below base/sub/'),
            ("mid/x/m.cpp", '  #  include "top/t.h"\n',
             'mid/x/m.cpp:1: includes "top/t.h" of top/, which is not below mid/'),
            ("side/s.cpp", '#include "mid/m.h"\n',
             'side/s.cpp:1: includes "mid/m.h" of mid/, which is not below side/'),
            ("top/t.cpp", '#include "prog/lib.h"\n',
             'top/t.cpp:1: includes "prog/lib.h" of prog/, which is not below top/'),
        ]
        self.assert_first_faults(cases)

    def test_every_fault_is_listed(self):
        code, out = run({"base/sub/a.h": '#include "mid/m.h"\n#include "top/t.h"\n',
                         "side/s.h": '#include "top/t.h"\n'})
        self.assertEqual(code, 1, out)
        self.assertEqual(len([line for line in out.splitlines() if ": includes " in line]), 3)

    def test_includes_of_the_own_and_earlier_layers_pass(self):
        code, out = run({
            "lib/core/c.h": '#include "lib/core/d.h"\n#include "base/sub/a.h"\n',
            "lib/low/l.cpp": '#include "lib/peer/p.h"\n#include "lib/core/c.h"\n',
            "lib/peer/p.h": '#include "lib/low/l.h"\n',
            "lib/high/deep/h.cpp": '#include "lib/low/l.h"\n#include "lib/high/x.h"\n',
            "top/t.cpp": '#include "lib/high/h.h"\n',
            "top/CMakeLists.txt": "kesra_module(top DEPS mid lib)\n",
        })
        self.assertEqual(code, 0, out)
        # LAYERS is not read as dependencies: mid is still not below lib.
        code, out = run({"lib/high/h.cpp": '#include "mid/m.h"\n'})
        self.assertEqual(out.splitlines()[0],
                         'lib/high/h.cpp:1: includes "mid/m.h" of mid/, which is not below lib/')

    def test_an_include_of_a_later_layer_or_outside_the_layers_fails(self):
        cases = [
            # (file, its text, the fault line expected)
            ("lib/core/c.cpp", '#include <map>\n#include "lib/low/l.h"\n',
             'lib/core/c.cpp:2: includes "lib/low/l.h" of lib/low/, which is above lib/core/'),
            ("lib/peer/p.h", '#include "lib/high/deep/h.h"\n',
             'lib/peer/p.h:1: includes "lib/high/deep/h.h" of lib/high/, which is above '
             'lib/peer/'),
            ("lib/low/l.cpp", '#include "lib/l.h"\n',
             'lib/low/l.cpp:1: includes "lib/l.h" of lib/, in no sub-folder of its LAYERS'),
            ("lib/high/h.cpp", '#include "lib/other/o.h"\n',
             'lib/high/h.cpp:1: includes "lib/other/o.h" of lib/, in no sub-folder of its '
             'LAYERS'),
            ("lib/l.cpp", '#include "lib/core/c.h"\n',
             "lib/l.cpp:1: lies in no sub-folder of lib/'s LAYERS (lib/CMakeLists.txt)"),
            ("lib/other/o.h", '',
             "lib/other/o.h:1: lies in no sub-folder of lib/'s LAYERS (lib/CMakeLists.txt)"),
        ]
        self.assert_first_faults(cases)

    def test_the_repository_passes(self):
        done = subprocess.run([sys.executable, "-B", CHECK], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout)


if __name__ == "__main__":
    unittest.main()
