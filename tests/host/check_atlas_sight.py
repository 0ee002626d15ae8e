#!/usr/bin/env python3
"""The atlas's checks of what a viewer reads (tools/atlas_checks.py) on small hand-made probes.

    check_atlas_sight.py

Each case is a row's text boxes (the host's "window" line, then path, box, parent box, size and
the laid-out lines) with its dump, and the faults a viewer sees in it, written by hand from
the boxes: a text past the window or its parent, a word cut at a wrap, a text under 12 points,
two texts on one spot (and the same pair let through by an exception), a count-down of 30
days or more; and, with the pictures drawn among them, a text that an opaque picture drawn
after it covers by more than half (but not its background drawn before it, a dim of opacity
153, a picture over less than half of it, nor one that an exception lets through). Python's
standard library only.
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import atlas_checks  # noqa: E402

WINDOW = "window\t640\t960\n"
PANEL = "0 0 640 960"


def probe(*texts):
    """Boxes and dump of texts given as (name, box, size, lines, text)."""
    boxes, dump = WINDOW, ""
    for name, box, size, lines, text in texts:
        boxes += "ui_row/%s\t%s\t%s\t%s\t%s\n" % (name, box, PANEL, size, "\t".join(lines))
        dump += "ui_row/%s\t%s\n" % (name, text.replace("\n", "\\n"))
    return boxes, dump


def drawn(*lines):
    """Boxes and dump of texts as probe's and pictures given as ("picture", path, box,
    opacity), in the order drawn."""
    boxes, dump = WINDOW, ""
    for line in lines:
        if line[0] == "picture":
            boxes += "picture\tui_row/%s\t%s\t%d\n" % line[1:]
        else:
            more_boxes, more_dump = probe(line)
            boxes += more_boxes[len(WINDOW):]
            dump += more_dump
    return boxes, dump


class SightTest(unittest.TestCase):
    def check(self, texts, faults, readable, exceptions=frozenset()):
        boxes, dump = probe(*texts)
        reasons, good, total = atlas_checks.check_row("ui_row", boxes, dump, exceptions)
        self.assertEqual([r.split(":")[0] for r in reasons], faults)
        self.assertEqual((good, total), (readable, len(texts)))

    def test_cases(self):
        cases = [
            ("one readable text", [("txt_a", "10 900 80 920", 16, ["Paladin"], "Paladin")],
             [], 1),
            ("past the window's right edge",
             [("txt_a", "600 900 700 920", 16, ["Paladin"], "Paladin")],
             ["a text passes the window's edge"], 0),
            ("a word cut at the wrap",
             [("txt_a", "10 880 40 920", 16, ["Pa", "la", "din"], "Paladin")],
             ["a text is broken inside a word"], 0),
            ("a wrap at a blank", [("txt_a", "10 880 90 920", 16, ["Iron", "Wolves"],
                                    "Iron Wolves")], [], 1),
            ("a wrap between Chinese characters",
             [("txt_a", "10 880 90 920", 16, ["军团等级", "1级以上"], "军团等级1级以上")], [], 1),
            ("a line break of the text itself",
             [("txt_a", "10 880 90 920", 16, ["R314", "2"], "R314\n2")], [], 1),
            ("too small", [("txt_a", "10 900 80 920", 5, ["R314 2"], "R314 2")],
             ["a text is drawn 5.0 points high (under 12)"], 0),
            ("two texts on one spot",
             [("txt_a", "10 900 80 920", 16, ["Ember"], "Ember"),
              ("txt_b", "40 905 120 925", 16, ["Wolves"], "Wolves")],
             ["two texts overlap"], 0),
            ("two texts side by side",
             [("txt_a", "10 900 80 920", 16, ["Ember"], "Ember"),
              ("txt_b", "80 900 160 920", 16, ["Wolves"], "Wolves")], [], 2),
            ("611527 hours left",
             [("txt_time", "10 900 200 920", 16, ["611527:05:00"], "611527:05:00")],
             ["a count-down of 30 days or more"], 1),
            ("76 hours right after the marker R298",
             [("txt_time", "10 900 200 920", 16, ["R29876:30:00"], "R29876:30:00")], [], 1),
            ("611527 hours right after a marker",
             [("txt_time", "10 900 200 920", 16, ["R298611527:23:20"], "R298611527:23:20")],
             ["a count-down of 30 days or more"], 1),
            ("29 days left", [("txt_time", "10 900 200 920", 16, ["29天"], "29天")], [], 1),
            ("three hours left",
             [("txt_time", "10 900 200 920", 16, ["03:00:00"], "03:00:00")], [], 1),
        ]
        for about, texts, faults, readable in cases:
            with self.subTest(about):
                self.check(texts, faults, readable)

    def test_pictures_drawn_over_texts(self):
        label = ("txt_r", "100 500 200 520", 16, ["R479"], "R479")  # 100 x 20 = 2000
        cases = [
            ("an opaque bar drawn after the text covers it whole",
             [label, ("picture", "img_bar", "90 490 210 530", 255)],
             ["a text is covered by a picture drawn over it"], 0),
            ("the same bar drawn before it is its background",
             [("picture", "img_bar", "90 490 210 530", 255), label], [], 1),
            ("a dim of opacity 153 (0.6) over the whole window",
             [label, ("picture", "mc_dim", "0 0 640 960", 153)], [], 1),
            ("an opaque picture over 40 of its 100 points' width",
             [label, ("picture", "img_icon", "160 490 250 530", 255)], [], 1),
            ("over 60 of them",
             [label, ("picture", "img_icon", "140 490 250 530", 255)],
             ["a text is covered by a picture drawn over it"], 0),
            # Two tiles of one widget, 30 and 30 of the 100 points, overlapping by none: 60 %.
            ("two tiles of one picture together over 60 of them",
             [label, ("picture", "img_big", "100 500 130 520", 255),
              ("picture", "img_big", "170 500 200 520", 255)],
             ["a text is covered by a picture drawn over it"], 0),
            # Two widgets' pictures, 30 points each: neither covers half.
            ("two widgets' pictures of 30 points each",
             [label, ("picture", "img_a", "100 500 130 520", 255),
              ("picture", "img_b", "170 500 200 520", 255)], [], 1),
            # Two tiles of one widget over the same 40 points count once: 40 %.
            ("two tiles on the same 40 points",
             [label, ("picture", "img_big", "100 500 140 520", 255),
              ("picture", "img_big", "100 490 140 530", 255)], [], 1),
            ("an opaque picture of another text's spot",
             [label, ("picture", "img_bar", "300 500 400 520", 255)], [], 1),
        ]
        for about, lines, faults, readable in cases:
            with self.subTest(about):
                boxes, dump = drawn(*lines)
                reasons, good, total = atlas_checks.check_row("ui_row", boxes, dump)
                self.assertEqual([r.split(":")[0] for r in reasons], faults)
                self.assertEqual((good, total), (readable, 1))

    def test_the_reason_names_the_text_and_the_picture(self):
        boxes, dump = drawn(("txt_r", "100 500 200 520", 16, ["R479"], "R479"),
                            ("picture", "mc_bar/img_fill", "90 490 210 530", 255))
        self.assertEqual(atlas_checks.check_row("ui_row", boxes, dump)[0],
                         ["a text is covered by a picture drawn over it: ui_row/txt_r R479 "
                          "under ui_row/mc_bar/img_fill"])

    def test_an_exception_lets_a_named_text_lie_under_a_picture(self):
        boxes, dump = drawn(("txt_r", "100 500 200 520", 16, ["R479"], "R479"),
                            ("picture", "img_bar", "90 490 210 530", 255))
        self.assertEqual(atlas_checks.check_row(
            "ui_row", boxes, dump, frozenset(),
            {("ui_row", "ui_row/txt_r", "ui_row/img_bar")}), ([], 1, 1))
        # One of "*" lets every text of the row lie under the picture.
        self.assertEqual(atlas_checks.check_row(
            "ui_row", boxes, dump, frozenset(), {("ui_row", "*", "ui_row/img_bar")}), ([], 1, 1))
        # Another row's exception does not, nor one for another picture.
        for other in (("ui_other", "ui_row/txt_r", "ui_row/img_bar"),
                      ("ui_row", "*", "ui_row/img_other")):
            self.assertEqual(len(atlas_checks.check_row(
                "ui_row", boxes, dump, frozenset(), {other})[0]), 1, other)

    def test_the_cover_exceptions_file_names_row_text_picture_and_why(self):
        exceptions = atlas_checks.read_exceptions(atlas_checks.COVER_EXCEPTIONS)
        self.assertTrue(all(len(e) == 3 for e in exceptions))

    def test_an_exception_lets_a_named_pair_overlap(self):
        texts = [("txt_a", "10 900 80 920", 16, ["Ember"], "Ember"),
                 ("txt_b", "40 905 120 925", 16, ["Wolves"], "Wolves")]
        self.check(texts, [], 2, {("ui_row", "ui_row/txt_b", "ui_row/txt_a")})

    def test_the_exceptions_file_names_row_texts_and_why(self):
        exceptions = atlas_checks.read_exceptions()
        self.assertTrue(all(len(e) == 3 for e in exceptions))

    def test_other_screens_texts_are_not_the_rows(self):
        boxes = WINDOW + "ui_other/txt_a\t600 900 700 920\t-\t5\tx\n"
        self.assertEqual(atlas_checks.check_row("ui_row", boxes, "ui_other/txt_a\tx\n"),
                         ([], 0, 0))


if __name__ == "__main__":
    unittest.main()
