#!/usr/bin/env python3
"""layouts/make_layout_samples.py on a small data file written here: the wireframes (a full-window
screen's texts one row each across the window, its list area the height the others leave, a cell of
the size its data gives or of the height it needs, a mark of at=middle at its container's middle and
a card of at=middle and size= centred there, a popup's back picture of size= that size at the
window's left, a map of size= its elements spread over the map's width within the window's height, a
map's frame whose view covers the window over a map of its own that keeps its places below the
frame's header, a layout's kind= deciding what it covers, a popup without a dim of its own dimming
the window around its box (also one whose box is the common layout's), a picture of shade=light
drawn light, a content of at=area in its area's place (also one before its area), an element of
at=foot in a row below the others, a picture of size= among others that size, a text of lines=n n
rows high, a cell's copies of the common layout's pieces fitting their places at both heights, a
button's caption by its picture, a mark after an area a line at its foot, the pictures above the
areas over a text at the foot), the grid style (--grid: cells of their data's size or strips of 640
x 240), the check of a cell's buttons against its size, the captions (--code-names) and the
wireframes' pixel font; and the layout generator's checks of the size=, kind=, at= and lines=
options."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest
import xml.etree.ElementTree as ElementTree

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "host"))
from compare_png import read_png  # noqa: E402
TOOL = os.path.join(ROOT, "layouts", "make_layout_samples.py")
GENERATOR = os.path.join(ROOT, "layouts", "gen_layouts.py")

DATA = textwrap.dedent("""\
    layout UI_demo pair
    mc_img_black container UI_demo_mc_img_black 2
      mc_img_black_defaultName_0 image 1
    txt_title label 3
    txt_detail label 4
    mc_touch control_button 5
    btn_ok button 6
    btn_cancel button 7

    layout UI_demo_cell single size=145x150
    mc_card container UI_demo_cell_mc_card 4
      mc_card_defaultName_0 image 1
      txt_name label 2
      txt_level image_label 3

    layout UI_demo_row single
    txt_a label 1
    txt_b label 2
    mc_center container UI_demo_row_mc_center 4 at=middle
      mc_center_defaultName_0 colour_block 3

    layout UI_demo_gift pair
    loader_a loader 1
    ui_demo_gift_defaultName_1 image 2 size=562x600
    txt_gift label 3
    btn_close button 4

    layout UI_demo_tip pair kind=popup
    mc_touch control_button 1
    mc_back container UI_demo_tip_mc_back 3
      mc_back_defaultName_0 image 2 shade=light
    txt_tip label 4
    btn_close button 5

    layout UI_demo_tip_bar pair same=UI_demo_tip kind=bar

    layout UI_demo_boss pair kind=full
    loader_back loader 1
    btn_back button 2
    mc_bar container UI_demo_boss_mc_bar 4
      mc_bar_defaultName_0 image 3
    txt_blue label 5

    layout UI_demo_bank pair kind=full
    mc_img_black container UI_demo_bank_mc_img_black 2
      mc_img_black_defaultName_0 image 1
    mc_touch control_button 3
    mc_all container UI_demo_bank_mc_all 9 at=area
      txt_a label 4
      txt_b label 5
      mc_light container UI_demo_bank_mc_light 7 size=24x24
        mc_light_defaultName_0 image 6
      btn_ok button 8
    txt_name label 10
    btn_close button 11

    layout UI_demo_top pair kind=top
    ui_demo_top_defaultName_0 image 1
    """) + "".join("txt_%d label %d\n" % (n, n + 2) for n in range(9)) + textwrap.dedent("""
    layout UI_demo_map pair size=4864x1136 scale960=0.9
    """) + "".join(
    "mc_point_%d container UI_demo_map_mc_point_%d %d\n"
    "  mc_point_%d_defaultName_0 image %d\n"
    "  txt_name label %d\n" % (n, n, 3 * n + 3, n, 3 * n + 1, 3 * n + 2) for n in range(24))
# A map's frame (its touch area, the map's view, before its first picture) and the map that
# the screen's code scrolls in it: a single-file layout of a size wider than the window.
DATA += textwrap.dedent("""
    layout UI_demo_home pair kind=full
    mc_touch control_button 1
    ui_demo_home_defaultName_1 image 2
    txt_guild label 3
    txt_members label 4
    btn_close button 5

    layout UI_demo_grounds single size=1280x1136
    mc_back container UI_demo_grounds_mc_back 2
      mc_back_defaultName_0 image 1
    """) + "".join(
    "mc_house_%d container UI_demo_grounds_mc_house_%d %d\n"
    "  mc_house_%d_defaultName_0 image %d\n"
    "  txt_owner_%d label %d\n"
    "  btn_home_%d button %d\n" % (n, n, 4 * n + 6, n, 4 * n + 3, n, 4 * n + 4, n, 4 * n + 5)
    for n in range(30))
DATA += textwrap.dedent("""
    layout UI_demo_skills pair kind=full
    mc_img_black container UI_demo_skills_mc_img_black 2
      mc_img_black_defaultName_0 image 1
    txt_name label 3
    mc_list container UI_demo_skills_mc_list 5 at=foot
      mc_list_defaultName_0 colour_block 4
    btn_close button 6
    txt_input text_input 7 at=foot

    layout UI_demo_reveal pair kind=popup
    mc_back container UI_demo_reveal_mc_back 2
      mc_back_defaultName_0 image 1
    mc_card container UI_demo_reveal_mc_card 4 size=150x200 at=middle
      txt_level label 3
    mc_info container UI_demo_reveal_mc_info 6
      txt_info label 5
    mc_center container UI_demo_reveal_mc_center 8 at=middle
      mc_center_defaultName_0 colour_block 7

    layout UI_demo_house pair kind=full
    mc_img_black container UI_demo_house_mc_img_black 2
      mc_img_black_defaultName_0 image 1
    mc_all container UI_demo_house_mc_all 5 at=area
      txt_a label 3
      txt_b label 4
    mc_touch control_button 6
    txt_title label 7

    layout UI_demo_chat pair kind=full
    mc_back container UI_demo_chat_mc_back 2
      mc_back_defaultName_0 image 1
    mc_touch control_button 3
    btn_send button 4
    txt_input text_input 5 at=foot

    layout UI_demo_arena pair kind=full
    mc_img_black container UI_demo_arena_mc_img_black 2
      mc_img_black_defaultName_0 image 1
    txt_title label 3
    mc_list container UI_demo_arena_mc_list 5
      mc_list_defaultName_0 colour_block 4
    mc_touch control_button 6
    mc_point1 container UI_demo_arena_mc_point1 8
      mc_point1_defaultName_0 colour_block 7
    mc_point2 container UI_demo_arena_mc_point2 10
      mc_point2_defaultName_0 colour_block 9

    layout UI_demo_claim pair kind=popup
    mc_back container UI_demo_claim_mc_back 2
      mc_back_defaultName_0 image 1
    mc_ok container UI_demo_claim_mc_ok 5
      btn_ok button 3
      txt_button image_label 4
    mc_go container UI_demo_claim_mc_go 8
      txt_go image_label 6
      btn_go button 7
    mc_wide container UI_demo_claim_mc_wide 11
      btn_a_wide_button_to_claim_with button 9
      txt_claim label 10

    layout UI_demo_talk pair kind=bar
    mc_right container UI_demo_talk_mc_right 5
      mc_right_defaultName_0 image 1
      txt_name image_label 2
      txt_dialog label 3 lines=3
      loader_hero loader 4
    """)


# A common layout of a dim and a dialog box, and two popups on the box: one without a dim of
# its own, one with the dim first.
COMMON_DATA = textwrap.dedent("""\
    layout UI_commonUI_960 single copies
    mc_img_black2 container UI_commonUI_960_mc_img_black2 2
      mc_img_black2_defaultName_0 colour_block 1
    mc_img_common_box container UI_commonUI_960_mc_img_common_box 4
      mc_img_common_box_defaultName_0 image 3

    layout UI_commonUI_1136 single copies same=UI_commonUI_960

    layout UI_demo_note pair
    mc_img_common_box shared mc_img_common_box 1
    txt_title label 2
    txt_detail label 3
    btn_ok button 4

    layout UI_demo_ask pair
    mc_img_black2 shared mc_img_black2 1
    mc_img_common_box shared mc_img_common_box 2
    txt_title label 3
    txt_detail label 4
    btn_ok button 5

    layout UI_demo_panel pair
    mc_img_black2 shared mc_img_black2 1
    mc_panel container UI_demo_panel_mc_panel 4
      mc_img_common_box shared mc_img_common_box 2
      txt_name label 3
    """)


def write_samples(folder, data, *options):
    path = os.path.join(folder, "demo.layout")
    with open(path, "w", encoding="utf-8") as f:
        f.write(data)
    out = os.path.join(folder, "uis")
    subprocess.run([sys.executable, "-B", TOOL, *options, out, path], check=True)
    return out


def read_layout(path):
    """(width, height) of the file's attributes and {name: (x, y, w, h)} of its elements."""
    root = ElementTree.parse(path).getroot()
    attributes = root.find("attributes")
    places = {e.get("name"): tuple(float(e.get(k)) for k in ("x", "y", "width", "height"))
              for e in attributes}
    return (int(attributes.get("width")), int(attributes.get("height"))), places


def overlap(a, b):
    return (min(a[0] + a[2], b[0] + b[2]) > max(a[0], b[0]) and
            min(a[1] + a[3], b[1] + b[3]) > max(a[1], b[1]))


class Wireframes(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.uis = write_samples(cls.folder.name, DATA)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_a_screens_texts_are_rows_across_the_window_above_its_list_area(self):
        for height in (960, 1136):
            with self.subTest(height=height):
                size, places = read_layout(
                    os.path.join(self.uis, "UI_demo_640x%d.xml" % height))
                self.assertEqual(size, (640, height))
                # The background covers the window.
                self.assertEqual(places["mc_img_black"], (0, 0, 640, height))
                title, detail, area = places["txt_title"], places["txt_detail"], places["mc_touch"]
                for text in (title, detail):
                    self.assertEqual((text[0], text[2], text[3]), (0, 640, 20))
                self.assertFalse(overlap(title, detail))
                self.assertGreater(title[1], detail[1])  # the first text on top
                # The list area lies below the texts, across the window, and takes the height
                # that the texts and the row of buttons leave.
                self.assertLessEqual(area[1] + area[3], detail[1])
                self.assertEqual((area[0], area[2]), (0, 640))
                self.assertGreater(area[3], height - 200)
                for button in ("btn_ok", "btn_cancel"):
                    self.assertFalse(overlap(places[button], area), button)
                    self.assertGreaterEqual(places[button][1], 0)

    def test_a_cell_is_the_size_its_data_gives_or_as_high_as_it_needs(self):
        size, places = read_layout(os.path.join(self.uis, "UI_demo_cell.xml"))
        self.assertEqual(size, (145, 150))
        name, level = places["txt_name"], places["txt_level"]
        self.assertEqual((name[2], level[2]), (145, 145))
        self.assertFalse(overlap(name, level))
        # The card is as high as its two text rows (24 points each), at the cell's top; its
        # first picture is its backdrop, under the texts across the card.
        self.assertEqual(places["mc_card"], (0, 150 - 48, 145, 48))
        self.assertEqual(places["mc_card_defaultName_0"], (0, 0, 145, 48))
        size, places = read_layout(os.path.join(self.uis, "UI_demo_row.xml"))
        # Without a size: the window's width and the two text rows' height.
        self.assertEqual(size, (640, 48))
        self.assertFalse(overlap(places["txt_a"], places["txt_b"]))

    def test_a_popups_back_picture_of_a_size_is_that_size_at_the_windows_left(self):
        for height in (960, 1136):
            with self.subTest(height=height):
                path = os.path.join(self.uis, "UI_demo_gift_640x%d.xml" % height)
                _, places = read_layout(path)
                # Half way up the window, from its left edge (where the screen's code measures
                # its width from), and its picture's own size is the given one, unscaled.
                self.assertEqual(places["ui_demo_gift_defaultName_1"],
                                 (0, (height - 600) / 2, 562, 600))
                root = ElementTree.parse(path).getroot()
                back = [e for e in root.find("attributes")
                        if e.get("name") == "ui_demo_gift_defaultName_1"][0]
                self.assertEqual((back.get("scaleX"), back.get("scaleY")), ("1", "1"))
                frame = [f for f in root.find("frames")
                         if f.get("name") == back.get("assetsID")][0]
                self.assertEqual((frame.get("originalWidth"), frame.get("originalHeight")),
                                 ("562", "600"))
                # The popup's text lies inside it.
                x, y, w, h = places["txt_gift"]
                self.assertTrue(0 <= x and x + w <= 562, places["txt_gift"])
                self.assertTrue((height - 600) / 2 <= y and y + h <= (height + 600) / 2)

    def test_a_maps_elements_share_its_width_within_the_windows_height(self):
        for height in (960, 1136):
            with self.subTest(height=height):
                _, places = read_layout(os.path.join(self.uis, "UI_demo_map_640x%d.xml" % height))
                points = [places["mc_point_%d" % n] for n in range(24)]
                for point in points:
                    self.assertTrue(0 <= point[0] and point[0] + point[2] <= 4864, point)
                    self.assertTrue(0 <= point[1] and point[1] + point[3] <= height, point)
                for i, a in enumerate(points):
                    for b in points[i + 1:]:
                        self.assertFalse(overlap(a, b), (a, b))
                # Spread over the map: some lie past the window's width.
                self.assertTrue(any(point[0] >= 640 for point in points))
                # None crosses the edge of a window's width as the code draws the map: the map
                # unscaled at 640x1136, at 90 % at 640x960 (640 / 0.9 = 711.1, a page of 712).
                page = 712 if height == 960 else 640
                for point in points:
                    self.assertEqual(point[0] // page, (point[0] + point[2] - 0.01) // page,
                                     point)
                # A top bar: its nine texts in three columns of three rows (24 points each) at
                # the window's top but 4; the map's points keep below it.
                _, bar = read_layout(os.path.join(self.uis, "UI_demo_top_640x%d.xml" % height))
                texts = [bar["txt_%d" % n] for n in range(9)]
                self.assertEqual(sorted({t[0] for t in texts}), [0, 213.3, 426.7])
                lowest = height - 4 - 3 * 24
                self.assertTrue(all(t[1] >= lowest for t in texts), texts)
                self.assertTrue(all(p[1] + p[3] <= lowest for p in points), lowest)

    def test_a_map_frames_view_covers_the_window_and_its_map_keeps_below_its_header(self):
        # The main menu's bar at the window's foot: 3 edges of 4, two rows of 28 and an edge.
        foot = 3 * 4 + 2 * 28 + 4
        backs = set()
        for height in (960, 1136):
            with self.subTest(height=height):
                _, frame = read_layout(os.path.join(self.uis, "UI_demo_home_640x%d.xml" % height))
                # The view over the window: the map in it is the screen's back.
                self.assertEqual(frame["mc_touch"], (0, 0, 640, height))
                # The frame's picture is its header's back at the window's top, the header's
                # texts and button inside it.
                back = frame["ui_demo_home_defaultName_1"]
                self.assertEqual((back[0], back[2], back[1] + back[3]), (0, 640, height))
                self.assertLess(back[3], height / 4)
                backs.add(back[3])
                for name in ("txt_guild", "txt_members", "btn_close"):
                    x, y, w, h = frame[name]
                    self.assertTrue(0 <= x and x + w <= 640 and back[1] <= y and
                                    y + h <= height, (name, frame[name]))
        self.assertEqual(len(backs), 1, backs)
        header = backs.pop()
        size, places = read_layout(os.path.join(self.uis, "UI_demo_grounds.xml"))
        self.assertEqual(size, (1280, 1136))
        # The map's back covers the whole map.
        self.assertEqual(places["mc_back"], (0, 0, 1280, 1136))
        self.assertEqual(places["mc_back_defaultName_0"], (0, 0, 1280, 1136))
        # The houses lie above the foot and below the header at the lower window (the view shows
        # the map from its foot up), an edge below it, over more than the window's width.
        houses = [places["mc_house_%d" % n] for n in range(30)]
        for house in houses:
            self.assertTrue(0 <= house[0] and house[0] + house[2] <= 1280, house)
            self.assertTrue(foot <= house[1] and house[1] + house[3] <= 960 - header - 4, house)
        for i, a in enumerate(houses):
            for b in houses[i + 1:]:
                self.assertFalse(overlap(a, b), (a, b))
        self.assertTrue(any(house[0] >= 640 for house in houses))
        self.assertTrue(any(house[0] + house[2] <= 640 for house in houses))

    def test_a_layouts_kind_decides_what_it_covers(self):
        for height in (960, 1136):
            with self.subTest(height=height):
                # A popup: its first picture is its box, over the window but a margin of 32
                # points; its texts lie inside the box but its padding of 16.
                _, places = read_layout(os.path.join(self.uis, "UI_demo_tip_640x%d.xml" % height))
                self.assertEqual(places["mc_back"], (32, 32, 576, height - 64))
                tip = places["txt_tip"]
                self.assertEqual((tip[0], tip[2]), (48, 544))
                self.assertTrue(48 <= tip[1] and tip[1] + tip[3] <= height - 48, tip)
                # The same tree as a bar: nothing covers the window; it keeps to the foot.
                _, places = read_layout(
                    os.path.join(self.uis, "UI_demo_tip_bar_640x%d.xml" % height))
                self.assertLess(max(p[1] + p[3] for p in places.values()), height / 2)
                # A full-window screen: its first picture past the back loader and the button
                # covers the window.
                _, places = read_layout(os.path.join(self.uis, "UI_demo_boss_640x%d.xml" % height))
                self.assertEqual(places["mc_bar"], (0, 0, 640, height))
                self.assertEqual(places["mc_bar_defaultName_0"], (0, 0, 640, height))
        # The box of shade=light is light (the screen writes dark texts on it), the boss's
        # background dark.
        for name, frame, light in (("UI_demo_tip", "img_2.png", True),
                                   ("UI_demo_boss", "img_3.png", False)):
            with self.subTest(layout=name):
                root = ElementTree.parse(os.path.join(self.uis, name + "_640x960.xml")).getroot()
                at = next(f for f in root.iter("frame") if f.get("name") == frame)
                width, _, pixels = read_png(os.path.join(self.uis, name + "_640x960.png"))
                x = int(at.get("x")) + int(at.get("width")) // 2
                y = int(at.get("y")) + int(at.get("height")) // 2
                red, green, blue = pixels[y * width + x]
                self.assertEqual(min(red, green, blue) > 120, light, (red, green, blue))

    def test_a_popup_without_a_dim_of_its_own_dims_the_window_around_its_box(self):
        for height in (960, 1136):
            with self.subTest(height=height):
                name = "UI_demo_tip_640x%d" % height
                _, places = read_layout(os.path.join(self.uis, name + ".xml"))
                # The box's picture, in the box at (32, 32), spreads over the whole window.
                self.assertEqual(places["mc_back_defaultName_0"], (-32, -32, 640, height))
                root = ElementTree.parse(os.path.join(self.uis, name + ".xml")).getroot()
                at = next(f for f in root.iter("frame") if f.get("name") == "img_2.png")
                self.assertEqual((int(at.get("width")), int(at.get("height"))), (640, height))
                width, _, pixels = read_png(os.path.join(self.uis, name + ".png"))
                x0, y0 = int(at.get("x")), int(at.get("y"))
                # Its outer 32 points are the dim's colour, inside them the (light) box.
                for x, y in ((x0 + 5, y0 + 5), (x0 + 31, y0 + height // 2),
                             (x0 + 320, y0 + height - 10)):
                    self.assertEqual(pixels[y * width + x][:3], (8, 8, 12), (x, y))
                red, green, blue = pixels[(y0 + height // 2) * width + x0 + 320][:3]
                self.assertGreater(min(red, green, blue), 120)

    def test_a_popup_whose_box_is_a_common_piece_dims_the_window_around_it(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        uis = write_samples(folder.name, COMMON_DATA)
        for height in (960, 1136):
            with self.subTest(height=height):
                # The common layout draws its dialog box over its whole window, 640 x 960 in
                # both common classes of the wireframes: a frame of that size, its outer 32
                # points the dim's colour, the dark box inside.
                common = 960
                name = "UI_commonUI_%d" % height
                root = ElementTree.parse(os.path.join(uis, name + ".xml")).getroot()
                at = next(f for f in root.iter("frame") if f.get("name") == "img_3.png")
                self.assertEqual((int(at.get("width")), int(at.get("height"))), (640, common))
                width, _, pixels = read_png(os.path.join(uis, name + ".png"))
                x0, y0 = int(at.get("x")), int(at.get("y"))
                for x, y in ((x0 + 3, y0 + 3), (x0 + 31, y0 + common // 2),
                             (x0 + 320, y0 + common - 1), (x0 + 639 - 31, y0 + 40)):
                    self.assertEqual(pixels[y * width + x][:3], (8, 8, 12), (x, y))
                red, green, blue = pixels[(y0 + common // 2) * width + x0 + 320][:3]
                self.assertNotEqual((red, green, blue), (8, 8, 12))
                self.assertLess(max(red, green, blue), 120)
                # Its picture covers the piece unscaled.
                _, places = read_layout(os.path.join(uis, name + ".xml"))
                self.assertEqual(places["mc_img_common_box_defaultName_0"], (0, 0, 640, common))
                # The dim piece stays a colour block over the window.
                self.assertEqual(places["mc_img_black2_defaultName_0"], (0, 0, 640, common))
                # A popup without a dim of its own and one with its dim lay the copy over the
                # whole window (its box where another popup's box is), scaled from the common
                # layout's 960 points to the window's height; their texts lie inside the box
                # but its padding, clear of the ring.
                for popup in ("UI_demo_note", "UI_demo_ask"):
                    path = os.path.join(uis, "%s_640x%d.xml" % (popup, height))
                    box = next(e for e in ElementTree.parse(path).getroot().find("attributes")
                               if e.get("name") == "mc_img_common_box")
                    self.assertEqual(tuple(box.get(k) for k in ("x", "y", "width", "height",
                                                                "scaleX", "scaleY")),
                                     ("0", "0", "640", str(height), "1",
                                      "%.4g" % (height / common)), popup)
                    _, places = read_layout(path)
                    text = places["txt_detail"]
                    self.assertEqual((text[0], text[2]), (48, 544), popup)
                    self.assertTrue(48 <= text[1] and text[1] + text[3] <= height - 48, text)
                _, places = read_layout(os.path.join(uis, "UI_demo_ask_640x%d.xml" % height))
                self.assertEqual(places["mc_img_black2"], (0, 0, 640, height))
                # A panel's back of the box: the box, the piece less its 32 points of dim,
                # fills the panel, the dim reaching past it.
                _, places = read_layout(os.path.join(uis, "UI_demo_panel_640x%d.xml" % height))
                x, y, w, h = places["mc_panel"]
                sx, sy = w / 576, h / (common - 64)
                for got, want in zip(places["mc_img_common_box"],
                                     (-32 * sx, -32 * sy, 640 * sx, common * sy)):
                    self.assertAlmostEqual(got, want, delta=0.01)
        # The grid style keeps the box a flat piece, scaled to the box in the window's margin.
        grid = write_samples(folder.name, COMMON_DATA, "--grid")
        root = ElementTree.parse(os.path.join(grid, "UI_commonUI_960.xml")).getroot()
        at = next(f for f in root.iter("frame") if f.get("name") == "img_3.png")
        self.assertLess(int(at.get("width")), 640)
        path = os.path.join(grid, "UI_demo_note_640x960.xml")
        box = next(e for e in ElementTree.parse(path).getroot().find("attributes")
                   if e.get("name") == "mc_img_common_box")
        self.assertEqual((box.get("x"), box.get("width")), ("32", "576"))

    def test_a_content_at_area_takes_its_areas_place_and_no_row_of_its_own(self):
        for height in (960, 1136):
            with self.subTest(height=height):
                _, places = read_layout(os.path.join(self.uis, "UI_demo_bank_640x%d.xml" % height))
                area = places["mc_touch"]
                self.assertEqual(places["mc_all"], area)
                # The area takes the height that the name's row and the close button's leave
                # (and the foot and the window's top edge).
                self.assertEqual(area[3], height - 72 - 4 - 24 - 28)
                self.assertFalse(overlap(places["txt_name"], area))

    def test_a_content_at_area_before_its_area_takes_the_area_after_it(self):
        for height in (960, 1136):
            with self.subTest(height=height):
                path = os.path.join(self.uis, "UI_demo_house_640x%d.xml" % height)
                _, places = read_layout(path)
                self.assertEqual(places["mc_all"], places["mc_touch"])
                # The area has the window but the foot, the top edge and the title's row below
                # it.
                self.assertEqual(places["mc_touch"], (0, 72 + 24, 640, height - 72 - 4 - 24))
                self.assertEqual(places["txt_title"], (0, 72, 640, 20))

    def test_an_element_at_foot_takes_its_row_below_the_others(self):
        for height in (960, 1136):
            with self.subTest(height=height):
                path = os.path.join(self.uis, "UI_demo_skills_640x%d.xml" % height)
                _, places = read_layout(path)
                # From the window's foot (72 clear of the main menu's bar) up: the input's row,
                # the list area with the height the others leave, the button's row of 28, the
                # name's row under the window's top edge of 4.
                self.assertEqual(places["txt_input"], (0, 72, 640, 20))
                self.assertEqual(places["mc_list"], (0, 96, 640, height - 4 - 24 - 28 - 96))
                x, y, w, h = places["btn_close"]
                self.assertTrue(height - 56 <= y and y + h <= height - 28, places["btn_close"])
                self.assertEqual(places["txt_name"], (0, height - 28, 640, 20))

    def test_pictures_keep_above_the_area_over_a_text_at_foot(self):
        for height in (960, 1136):
            with self.subTest(height=height):
                path = os.path.join(self.uis, "UI_demo_chat_640x%d.xml" % height)
                _, places = read_layout(path)
                # From the window's foot (72) up: the input's row of 24, the area (where the
                # code's view lies) with the height the others leave, the button's row of 28
                # under the window's top edge of 4.
                self.assertEqual(places["txt_input"], (0, 72, 640, 20))
                self.assertEqual(places["mc_touch"], (0, 96, 640, height - 4 - 28 - 96))
                x, y, w, h = places["btn_send"]
                self.assertTrue(height - 32 <= y and y + h <= height - 4, places["btn_send"])

    def test_a_card_at_middle_stands_centred_at_its_size_and_takes_no_row(self):
        for height in (960, 1136):
            with self.subTest(height=height):
                path = os.path.join(self.uis, "UI_demo_reveal_640x%d.xml" % height)
                _, places = read_layout(path)
                # The popup's elements lie inside its box but the padding: 48 from the window's
                # sides and top, 76 from its foot; their middle is the mark's.
                middle = (320, 76 + (height - 48 - 76) / 2)
                x, y, w, h = places["mc_center"]
                self.assertEqual((x + w / 2, y + h / 2), middle)
                self.assertEqual(places["mc_card"], (middle[0] - 75, middle[1] - 100, 150, 200))
                # The info box is the first row, at the top: a box of one text is two rows high.
                self.assertEqual(places["mc_info"], (48, height - 48 - 48, 544, 48))

    def test_a_picture_of_a_size_among_others_keeps_that_size_in_their_line(self):
        _, places = read_layout(os.path.join(self.uis, "UI_demo_bank_640x960.xml"))
        x, y, w, h = places["mc_light"]
        self.assertEqual((x, w, h), (0, 24, 24))
        # Centred in the line's height, as the button beside it.
        ok = places["btn_ok"]
        self.assertAlmostEqual(y + h / 2, ok[1] + ok[3] / 2, delta=0.2)

    def test_the_image_labels_font_draws_capitals_and_marks(self):
        # "Forest" and "40/60" drawn whole: a character the font lacks is not drawn at all.
        with open(os.path.join(self.uis, "sample_font.fnt"), encoding="utf-8") as f:
            ids = {int(line.split()[1][3:]) for line in f if line.startswith("char id=")}
        for char in "Forest 40/60 +5: 10%":
            self.assertIn(ord(char), ids, char)

    def test_a_text_box_of_lines_takes_that_many_text_rows(self):
        _, places = read_layout(os.path.join(self.uis, "UI_demo_talk_640x960.xml"))
        name, dialog, hero = places["txt_name"], places["txt_dialog"], places["loader_hero"]
        # Three rows of 24 points, less the 4 of the label's box: 68 high, across the speaker.
        self.assertEqual((dialog[0], dialog[2], dialog[3]), (0, 640, 68))
        # Right below the name's row (its 20-point box and 4 of gap), above the portrait's row.
        self.assertEqual(dialog[1] + dialog[3] + 4, name[1])
        self.assertFalse(overlap(dialog, hero))
        self.assertGreaterEqual(dialog[1], hero[1] + hero[3])
        # The speaker holds the name's row, the dialogue's three and the pictures' 28.
        self.assertEqual(places["mc_right"][3], 24 + 3 * 24 + 28)

    def test_a_mark_after_an_area_is_a_line_at_its_foot(self):
        _, places = read_layout(os.path.join(self.uis, "UI_demo_arena_640x960.xml"))
        # Four areas share the window but the foot (72), the top edge (4) and the title's row
        # (24): 215 each; the list's block is its line of pictures at the top (28 less 2), each
        # mark's (after the areas before it) a line of 2 at its foot, its container keeping
        # the place the code reads.
        self.assertEqual(places["mc_list"][2:], (640, 215))
        self.assertEqual(places["mc_list_defaultName_0"], (0, 215 - 27, 638, 26))
        for n in (1, 2):
            self.assertEqual(places["mc_point%d" % n][2:], (640, 215))
            self.assertEqual(places["mc_point%d_defaultName_0" % n], (0, 0, 640, 2))

    def test_a_buttons_caption_after_it_starts_where_its_picture_does(self):
        _, places = read_layout(os.path.join(self.uis, "UI_demo_claim_640x960.xml"))
        # Each container spans the box's 544 points: its caption's row on top, the button's
        # line of 28 below, the button's picture centred in its place of 542. mc_wide's button
        # (a frame of 4 * 31 + 3 = 127 points scaled by 26 / 9 to 366.9) lies at
        # (542 - 366.9) / 2 = 87.6, wider than its caption's placeholder ("‹txt_claim›", 11
        # characters of 8 points and 2): the caption starts there.
        self.assertEqual(places["txt_claim"], (87.6, 28, 544 - 87.6, 20))
        # mc_ok's (27 points scaled to 78) lies at (542 - 78) / 2 = 232, narrower than its
        # caption's "‹txt_button›" (12 characters of 12 points and 2, 146): the caption ends
        # where the picture does, from 232 + 78 - 146 = 164.
        self.assertEqual(places["btn_ok"][0], 232)
        self.assertEqual(places["txt_button"], (164, 28, 544 - 164, 20))
        # A caption before its button keeps the container's left.
        self.assertEqual(places["txt_go"][0], 0)

    def test_a_mark_at_middle_stands_at_its_containers_middle(self):
        _, places = read_layout(os.path.join(self.uis, "UI_demo_row.xml"))
        x, y, w, h = places["mc_center"]
        self.assertEqual((x + w / 2, y + h / 2), (320, 24))


class CommonPieces(unittest.TestCase):
    DATA = textwrap.dedent("""\
        layout UI_commonUI_960 single copies
        mc_img_frame container UI_commonUI_960_mc_img_frame 2
          mc_img_frame_defaultName_0 image 1

        layout UI_commonUI_1136 single copies same=UI_commonUI_960

        layout UI_demo_item single size=200x100
        mc_frame shared mc_img_frame 1
        txt_name label 2
        """)

    def test_a_cells_piece_copy_fits_its_place_at_both_heights_in_the_wireframes(self):
        with tempfile.TemporaryDirectory() as folder:
            uis = write_samples(folder, self.DATA)
            # Both classes draw their pieces over 640 x 960, so that the cell's one file,
            # copied from either class, scales its piece to its own place.
            for name in ("UI_commonUI_960.xml", "UI_commonUI_1136.xml"):
                _, places = read_layout(os.path.join(uis, name))
                self.assertEqual(places["mc_img_frame_defaultName_0"], (0, 0, 640, 960), name)
            root = ElementTree.parse(os.path.join(uis, "UI_demo_item.xml")).getroot()
            copy = [e for e in root.find("attributes") if e.get("name") == "mc_frame"][0]
            x, y, w, h = (float(copy.get(k)) for k in ("x", "y", "width", "height"))
            # Drawn over 960 points, the piece fills the copy's height at h / 960.
            self.assertAlmostEqual(float(copy.get("scaleY")) * 960, h, delta=0.1)
            self.assertAlmostEqual(float(copy.get("scaleX")) * 640, w, delta=0.1)

    def test_the_grid_style_draws_each_classes_pieces_over_its_window(self):
        with tempfile.TemporaryDirectory() as folder:
            uis = write_samples(folder, self.DATA, "--grid")
            for name, height in (("UI_commonUI_960.xml", 960), ("UI_commonUI_1136.xml", 1136)):
                _, places = read_layout(os.path.join(uis, name))
                self.assertEqual(places["mc_img_frame_defaultName_0"], (0, 0, 640, height),
                                 name)


class GridStyle(unittest.TestCase):
    def test_cells_are_their_datas_size_or_strips_of_the_window_width(self):
        with tempfile.TemporaryDirectory() as folder:
            uis = write_samples(folder, DATA, "--grid")
            # A map wider than the window is a strip too: its size is the wireframes'.
            for name, want in (("UI_demo_cell.xml", (145, 150)), ("UI_demo_row.xml", (640, 240)),
                               ("UI_demo_grounds.xml", (640, 240))):
                size, places = read_layout(os.path.join(uis, name))
                self.assertEqual(size, want, name)
                for element, (x, y, w, h) in places.items():
                    self.assertTrue(0 <= x and x + w <= want[0] and 0 <= y and
                                    y + h <= want[1] + 4, (name, element, (x, y, w, h)))
            # Every element keeps its cell of the window's grid: the list area is one of
            # three columns.
            _, places = read_layout(os.path.join(uis, "UI_demo_640x960.xml"))
            self.assertLess(places["mc_touch"][2], 640 / 3)
            # The grid style's bitmap font keeps the small letters, digits, "_" and the blank.
            with open(os.path.join(uis, "sample_font.fnt"), encoding="utf-8") as f:
                ids = {int(line.split()[1][3:]) for line in f if line.startswith("char id=")}
            self.assertEqual(ids, {ord(c) for c in "abcdefghijklmnopqrstuvwxyz0123456789_ "})


# A cell of 600 x 40 whose elements need more height than it has, in the wireframes: its
# eight text rows go on below its foot, and its button with them.
CRAMPED = textwrap.dedent("""\
    layout UI_demo_cramped single size=600x40
    """) + "".join("txt_%d label %d\n" % (n, n + 1) for n in range(8)) + textwrap.dedent("""\
    mc_go control_button 9
    btn_buy button 10
    """)


class CellCheck(unittest.TestCase):
    def test_a_button_outside_its_cells_size_stops_the_tool(self):
        cases = [
            # (data, options, the fault's words or None)
            (DATA, (), None),
            (DATA, ("--grid",), None),
            (CRAMPED, (), "UI_demo_cramped: btn_buy at x"),
            # The grid style lays every element inside its cell.
            (CRAMPED, ("--grid",), None),
        ]
        for data, options, fault in cases:
            with self.subTest(options=options, fault=fault), \
                    tempfile.TemporaryDirectory() as folder:
                path = os.path.join(folder, "demo.layout")
                with open(path, "w", encoding="utf-8") as f:
                    f.write(data)
                run = subprocess.run([sys.executable, "-B", TOOL, *options,
                                      os.path.join(folder, "uis"), path],
                                     capture_output=True, text=True)
                if fault is None:
                    self.assertEqual(run.returncode, 0, run.stderr)
                else:
                    self.assertNotEqual(run.returncode, 0)
                    # One line for each: the touch area (line 10) and the button (line 11).
                    lines = run.stderr.splitlines()
                    self.assertEqual(len(lines), 2, run.stderr)
                    self.assertIn("demo.layout:10: UI_demo_cramped: mc_go at x", lines[0])
                    self.assertIn(fault, lines[1])
                    self.assertIn("demo.layout:11:", lines[1])
                    for line in lines:
                        self.assertIn("lies outside the cell's 600 x 40", line)


# The code's names as code_names.py lists them, written by hand: txt_title by its getter in a
# file that names UI_demo, txt_detail's getter only in one that names another layout, txt_level
# by a literal in a file that names the cell's card, txt_a by one in a file that names another
# layout, txt_0 ... by a name built with a number in a file that names the bar, "折" and "→" in
# a text.
NAMES = textwrap.dedent("""\
    char U+2192
    char U+6298
    getter getTxt_detail UI_other
    getter getTxt_title UI_demo
    name txt_a UI_demo_cell
    name txt_level UI_demo_cell_mc_card
    pattern txt_[0-9]+ UI_demo_top
    """)

# A layout whose texts share their names between containers, two of them hand-written ones of
# one family; the names' lines that reach one container's text and not its namesakes'.
SHARED_NAMES = textwrap.dedent("""\
    layout UI_pick pair include=demo_pieces.h
    txt_head label 1
    mc_ok container UI_pick_mc_ok 3
      txt_button label 2
    mc_sweep container UI_pick_mc_sweep 5
      txt_button label 4
    mc_ten container UI_pick_mc_ten 7
      txt_button label 6
    mc_pin custom UI_pick_mc_pin 9
      txt_pin label 8
    mc_pin_2 custom UI_pick_mc_pin_2 11
      txt_pin label 10
    mc_note container UI_pick_mc_note 13
      txt_note label 12
    """)


# Two cells of two containers each, a button and an image label in each: captions of 12
# characters in the first, the code's txt_level in the second.
PAIRS = textwrap.dedent("""\

    layout UI_demo_pair_cell single size=300x120
    mc_optionsa container UI_demo_pair_cell_mc_optionsa 3
      btn_optiona button 1
      txt_captions image_label 2
    mc_optionsb container UI_demo_pair_cell_mc_optionsb 6
      btn_optionb button 4
      txt_captions image_label 5

    layout UI_demo_named_cell single size=300x120
    mc_levela container UI_demo_named_cell_mc_levela 3
      btn_levela button 1
      txt_level image_label 2
    mc_levelb container UI_demo_named_cell_mc_levelb 6
      btn_levelb button 4
      txt_level image_label 5
    """)


class Captions(unittest.TestCase):
    def test_a_text_the_code_never_names_is_a_grey_caption(self):
        with tempfile.TemporaryDirectory() as folder:
            names = os.path.join(folder, "names.txt")
            with open(names, "w", encoding="utf-8") as f:
                f.write(NAMES)
            uis = write_samples(folder, DATA + PAIRS, "--code-names", names)
            cases = [
                # (file, element, its text, its colour or font)
                ("UI_demo_640x960.xml", "txt_title", "txt_title", "16777215"),
                ("UI_demo_640x960.xml", "txt_detail", "\u2039txt_detail\u203a", str(0x9C9C9C)),
                ("UI_demo_cell.xml", "txt_name", "\u2039txt_name\u203a", str(0x9C9C9C)),
                ("UI_demo_cell.xml", "txt_level", "txt_level", "uis/sample_font.fnt"),
                ("UI_demo_top_640x960.xml", "txt_3", "txt_3", "16777215"),
                ("UI_demo_row.xml", "txt_a", "\u2039txt_a\u203a", str(0x9C9C9C)),
                # txt_0 ... of another layout than the bar's.
                ("UI_demo_bank_640x960.xml", "txt_a", "\u2039txt_a\u203a", str(0x9C9C9C)),
            ]
            for file, name, text, ink in cases:
                with self.subTest(name=name):
                    root = ElementTree.parse(os.path.join(uis, file)).getroot()
                    element = next(e for e in root.find("attributes") if e.get("name") == name)
                    self.assertEqual(element.get("text"), text)
                    self.assertEqual(element.get("color") or element.get("fontName"), ink)
            # Containers side by side leave each the width of its caption with the marks: two
            # of a 300-point cell (150 each) hold a 12-character name, 146 points bare but 170
            # with its marks, so they stand one below the other, each the cell's width; the
            # code's text (txt_level, 9 characters) leaves them side by side.
            ((_, _), places) = read_layout(os.path.join(uis, "UI_demo_pair_cell.xml"))
            first, second = places["mc_optionsa"], places["mc_optionsb"]
            self.assertEqual((first[0], first[2]), (0, 300))
            self.assertEqual((second[0], second[2]), (0, 300))
            self.assertGreater(first[1], second[1])
            ((_, _), places) = read_layout(os.path.join(uis, "UI_demo_named_cell.xml"))
            self.assertEqual((places["mc_levela"][0], places["mc_levela"][2]), (0, 150))
            self.assertEqual((places["mc_levelb"][0], places["mc_levelb"][2]), (150, 150))
            # An image label's caption is drawn in the grey font, which has the same glyphs.
            os.makedirs(os.path.join(folder, "grid"))
            grid = write_samples(os.path.join(folder, "grid"), DATA, "--grid")
            with open(os.path.join(uis, "sample_font.fnt"), encoding="utf-8") as f:
                white = [l for l in f if l.startswith("char id=")]
            with open(os.path.join(uis, "sample_caption.fnt"), encoding="utf-8") as f:
                grey = [l for l in f if l.startswith("char id=")]
            self.assertEqual(white, grey)
            # The grid style keeps every bare name.
            root = ElementTree.parse(os.path.join(grid, "UI_demo_640x960.xml")).getroot()
            detail = next(e for e in root.find("attributes") if e.get("name") == "txt_detail")
            self.assertEqual(detail.get("text"), "txt_detail")

    def test_a_getter_names_the_text_of_the_container_it_is_called_on(self):
        cases = [
            # (the names' lines, the texts drawn bare by their sets; every other a caption)
            # Called on the sweep button's class: its caption only.
            (["getter getTxt_button in UI_pick_mc_sweep"], {4}),
            # Called on what the ten-sweep button's getter gives: its caption only.
            (["getter getTxt_button under getMc_ten UI_pick"], {6}),
            # ... in a file whose scope is another layout: none.
            (["getter getTxt_button under getMc_ten UI_other"], set()),
            # Called on what a getter of no container here gives (a screen's getLayout()):
            # every text of that name.
            (["getter getTxt_button under getLayout UI_pick_mc_ok"], {2, 4, 6}),
            # On an unknown object: every text of that name in the layouts of the scope.
            (["getter getTxt_button UI_pick_mc_note"], {2, 4, 6}),
            (["getter getTxt_button *"], {2, 4, 6}),
            (["getter getTxt_button UI_other"], set()),
            # On the top class: the text at the top level.
            (["getter getTxt_head in UI_pick", "getter getTxt_button in UI_pick"], {1}),
            # A hand-written container's class stands for its family (a handle class that the
            # others derive from): both pins.
            (["getter getTxt_pin in UI_pick_mc_pin"], {8, 10}),
            (["getter getTxt_pin in UI_other_mc_pin"], set()),
            # Literals and built names by the scope of their file.
            (["name txt_note UI_pick_mc_ten", "pattern txt_pi[a-z] UI_other"], {12}),
            (["pattern txt_pi[a-z] UI_pick"], {8, 10}),
        ]
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "demo.layout")
            with open(path, "w", encoding="utf-8") as f:
                f.write(SHARED_NAMES)
            for lines, bare in cases:
                with self.subTest(lines=lines):
                    names = os.path.join(folder, "names.txt")
                    with open(names, "w", encoding="utf-8") as f:
                        f.write("".join(line + "\n" for line in lines))
                    out = os.path.join(folder, "uis")
                    subprocess.run([sys.executable, "-B", TOOL, "--code-names", names, out,
                                    path], check=True)
                    root = ElementTree.parse(os.path.join(out, "UI_pick_640x960.xml")).getroot()
                    texts = {int(e.get("attributeName").split("_")[1]): e.get("text")
                             for e in root.find("attributes") if e.tag == "Label"}
                    self.assertEqual(len(texts), 7)
                    self.assertEqual({k for k, text in texts.items() if "\u2039" not in text},
                                     bare)


def code_names(files):
    """code_names.py's lines for the source files {path below src/: text}."""
    with tempfile.TemporaryDirectory() as folder:
        for name, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(folder, "src", name)), exist_ok=True)
            with open(os.path.join(folder, "src", name), "w", encoding="utf-8") as f:
                f.write(textwrap.dedent(text))
        out = os.path.join(folder, "names.txt")
        subprocess.run([sys.executable, "-B", os.path.join(ROOT, "layouts", "code_names.py"),
                        out, os.path.join(folder, "src")], check=True)
        with open(out, encoding="utf-8") as f:
            return f.read().splitlines()


class CodeNamesList(unittest.TestCase):
    def test_the_list_holds_the_codes_getters_names_patterns_and_characters(self):
        cases = [
            # (what the case shows, the sources, the lines expected)
            ("a file's names count for the layout classes it and its namesake name, '*' where "
             "they name none and no file includes them", {
                "a.cpp": """\
                    // getTxt_comment and "txt_comment" in a comment name nothing
                    /* getTxt_block "txt_block" */
                    void fill(UI_x* row) {
                        row->getTxt_name()->setString("6\u6298");
                        row->getChildLabelByName("txt_num");
                        row->getChildContainerByName(ReminderFormat::format("mc_item%d", {k}));
                        row->getChildContainerByName("mc_star_" + std::to_string(k));
                        log("not a name: %s", "two words");
                    }
                    void touched(const std::string& name) {
                        // The name of the widget the player touched is compared, not written.
                        if (name == "txt_touched" || "btn_touched" != name) clear();
                    }
                    """,
                "b.h": "class B { UI_b* layout_; UI_b_mc_top* top_; };\n",
                "b.cpp": "void B::f() { top_->getTxt_name(); layout_->getMc_top(); }\n",
                "c.cpp": "void g(T* t) { t->getTxt_any(); }\n"},
             ["char U+6298", "getter getChildContainerByName UI_x",
              "getter getChildLabelByName UI_x", "getter getMc_top in UI_b",
              "getter getTxt_any *", "getter getTxt_name in UI_b_mc_top UI_x",
              "name mc_star_ UI_x", "name txt_num UI_x", "pattern mc_item[0-9]+ UI_x",
              "pattern mc_star_[0-9]+ UI_x"]),
            ("a shared filler's names count for the files that include its header, a file "
             "without a header of its own that defines its class's functions joining it; "
             "a file that names no class and that none includes adds none", {
                "fill.h": "class Filler {\npublic:\n    void level(Cell* cell);\n};\n",
                "fill.cpp": """\
                    #include "src/fill.h"
                    void Filler::level(Cell* cell) { setText(cell, "txt_level", s); }
                    """,
                "filltexts.cpp": """\
                    #include "src/fill.h"
                    void Filler::name(Cell* cell) { setText(cell, "txt_name", s); }
                    """,
                "shop/shop.cpp": """\
                    #include "src/fill.h"
                    void Shop::show(UI_shop* layout) { filler.level(layout->getItem()); }
                    """,
                "boot.cpp": '#include "src/fill.h"\nvoid boot() { Filler filler; }\n',
                "lonely.cpp": 'void lonely(Cell* c) { setText(c, "txt_lonely", s); }\n'},
             ["getter getItem in UI_shop", "name txt_level UI_shop", "name txt_lonely *",
              "name txt_name UI_shop"]),
            ("a filler that a hook hands the layouts it makes counts for the classes of the "
             "files that install that hook, and a function of it that calls the hook's maker "
             "for those alone", {
                "panelhooks.h": """\
                    class PanelHooks : public HookSlot<PanelHooks> {
                    public:
                        virtual nak2000::NAK_UIContainer* createPanel();
                    };
                    """,
                "tips.h": "class Tips {\npublic:\n    void level(Cell* cell);\n};\n",
                "tips.cpp": """\
                    #include "src/tips.h"
                    #include "src/panelhooks.h"
                    void Tips::tip(Hooks& hooks,
                                   const std::string& s) {
                        if (s.empty()) return;
                        setText(hooks.createPanel(), "txt_tip", s);
                    }
                    void Tips::level(Cell* cell) { setText(cell, "txt_level", s); }
                    """,
                "shop.cpp": """\
                    #include "src/tips.h"
                    void Shop::show(UI_shop* layout) { tips.level(layout); }
                    """,
                "install.cpp": """\
                    #include "src/panelhooks.h"
                    class Made : public PanelHooks {
                        nak2000::NAK_UIContainer* createPanel() override {
                            return UI_tips::create();
                        }
                    };
                    """},
             ["name txt_level UI_shop UI_tips", "name txt_tip UI_tips"]),
            ("a getter counts for the class of what it is called on where the code shows it", {
                "screen.h": """\
                    class Screen {
                        UI_s* getLayout() const { return layout_; }
                        UI_s* layout_;
                        UI_s_mc_a* panel_;
                    };
                    """,
                "screen.cpp": """\
                    void Screen::f(Row* row) {
                        layout_->getMc_a()->getTxt_b()->setString(s);
                        panel_->getTxt_c()->setString(s);
                        auto* box = layout_->getMc_box();
                        box->getTxt_d()->setString(s);
                        auto* cell = dynamic_cast<UI_s_cell*>(row);
                        cell->getTxt_e()->setString(s);
                        rows[0]->getTxt_f()->setString(s);
                        row->getTxt_g()->setString(s);
                        getLayout()->getTxt_h()->setString(s);
                    }
                    """},
             ["getter getLayout UI_s UI_s_cell UI_s_mc_a", "getter getMc_a in UI_s",
              "getter getMc_box in UI_s", "getter getTxt_b under getMc_a UI_s UI_s_cell UI_s_mc_a",
              "getter getTxt_c in UI_s_mc_a",
              "getter getTxt_d under getMc_box UI_s UI_s_cell UI_s_mc_a",
              "getter getTxt_e in UI_s_cell", "getter getTxt_f UI_s UI_s_cell UI_s_mc_a",
              "getter getTxt_g UI_s UI_s_cell UI_s_mc_a", "getter getTxt_h in UI_s"]),
            ("a use that only reads, empties, hides, shows, listens to or tests a text writes "
             "nothing, nor one kept in a local variable that only such uses take", {
                "form.h": "class Form { UI_f* layout_; };\n",
                "form.cpp": """\
                    void Form::a(Row& row) {
                        std::string typed = layout_->getTxt_read()->getText();
                        layout_->getTxt_hide()->setVisible(false);
                        setShown(layout_->getTxt_shown(), true);
                        setShown(layout_ ? layout_->getTxt_branch() : nullptr, false);
                        setShown(layout_ ? layout_->getTxt_either() : other_, false);
                        layout_->getTxt_listen()->setDelegate(this);
                        if (layout_->getTxt_test()) log(s);
                        if (!layout_->getTxt_not() || layout_->getTxt_or() != nullptr) log(s);
                        const bool has = layout_->getTxt_cond() ? true : false;
                        nak2000::NAK_TextInput* entry = layout_ ? layout_->getTxt_entry() : nullptr;
                        std::string e = entry ? entry->getText() : std::string();
                        nak2000::NAK_Label* label = layout_->getTxt_kept();
                        label->setString(s);
                        row.caption = layout_->getTxt_field();
                        layout_->getTxt_set()->setString(s);
                        if (layout_->getTxt_both()) layout_->getTxt_both()->setString(s);
                        setShown(layout_->getTxt_again(), false);
                        setText(layout_->getTxt_again(), s);
                        layout_->getTxt_cleared()->setText("");
                        layout_->getTxt_emptied()->setString( "" );
                        nak2000::NAK_TextInput* hint = layout_->getTxt_hint();
                        if (hint) hint->setText("");
                    }
                    // A local variable's namesake in another function writes.
                    void Form::b() {
                        nak2000::NAK_TextInput* box = layout_->getTxt_box();
                        box->setDelegate(this);
                    }
                    void Form::c(Widget* widget) {
                        if (auto* box = dynamic_cast<nak2000::NAK_TextInput*>(widget))
                            box->setText(s);
                    }
                    """},
             ["getter getText UI_f", "getter getText under getTxt_read UI_f",
              "getter getTxt_again in UI_f", "getter getTxt_both in UI_f",
              "getter getTxt_box in UI_f", "getter getTxt_either in UI_f",
              "getter getTxt_field in UI_f", "getter getTxt_kept in UI_f",
              "getter getTxt_set in UI_f"]),
        ]
        for what, files, want in cases:
            with self.subTest(what):
                self.assertEqual(code_names(files), want)


class PixelFont(unittest.TestCase):
    def test_every_printable_ascii_character_and_the_marks_have_a_glyph(self):
        with tempfile.TemporaryDirectory() as folder:
            uis = write_samples(folder, DATA)
            with open(os.path.join(uis, "sample_font.fnt"), encoding="utf-8") as f:
                ids = {int(line.split()[1][3:]) for line in f if line.startswith("char id=")}
        wanted = [chr(c) for c in range(32, 127)] + list("\u2192\u00d7\u2039\u203a\uff08\uff09")
        self.assertEqual([c for c in wanted if ord(c) not in ids], [])

    def test_the_glyphs_tell_like_shapes_apart(self):
        # Pairs that a 3 x 5 font drew alike, or nearly: each pair's bits differ in at least
        # three squares.
        sys.path.insert(0, os.path.join(ROOT, "layouts"))
        import make_layout_samples  # noqa: E402
        drawn = make_layout_samples.pixel_font_data()
        for a, b in ("6&", "68", "6b", "Vv", "Ll", "Ss", "0O", "1l", "5S", "2Z", "8B", "Oo"):
            with self.subTest(pair=a + b):
                differ = sum(x != y for ra, rb in zip(drawn[a], drawn[b]) for x, y in zip(ra, rb))
                self.assertGreaterEqual(differ, 3)


class LayoutOptions(unittest.TestCase):
    def assert_checked(self, data, fault):
        """The generator's check of `data` passes (`fault` None) or fails naming `fault`."""
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "demo.layout")
            with open(path, "w", encoding="utf-8") as f:
                f.write(data)
            run = subprocess.run([sys.executable, "-B", GENERATOR, "--check", path],
                                 capture_output=True, text=True)
        if fault is None:
            self.assertEqual(run.returncode, 0, run.stderr)
        else:
            self.assertNotEqual(run.returncode, 0)
            self.assertIn(fault, run.stderr)

    def test_the_generator_takes_a_size_a_pair_layouts_kind_and_a_maps_scale(self):
        cases = [
            ("layout UI_demo_cell single size=145x150", None),
            ("layout UI_demo_cell single size=145", "size must be <width>x<height>"),
            ("layout UI_demo_cell single size=0x150", "size must be <width>x<height>"),
            ("layout UI_demo_map pair size=4864x1136", None),
            ("layout UI_demo_cell pair size=4864", "size must be <width>x<height>"),
            ("layout UI_demo pair kind=popup", None),
            ("layout UI_demo pair kind=box", "kind= is one of full, popup, bar"),
            ("layout UI_demo_cell single kind=bar", "for a pair layout"),
            ("layout UI_demo_map pair size=4864x1136 scale960=0.9", None),
            ("layout UI_demo_map pair scale960=0.9", "scale960= is for a pair layout of size="),
            ("layout UI_demo_cell single size=145x150 scale960=0.9", "for a pair layout"),
            ("layout UI_demo_map pair size=4864x1136 scale960=1.5", "a scale above 0 up to 1"),
            ("layout UI_demo_map pair size=4864x1136 scale960=0", "a scale above 0 up to 1"),
        ]
        for header, fault in cases:
            with self.subTest(header=header):
                self.assert_checked(header + "\ntxt_a label 1\n", fault)

    def test_lines_is_for_a_label_or_text_input_of_2_to_9_lines(self):
        cases = [
            ("txt_a label 1 lines=3", None),
            ("txt_a text_input 1 lines=2", None),
            ("txt_a label 1 lines=1", "misplaced option"),
            ("txt_a label 1 lines=10", "misplaced option"),
            ("img_a image 1 lines=2", "misplaced option"),
        ]
        for line, fault in cases:
            with self.subTest(line=line):
                self.assert_checked("layout UI_demo pair\n" + line + "\n", fault)

    def test_at_area_is_for_a_container_beside_an_area_and_one_at_an_element(self):
        cases = [
            ("layout UI_demo pair\nmc_touch control_button 1\n"
             "mc_all container UI_demo_mc_all 3 at=area\n  txt_a label 2\n", None, None),
            ("layout UI_demo pair\nmc_touch control_button 1\ntxt_a label 2 at=area\n",
             "misplaced option", None),
            ("layout UI_demo pair\nmc_all container UI_demo_mc_all 2 at=area\n  txt_a label 1\n"
             "mc_touch control_button 3\n", None, None),
            ("layout UI_demo pair\nmc_all container UI_demo_mc_all 2 at=area\n  txt_a label 1\n"
             "txt_b label 3\n", None, "at=area with no area beside it"),
            ("layout UI_demo pair\ntxt_a label 1 at=foot\nmc_touch control_button 2 at=foot\n",
             None, None),
            ("layout UI_demo pair\ntxt_a label 1 at=foot at=middle\n", "one at= an element",
             None),
        ]
        for data, fault, sample_fault in cases:
            with self.subTest(data=data), tempfile.TemporaryDirectory() as folder:
                path = os.path.join(folder, "demo.layout")
                with open(path, "w", encoding="utf-8") as f:
                    f.write(data)
                run = subprocess.run([sys.executable, "-B", GENERATOR, "--check", path],
                                     capture_output=True, text=True)
                if fault:
                    self.assertNotEqual(run.returncode, 0)
                    self.assertIn(fault, run.stderr)
                    continue
                self.assertEqual(run.returncode, 0, run.stderr)
                run = subprocess.run([sys.executable, "-B", TOOL, os.path.join(folder, "uis"),
                                      path], capture_output=True, text=True)
                if sample_fault:
                    self.assertNotEqual(run.returncode, 0)
                    self.assertIn(sample_fault, run.stderr)
                else:
                    self.assertEqual(run.returncode, 0, run.stderr)


if __name__ == "__main__":
    unittest.main()
