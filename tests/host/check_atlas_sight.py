#!/usr/bin/env python3
"""The atlas's checks of what a viewer sees (tools/atlas_checks.py) on small hand-made probes.

    check_atlas_sight.py

Each case is a row's text boxes (the host's "window" line, then path, box, parent box, clip,
size and the laid-out lines) with its dump, and the faults a viewer sees in it, written by hand
from the boxes: a text past the window or its parent, one cut by its list's view, a word cut
at a wrap, a text under 12 points, two texts on one spot (and the same pair let through by an
exception), a count-down of 30 days or more, a screen without a text of its own or with more
than a quarter placeholders; with the pictures drawn among them, a text that a picture drawn
after it covers, turned or not (but not its background drawn before it, a mark of opacity
127, nor one that reaches a point or two into its box or that an exception lets through); and
with the screens below, a popup over an undimmed window and a full-window screen without a
backdrop of its own. Python's standard library only.
"""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import atlas_checks  # noqa: E402

WINDOW = "window\t640\t960\n"
PANEL = "0 0 640 960"


def text_line(name, box, size, lines, clip="-"):
    return "%s\t%s\t%s\t%s\t%s\t%s\n" % (name, box, PANEL, clip, size, "\t".join(lines))


def probe(*texts):
    """Boxes and dump of the row's texts given as (name, box, size, lines, text[, clip])."""
    boxes, dump = WINDOW, ""
    for name, box, size, lines, text, *clip in texts:
        boxes += text_line("ui_row/" + name, box, size, lines, *clip)
        dump += "ui_row/%s\t%s\n" % (name, text.replace("\n", "\\n"))
    return boxes, dump


def drawn(*lines):
    """Boxes and dump of texts as probe's, pictures given as ("picture", path, box, opacity[,
    corners]) and screens as ("screen", name, layout file), in the order drawn; a path
    without a "/" is the row's widget's, one with it another screen's."""
    boxes, dump = WINDOW, ""
    for line in lines:
        if line[0] == "picture":
            path = line[1] if line[1].startswith("ui_") else "ui_row/" + line[1]
            boxes += "\t".join(["picture", path] + [str(v) for v in line[2:]]) + "\n"
        elif line[0] == "screen":
            boxes += "\t".join(line) + "\n"
        elif line[0].startswith("ui_"):
            boxes += text_line(*line[:4])
            dump += "%s\t%s\n" % (line[0], line[4])
        else:
            more_boxes, more_dump = probe(line)
            boxes += more_boxes[len(WINDOW):]
            dump += more_dump
    return boxes, dump


def keys(reasons):
    return [r.split(":")[0] for r in reasons]


class SightTest(unittest.TestCase):
    def check(self, texts, faults, readable, exceptions=frozenset()):
        boxes, dump = probe(*texts)
        reasons, good, total = atlas_checks.check_row("ui_row", boxes, dump, exceptions)
        self.assertEqual(keys(reasons), faults)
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
             [("txt_time", "10 900 200 920", 16, ["R298:76:30:00"], "R298:76:30:00")], [], 1),
            ("76 hours glued to the marker R298",
             [("txt_time", "10 900 200 920", 16, ["R29876:30:00"], "R29876:30:00")], [], 1),
            ("611527 hours after a marker and its separator",
             [("txt_time", "10 900 200 920", 16, ["R298:611527:23:20"], "R298:611527:23:20")],
             ["a count-down of 30 days or more"], 1),
            ("611527 hours right after a marker",
             [("txt_time", "10 900 200 920", 16, ["R298611527:23:20"], "R298611527:23:20")],
             ["a count-down of 30 days or more"], 1),
            ("29 days left", [("txt_time", "10 900 200 920", 16, ["29天"], "29天")], [], 1),
            ("three hours left",
             [("txt_time", "10 900 200 920", 16, ["03:00:00"], "03:00:00")], [], 1),
            # A list's row at 880 to 920 in a view that shows 0 to 900 of the window.
            ("a list's row cut at its view's top",
             [("txt_a", "10 880 90 920", 16, ["Paladin"], "Paladin", "0 100 640 900")],
             ["a text is cut by a clipping view"], 0),
            ("a list's row inside its view",
             [("txt_a", "10 880 90 920", 16, ["Paladin"], "Paladin", "0 100 640 921")], [], 1),
            # "R227 500", a list's first row, 894 to 913 in a view up to 910, under "R227
            # 1000" at 908 to 926 above the list: its 894 to 910 that show meet the other's
            # 908 by 2 points.
            ("a cut row's part that shows under a text above the list",
             [("txt_leftmoney", "0 908 108 926", 18, ["R227 1000"], "R227 1000"),
              ("txt_number[0]", "32 894 108 913", 16, ["R227 500"], "R227 500",
               "0 78 640 910")],
             ["a text is cut by a clipping view", "two texts overlap"], 0),
            # The same row cut at 907: what shows ends a point below the other.
            ("a cut row's part that stays clear of it",
             [("txt_leftmoney", "0 908 108 926", 18, ["R227 1000"], "R227 1000"),
              ("txt_number[0]", "32 894 108 913", 16, ["R227 500"], "R227 500",
               "0 78 640 907")],
             ["a text is cut by a clipping view"], 1),
        ]
        for about, texts, faults, readable in cases:
            with self.subTest(about):
                self.check(texts, faults, readable)

    def test_placeholders_and_no_text(self):
        def text(name, shown):
            return (name, "10 %d 200 %d" % (900 - 30 * len(name), 920 - 30 * len(name)), 16,
                    [shown], shown)
        data = [text("txt_a", "Paladin"), text("txt_bb", "R314 2")]
        cases = [
            # One of four: a quarter, no more.
            ("one label showing its own name of four",
             data + [text("txt_ccc", "Ember"), text("txt_dddd[2]", "txt_dddd")], [], 4),
            ("two of four", data + [text("txt_ccc", "txt_ccc"), text("txt_dddd[2]", "txt_dddd")],
             ["2 of the screen's 4 texts are placeholders (the label's own name or "
              "\"defaultName\")"], 2),
            ("a picture's name on a label and a bare name", data[:1] + [
                text("mc_info_defaultName_3", "mc_info_defaultName_3"),
                text("txt_title", "txt_title")],
             ["2 of the screen's 3 texts are placeholders (the label's own name or "
              "\"defaultName\")"], 1),
            # A caption the wireframes draw for a label the code never names is layout text.
            ("captions in their marks", data[:1] + [text("txt_ccc", "‹txt_ccc›"),
                                                    text("txt_dddd", "‹txt_dddd›")], [], 3),
            ("a caption of a label whose name holds defaultName", data[:1] + [
                text("ui_row_defaultName_2", "‹ui_row_defaultName_2›")], [], 2),
            ("no text at all", [], ["the screen draws no text of its own"], 0),
        ]
        for about, texts, faults, readable in cases:
            with self.subTest(about):
                boxes, dump = probe(*texts)
                reasons, good, total = atlas_checks.check_row("ui_row", boxes, dump)
                self.assertEqual([r.split(": ui_row")[0] for r in reasons], faults)
                self.assertEqual((good, total), (readable, len(texts)))

    def test_pictures_drawn_over_texts(self):
        label = ("txt_r", "100 500 200 520", 16, ["R479"], "R479")  # 100 x 20
        cases = [
            ("an opaque bar drawn after the text covers it whole",
             [label, ("picture", "img_bar", "90 490 210 530", 255)], True),
            ("the same bar drawn before it is its background",
             [("picture", "img_bar", "90 490 210 530", 255), label], False),
            ("a dim of opacity 153 (0.6) drawn over the whole window after it",
             [label, ("picture", "mc_dim", "0 0 640 960", 153)], True),
            ("a mark of opacity 127 (0.5) over it", [label, ("picture", "mc_mark", "90 490 210 530",
                                                             127)], False),
            ("an opaque picture over 40 of its 100 points' width",
             [label, ("picture", "img_icon", "160 490 250 530", 255)], True),
            ("another screen's bar drawn over it",
             [label, ("picture", "ui_bar/img_bar", "0 510 640 560", 255)], True),
            # The text's box holds its line's leading: 2 points into it cover no letter.
            ("a picture 2 points into its right side",
             [label, ("picture", "img_icon", "198 490 250 530", 255)], False),
            ("3 points into it", [label, ("picture", "img_icon", "197 490 250 530", 255)],
             True),
            ("an opaque picture of another text's spot",
             [label, ("picture", "img_bar", "300 500 400 520", 255)], False),
            # A square turned 45 degrees, its corners 30 points from its middle (215, 535):
            # its bounds 185 505 245 565 reach into the text's, the square itself does not
            # (at the text's corner (198, 518), 2 points in, |198 - 215| + |518 - 535| = 34 is
            # more than 30).
            ("a turned stamp beside it", [label, (
                "picture", "img_stamp", "185 505 245 565", 255,
                "215 505 245 535 215 565 185 535")], False),
            # Its middle at (205, 530): |198 - 205| + |518 - 530| = 19, inside it.
            ("a turned stamp over its corner", [label, (
                "picture", "img_stamp", "175 500 235 560", 255,
                "205 500 235 530 205 560 175 530")], True),
        ]
        for about, lines, covered in cases:
            with self.subTest(about):
                boxes, dump = drawn(*lines)
                reasons, good, total = atlas_checks.check_row("ui_row", boxes, dump)
                faults = ["a text is covered by a picture drawn over it"] if covered else []
                self.assertEqual(keys(reasons), faults)
                self.assertEqual((good, total), (0 if covered else 1, 1))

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

    def test_another_screens_text_drawn_over_the_rows(self):
        mine = ("txt_a", "10 900 80 920", 16, ["Ember"], "Ember")
        theirs = ("ui_bar/txt_b", "40 905 120 925", 16, ["Wolves"], "Wolves")
        for about, lines, faults in [
                ("drawn after it", [mine, theirs], ["two texts overlap"]),
                # Below it, a screen that the row stands over: the backdrop's check's matter.
                ("drawn before it", [theirs, mine], [])]:
            with self.subTest(about):
                boxes, dump = drawn(*lines)
                self.assertEqual(keys(atlas_checks.check_row("ui_row", boxes, dump)[0]), faults)

    def test_popups_and_full_window_screens_over_others(self):
        below = [("screen", "ui_below", "UI_below_640x960.xml"),
                 ("ui_below/txt_x", "10 600 200 620", 16, ["Forest"], "Forest")]
        row = ("screen", "ui_row", "UI_row_640x960.xml")
        text = ("txt_a", "50 800 200 820", 16, ["Paladin"], "Paladin")
        dim = ("picture", "mc_dim", "0 0 640 960", 204)
        box = ("picture", "mc_box", "32 32 608 928", 255)
        back = ("picture", "mc_back", "0 0 640 960", 255)
        undimmed = ["a popup stands over an undimmed window"]
        unbacked = ["a full-window screen has no backdrop of its own"]
        cases = [
            ("a popup over its own dim", "popup", below + [row, dim, box, text], []),
            ("a popup without a dim", "popup", below + [row, box, text], undimmed),
            ("a popup over nothing", "popup", [row, box, text], []),
            ("a popup over another screen's dim", "popup", below + [
                ("picture", "ui_middle/mc_dim", "0 0 640 960", 191), row, box, text], []),
            ("a popup whose dim lies below the other screen's texts", "popup",
             below[:1] + [("picture", "ui_below/mc_back", "0 0 640 960", 255)] + below[1:] +
             [row, box, text], undimmed),
            ("a full-window screen on its opaque back", "full", below + [row, back, text], []),
            ("a full-window screen on a back of two halves", "full", below + [
                row, ("picture", "mc_back", "0 0 640 480", 255),
                ("picture", "mc_back", "0 480 640 960", 255), text], []),
            ("a full-window screen on a back of 191 (0.75)", "full", below + [
                row, ("picture", "mc_back", "0 0 640 960", 191), text], unbacked),
            ("a full-window screen on a back that misses its top", "full", below + [
                row, ("picture", "mc_back", "0 0 640 900", 255), text], unbacked),
            ("a full-window screen without a back over nothing", "full", [row, text], []),
            ("a bar without a back", None, below + [row, text], []),
        ]
        for about, kind, lines, faults in cases:
            with self.subTest(about):
                boxes, dump = drawn(*lines)
                kinds = {"UI_row": kind} if kind else {}
                reasons = atlas_checks.check_row("ui_row", boxes, dump, kinds=kinds)[0]
                self.assertEqual(keys(reasons), faults)

    def test_an_allowed_fault_is_let_through_at_its_heights(self):
        boxes, dump = probe()
        reason = "the screen draws no text of its own"
        for allowed, let in [({("ui_row", "no-text", "*")}, True),
                             ({("ui_row", "no-text", "640x960")}, True),
                             ({("ui_row", "no-text", "640x1136")}, False),
                             ({("ui_row", "placeholders", "*")}, False),
                             ({("ui_other", "no-text", "*")}, False)]:
            with self.subTest(allowed):
                excepted = []
                reasons = atlas_checks.check_row("ui_row", boxes, dump, allowed=allowed,
                                                 excepted=excepted)[0]
                self.assertEqual((reasons, excepted), ([], [reason]) if let else ([reason], []))

    def test_allowed_lines_need_a_known_check_and_a_why(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "allowed.txt")
            for text, expected in [
                    ("# a comment\nui_row\tno-text\t*\tA lead-in frame.\n",
                     {("ui_row", "no-text", "*")}),
                    ("ui_row\tcut\t640x960,640x1136\tThe bar.\n",
                     {("ui_row", "cut", "640x960"), ("ui_row", "cut", "640x1136")}),
                    ("ui_row\tno-text\t*\t\n", None),
                    ("ui_row\tunreadable\t*\tWhy.\n", None)]:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
                with self.subTest(text):
                    if expected is None:
                        self.assertRaises(ValueError, atlas_checks.read_allowed, path)
                    else:
                        self.assertEqual(atlas_checks.read_allowed(path), expected)

    def test_the_exceptions_files_parse(self):
        for path in (atlas_checks.EXCEPTIONS, atlas_checks.COVER_EXCEPTIONS):
            self.assertTrue(all(len(e) == 3 for e in atlas_checks.read_exceptions(path)), path)
        for path in (atlas_checks.BY_DESIGN, atlas_checks.UNFILLED):
            self.assertTrue(all(c in atlas_checks.CHECKS
                                for _, c, _ in atlas_checks.read_allowed(path)), path)

    def test_the_layouts_kinds(self):
        self.assertEqual(atlas_checks.layout_class("UI_gang_work_640x960.xml"), "UI_gang_work")
        self.assertEqual(atlas_checks.layout_class("UI_gang_home_cell.xml"), "UI_gang_home_cell")
        # The data say kind=popup and kind=full; a list's cell is no screen.
        kinds = atlas_checks.layout_kinds()
        self.assertEqual((kinds.get("UI_gang_work"), kinds.get("UI_gang_home"),
                          kinds.get("UI_gang_home_cell")), ("popup", "full", None))

    def test_an_exception_lets_a_named_pair_overlap(self):
        texts = [("txt_a", "10 900 80 920", 16, ["Ember"], "Ember"),
                 ("txt_b", "40 905 120 925", 16, ["Wolves"], "Wolves")]
        self.check(texts, [], 2, {("ui_row", "ui_row/txt_b", "ui_row/txt_a")})

    def test_other_screens_texts_are_not_the_rows(self):
        boxes = WINDOW + "ui_other/txt_a\t600 900 700 920\t-\t-\t5\tx\n"
        self.assertEqual(atlas_checks.check_row("ui_row", boxes, "ui_other/txt_a\tx\n"),
                         (["the screen draws no text of its own"], 0, 0))


if __name__ == "__main__":
    unittest.main()
