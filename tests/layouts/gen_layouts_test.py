#!/usr/bin/env python3
"""The layout generator's own checks: a data file that breaks a rule is refused with its file,
line and layout; the forms of the format (like=, same=, keys=monotonic, class suffixes) give
the trees they stand for."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

SOURCE = os.environ.get("KESRA_SOURCE_DIR",
                        os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
GENERATOR = os.path.join(SOURCE, "layouts", "gen_layouts.py")
sys.path.insert(0, os.path.join(SOURCE, "layouts"))
import gen_layouts  # noqa: E402

COMMON = """\
layout UI_commonUI_960 single copies
mc_img_black21 container UI_commonUI_960_mc_img_black21 2
  mc_img_black21_defaultName_0 image 1
"""


class Generator(unittest.TestCase):
    def write(self, text, name="screen.layout"):
        folder = tempfile.mkdtemp()
        path = os.path.join(folder, name)
        with open(path, "w") as out:
            out.write(textwrap.dedent(text))
        return path

    def refuse(self, text, line, words):
        path = self.write(text)
        result = subprocess.run([sys.executable, GENERATOR, "--check", path],
                                capture_output=True, text=True)
        self.assertNotEqual(result.returncode, 0, result.stderr)
        self.assertIn(f"{path}:{line}:", result.stderr)
        for word in words:
            self.assertIn(word, result.stderr)

    def load(self, text):
        return {l.name: l for l in gen_layouts.load([self.write(text)])[0]}

    def test_a_wrong_key_order_is_refused(self):
        # The container numbered before its elements: not post-order.
        self.refuse("""\
            layout UI_x pair
            mc_a container UI_x_mc_a 1
              mc_a_defaultName_0 image 2
            """, 3, ["UI_x", "set 2 where set 1 is due"])

    def test_a_gap_in_the_keys_is_refused(self):
        self.refuse("""\
            layout UI_x pair
            txt_a label 1
            txt_b label 3
            """, 3, ["set 3 where set 2 is due"])

    def test_an_unknown_kind_is_refused(self):
        self.refuse("""\
            layout UI_x pair
            txt_a picture 1
            """, 2, ["unknown kind 'picture'"])

    def test_a_duplicate_getter_is_refused(self):
        self.refuse("""\
            layout UI_x single
            txt_a label 1
            txt_b label 2 getter=getTxt_a
            """, 3, ["getter getTxt_a"])
        self.refuse("""\
            layout UI_x single
            txt_a label 1
            txt_a image 2
            """, 3, ["txt_a occurs twice"])

    def test_an_unnamed_element_must_carry_its_position_and_container(self):
        self.refuse("""\
            layout UI_x single
            txt_a label 1
            ui_x_defaultName_0 image 2
            """, 3, ["position 1"])
        self.refuse("""\
            layout UI_x single
            mc_a container UI_x_mc_a 2
              mc_b_defaultName_0 image 1
            """, 3, ["mc_a_defaultName_0"])

    def test_container_classes_follow_the_suffix_rule(self):
        self.refuse("""\
            layout UI_x pair
            mc_a container UI_x_mc_a 3
              btn_accept container UI_x_btn_accept 2
                btn_accept_defaultName_0 image 1
            mc_b container UI_x_mc_b 6
              btn_accept container UI_x_btn_accept 5
                btn_accept_defaultName_0 image 4
            """, 6, ["UI_x_btn_accept_2"])

    def test_a_shared_piece_must_be_a_piece_of_the_common_layout(self):
        self.refuse(COMMON + textwrap.dedent("""\
            layout UI_x pair
            mc_img_nothing shared mc_img_nothing 1
            """), 5, ["not a piece of the common layout"])

    def test_monotonic_keys_may_skip_but_never_fall(self):
        layouts = self.load("""\
            layout UI_x pair keys=monotonic
            txt_a label 3
            txt_b label 9
            """)
        self.assertEqual([e.key for e in layouts["UI_x"].elements], [3, 9])
        self.refuse("""\
            layout UI_x pair keys=monotonic
            txt_a label 3
            txt_b label 3
            """, 3, ["sets must rise"])

    def test_like_repeats_a_sibling_with_shifted_sets_and_its_own_class(self):
        layouts = self.load("""\
            layout UI_x pair
            mc_item0 container UI_x_mc_item0 3
              loader_icon loader 1
              txt_num image_label 2
            mc_item1 container UI_x_mc_item1 6 like=mc_item0 sets=4-5
            """)
        item1 = layouts["UI_x"].elements[1]
        self.assertEqual(item1.cls, "UI_x_mc_item1")
        self.assertEqual([(e.name, e.kind, e.key) for e in item1.children],
                         [("loader_icon", "loader", 4), ("txt_num", "image_label", 5)])
        self.refuse("""\
            layout UI_x pair
            mc_item0 container UI_x_mc_item0 2
              loader_icon loader 1
            mc_item1 container UI_x_mc_item1 4 like=mc_item0 sets=2-2
            """, 4, ["gives sets 3-3, not 2-2"])

    def test_same_copies_a_tree_under_its_own_class_names(self):
        layouts = self.load(COMMON + textwrap.dedent("""\
            layout UI_commonUI_1136 single copies same=UI_commonUI_960
            """))
        piece = layouts["UI_commonUI_1136"].elements[0]
        self.assertEqual(piece.cls, "UI_commonUI_1136_mc_img_black21")
        self.assertEqual(piece.children[0].name, "mc_img_black21_defaultName_0")

    def test_copies_are_of_every_top_level_container_and_piece_whatever_its_name(self):
        layouts = self.load(COMMON + textwrap.dedent("""\
            layout UI_x single copies
            mc_img_black21 shared mc_img_black21 1
            mc_touch control_button 2
            item container UI_x_item 4
              loader_icon loader 3
            txt_name label 5
            button_exchange container UI_x_button_exchange 7
              btn_buy button 6
            """))
        copies = [e.name for e in gen_layouts.copy_elements(layouts["UI_x"])]
        self.assertEqual(copies, ["mc_img_black21", "item", "button_exchange"])

    def test_a_set_beyond_a_table_row_is_refused(self):
        self.refuse("""\
            layout UI_x single keys=monotonic
            txt_a label 65536
            """, 2, ["txt_a", "above 65535"])

    def test_the_data_files_of_the_repository_pass(self):
        folder = os.path.join(SOURCE, "layouts", "data")
        paths = [os.path.join(folder, n) for n in sorted(os.listdir(folder))
                 if n.endswith(".layout")]
        result = subprocess.run([sys.executable, GENERATOR, "--check"] + paths,
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    unittest.main()
