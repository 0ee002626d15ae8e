"""The atlas's checks of what a viewer sees in a row's picture (tools/atlas.py).

The host writes, beside a row's dump, where each visible text and picture is drawn
(uiprobe's dumpTextBoxes), in the order they are drawn: a line "window<TAB>W<TAB>H", per shown
screen "screen<TAB>name<TAB>layout file", then per text "path<TAB>left bottom right top<TAB>
parent box or -<TAB>clip box or -<TAB>size<TAB>line<TAB>line...", per picture "picture<TAB>
path<TAB>left bottom right top<TAB>opacity[<TAB>corners]", boxes in window points with y up,
the clip what the clipping nodes above a text let through, the size the drawn height of the
font, the lines as laid out, the opacity 0 to 255 as drawn, the corners those of a turned
picture. `check_row` reads it with the dump and gives, for the row's own screen, each fault
with its check's key (CHECKS):

- edge: a text whose box passes the window's edge; parent: one that passes its parent's box;
  cut: one that a clipping view (a list's, a rich text's box) cuts;
- broken: a text broken inside a word: a laid-out line ends and the next begins inside a run
  of characters with no blank between them, where neither side is a Chinese (or other wide)
  character that may break anywhere;
- small: a text drawn smaller than MIN_SIZE points;
- overlap: two texts whose shown boxes overlap (more than OVERLAP_SLACK points both ways),
  unless the exceptions (tools/atlas_overlaps.txt) name the row and the two texts; or a text
  of another screen drawn over one of the row's;
- covered: a text that a picture drawn after it covers, any picture of COVER_OPACITY or more
  (turned or not) over more than COVER_SLACK points of its shown box both ways (a dim drawn
  before a popup's texts covers nothing of them), unless the exceptions
  (tools/atlas_covers.txt) name the row, the text (or "*", every text of the row) and the
  picture's widget;
- countdown: a count-down of MAX_COUNTDOWN_DAYS days or more in the dump ("HH:MM:SS" with
  the hours counted on, also right after a reminder marker, "N天", "N小时", "N days",
  "N hours");
- no-text: the screen draws no text of its own;
- placeholders: more than PLACEHOLDER_SHARE of its texts are placeholders: the label's own
  name (its path's last step) or a text holding "defaultName" (a caption in "‹›" marks,
  layout text that the code never sets, is none);
- undimmed: a popup (its layout's kind, layout_kinds) whose box stands over another
  screen's texts with no dim between (a picture over the whole window of DIM_LEAST or more);
- no-backdrop: a full-window screen drawn over another screen's lines without an opaque
  backdrop of its own (its opaque pictures drawn before its first text cover the window).

A fault that tools/atlas_by_design.txt (a screen that shows so by design) or
tools/atlas_unfilled.txt (a row whose fixture or wireframe does not fill it yet) names with
the row, the check and the height is let through (read_allowed). Python's standard library
and the wireframes' own rules (layouts/make_layout_samples.py) only.
"""
import os
import re
import sys

MIN_SIZE = 12.0
# Boxes are measured from the layout; a text that touches its neighbour by a rounding is no
# overlap, nor one that passes an edge by one.
EDGE_SLACK = 1.0
OVERLAP_SLACK = 1.0
MAX_COUNTDOWN_DAYS = 30
# A picture hides what lies below it where it is drawn at least half opaque (the wireframes'
# marks of 0.5, 127, let a text on them show through); a text's box holds its line's
# leading, so a picture that reaches into it by a point or two leaves its letters whole.
COVER_OPACITY = 128
COVER_SLACK = 2.0
# A dim behind a popup: a picture over the whole window at least this opaque.
DIM_LEAST = 128
OPAQUE = 255
# A backdrop covers the window but this share of it.
BACKDROP_SHARE = 0.99
PLACEHOLDER_SHARE = 0.25
HERE = os.path.dirname(os.path.abspath(__file__))
EXCEPTIONS = os.path.join(HERE, "atlas_overlaps.txt")
COVER_EXCEPTIONS = os.path.join(HERE, "atlas_covers.txt")
BY_DESIGN = os.path.join(HERE, "atlas_by_design.txt")
UNFILLED = os.path.join(HERE, "atlas_unfilled.txt")
LAYOUT_DATA = os.path.join(HERE, "..", "layouts")

CHECKS = {
    "edge": "a text passes the window's edge",
    "parent": "a text passes its parent's box",
    "cut": "a text is cut by a clipping view",
    "broken": "a text is broken inside a word",
    "small": "a text is drawn too small",
    "overlap": "two texts overlap",
    "covered": "a text is covered by a picture drawn over it",
    "countdown": "a count-down of %d days or more" % MAX_COUNTDOWN_DAYS,
    "no-text": "the screen draws no text of its own",
    "placeholders": "more than a quarter of the screen's texts are placeholders",
    "undimmed": "a popup stands over an undimmed window",
    "no-backdrop": "a full-window screen has no backdrop of its own",
}

_CLOCK = re.compile(r"(?<![0-9:])(R?)([0-9]+):([0-5][0-9]):([0-5][0-9])(?![0-9:])")
# A reminder marker ("R298") glued to the hours of a clock ("R29876:30:00") leaves the split
# open: the hours are the fewest that a marker of at most this many digits leaves.
_MARKER_DIGITS = 4
_MARKED = re.compile(r"(R[0-9]+):(?=[0-9]+:[0-5][0-9]:[0-5][0-9])")
_SPANS = [
    (re.compile(r"([0-9]+)\s*(?:天|days?\b)"), 86400),
    (re.compile(r"([0-9]+)\s*(?:小时|hours?\b)"), 3600),
]


def unescape(field):
    out, i = [], 0
    while i < len(field):
        c = field[i]
        if c == "\\" and i + 1 < len(field):
            out.append({"t": "\t", "n": "\n", "\\": "\\"}.get(field[i + 1], field[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def _numbers(field):
    return tuple(float(v) for v in field.split())


def parse_boxes(text):
    """((width, height) or None, [entry], [picture], {screen: layout file}); an entry is a dict
    path, box, parent, clip, size, lines, order; a picture a dict path, box, opacity, corners
    (four (x, y) of a turned picture, else None), order; order counts the lines as drawn."""
    window, entries, pictures, screens = None, [], [], {}
    for order, line in enumerate(text.split("\n")):
        if not line:
            continue
        fields = line.split("\t")
        if fields[0] == "window" and len(fields) == 3:
            window = (float(fields[1]), float(fields[2]))
            continue
        if fields[0] == "screen" and len(fields) == 3:
            screens[fields[1]] = fields[2]
            continue
        if fields[0] == "picture" and len(fields) in (4, 5):
            corners = None
            if len(fields) == 5:
                v = _numbers(fields[4])
                corners = [(v[i], v[i + 1]) for i in range(0, 8, 2)]
            pictures.append({"path": fields[1], "box": _numbers(fields[2]),
                             "opacity": int(fields[3]), "corners": corners, "order": order})
            continue
        if len(fields) < 6:
            continue
        entries.append({"path": fields[0], "box": _numbers(fields[1]),
                        "parent": _numbers(fields[2]) if fields[2] != "-" else None,
                        "clip": _numbers(fields[3]) if fields[3] != "-" else None,
                        "size": float(fields[4]), "lines": [unescape(f) for f in fields[5:]],
                        "order": order})
    return window, entries, pictures, screens


def parse_dump(text):
    """path -> text of a dump (its line breaks back as line feeds)."""
    texts = {}
    for line in text.split("\n"):
        if "\t" in line:
            path, value = line.split("\t", 1)
            texts[path] = value.replace("\\n", "\n")
    return texts


def read_exceptions(path=EXCEPTIONS):
    """{(row, path a, path b)} from lines "row<TAB>path<TAB>path<TAB>why" (a line without
    its why is no exception); for COVER_EXCEPTIONS path a is the text's, b the picture's."""
    allowed = set()
    for fields in _lines(path):
        if len(fields) >= 4 and fields[3].strip():
            allowed.add((fields[0], fields[1], fields[2]))
    return allowed


def read_allowed(path):
    """{(row, check, size)} from lines "row<TAB>check<TAB>sizes<TAB>why": sizes "*" (every
    height) or heights joined by commas ("640x960,640x1136"); a line without its why, or
    with a check that CHECKS does not know, is an error."""
    allowed = set()
    for number, fields in enumerate(_lines(path), 1):
        if len(fields) < 4 or not fields[3].strip() or fields[1] not in CHECKS:
            raise ValueError("%s: line %d: row, check (%s), sizes and why, tab-separated: %r"
                             % (path, number, ", ".join(CHECKS), "\t".join(fields)))
        for size in fields[2].split(","):
            allowed.add((fields[0], fields[1], size.strip()))
    return allowed


def _lines(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f
                if line.strip() and not line.startswith("#")]


def layout_kinds():
    """{layout class: "full" or "popup"} for the top layouts that the wireframes draw as a
    full-window screen (its background over the window) or a popup (its box over a dim, or
    its box's picture dimming the window around it, or over the window but a margin), as
    layouts/make_layout_samples.py places them."""
    sys.path.insert(0, LAYOUT_DATA)
    try:
        import gen_layouts
        import make_layout_samples as samples
    finally:
        sys.path.remove(LAYOUT_DATA)
    data = sorted(os.path.join(LAYOUT_DATA, "data", f)
                  for f in os.listdir(os.path.join(LAYOUT_DATA, "data")) if f.endswith(".layout"))
    layouts, _ = gen_layouts.load(data)
    pieces = samples.Pieces(layouts)
    kinds = {}
    for layout in layouts:
        if layout.files != "pair" or layout.name in gen_layouts.COMMON_CLASSES:
            continue
        placed, _ = samples.plan_top(layout, samples.WIDTH, 960, pieces)
        roles = {place[4] for place in placed.values()}
        if roles & {"box", "dimbox", "sized"}:
            kinds[layout.name] = "popup"
        elif "background" in roles:
            kinds[layout.name] = "full"
    return kinds


def load():
    """What check_row takes after the row's texts, read once for an atlas: the overlaps and
    covers let through, the faults allowed, the layouts' kinds."""
    return (read_exceptions(), read_exceptions(COVER_EXCEPTIONS),
            read_allowed(BY_DESIGN) | read_allowed(UNFILLED), layout_kinds())


def layout_class(file_name):
    """"UI_gang_work" of "UI_gang_work_640x960.xml"."""
    return re.sub(r"(_[0-9]+x[0-9]+)?\.xml$", "", file_name)


def _breakable(c):
    return c.isspace() or ord(c) >= 0x2E80


def broken_word(text, lines):
    """The first "left/right" pair of a break inside a word, or None. `text` is the label's
    text, `lines` its lines as laid out (wrapping drops the blanks at a break)."""
    paragraphs = text.split("\n")
    at = 0
    for paragraph in paragraphs:
        pos = 0
        while True:
            if at >= len(lines):
                return None
            line = lines[at]
            while pos < len(paragraph) and paragraph[pos].isspace() and \
                    not paragraph[pos:].startswith(line):
                pos += 1
            if not paragraph.startswith(line, pos):
                return None  # not the text laid out (a masked field): nothing to say
            at += 1
            end = pos + len(line)
            rest = paragraph[end:]
            if not rest.strip():
                break
            if line and not _breakable(paragraph[end - 1]) and not _breakable(paragraph[end]):
                following = rest.lstrip().split(" ")[0] if rest else ""
                return "%s/%s" % (line.split(" ")[-1], following)
            pos = end
    return None


def _inside(box, outer, slack=EDGE_SLACK):
    return (box[0] >= outer[0] - slack and box[1] >= outer[1] - slack and
            box[2] <= outer[2] + slack and box[3] <= outer[3] + slack)


def _meet(a, b):
    """The box where `a` and `b` meet, or None."""
    box = (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))
    return box if box[2] > box[0] and box[3] > box[1] else None


def _shown(entry):
    """The part of a text's box that its clip lets show."""
    return _meet(entry["box"], entry["clip"]) if entry["clip"] else entry["box"]


def _overlap(a, b, slack=OVERLAP_SLACK):
    return (a is not None and b is not None and
            min(a[2], b[2]) - max(a[0], b[0]) > slack and
            min(a[3], b[3]) - max(a[1], b[1]) > slack)


def _polygon_in_box(points, box):
    """The polygon `points` cut to the box (Sutherland and Hodgman's clipping)."""
    edges = [(0, box[0], 1), (1, box[1], 1), (0, box[2], -1), (1, box[3], -1)]
    for axis, bound, sign in edges:
        kept = []
        for i, p in enumerate(points):
            q = points[i - 1]
            p_in, q_in = (p[axis] - bound) * sign >= 0, (q[axis] - bound) * sign >= 0
            if p_in != q_in:
                t = (bound - q[axis]) / (p[axis] - q[axis])
                kept.append((q[0] + t * (p[0] - q[0]), q[1] + t * (p[1] - q[1])))
            if p_in:
                kept.append(p)
        points = kept
        if not points:
            return []
    return points


def _area(points):
    return abs(sum(points[i - 1][0] * p[1] - p[0] * points[i - 1][1]
                   for i, p in enumerate(points))) / 2


def _covers(picture, box):
    """Whether `picture` lies over more than COVER_SLACK points of `box` both ways."""
    inner = (box[0] + COVER_SLACK, box[1] + COVER_SLACK, box[2] - COVER_SLACK,
             box[3] - COVER_SLACK)
    if inner[2] <= inner[0] or inner[3] <= inner[1]:
        return False
    if picture["corners"] is None:
        return _meet(picture["box"], inner) is not None
    return _area(_polygon_in_box(picture["corners"], inner)) > 0.01


def covering_picture(entry, pictures, allowed=()):
    """The path of the first picture drawn after the text `entry` that covers its shown box
    (those `allowed` names aside), or None."""
    box = _shown(entry)
    if box is None:
        return None
    for picture in pictures:
        if picture["order"] > entry["order"] and picture["opacity"] >= COVER_OPACITY and \
                picture["path"] not in allowed and _covers(picture, box):
            return picture["path"]
    return None


def _union_area(box, covers):
    """The area of `box` that the union of the boxes `covers` hides."""
    clipped = [m for m in (_meet(box, c) for c in covers) if m]
    xs = sorted({v for c in clipped for v in (c[0], c[2])})
    area = 0.0
    for x0, x1 in zip(xs, xs[1:]):
        spans = sorted((c[1], c[3]) for c in clipped if c[0] <= x0 and c[2] >= x1)
        height, reach = 0.0, None
        for bottom, top in spans:
            if reach is None or bottom > reach:
                height += top - bottom
                reach = top
            elif top > reach:
                height += top - reach
                reach = top
        area += height * (x1 - x0)
    return area


def placeholder(entry, text):
    """Whether the text shown is a placeholder: its label's own name or "defaultName", but
    for a caption in "‹›" marks (layout text, also where its label's name holds
    "defaultName")."""
    name = re.sub(r"\[[0-9]+\]$", "", entry["path"].rsplit("/", 1)[-1])
    shown = text.strip()
    if shown.startswith("‹") and shown.endswith("›"):
        return False
    return shown == name or "defaultName" in text


def countdown_faults(texts):
    """Reasons for the count-downs of MAX_COUNTDOWN_DAYS days or more among `texts`
    (path -> text)."""
    limit = MAX_COUNTDOWN_DAYS * 86400
    reasons = []
    for path, text in texts.items():
        seconds = []
        # A marker that ends with its separator ("R298:") is no part of the clock after it.
        for marker, hours, minutes, secs in _CLOCK.findall(_MARKED.sub(r"\1 ", text)):
            if marker:
                splits = [hours[i:] for i in range(1, min(_MARKER_DIGITS, len(hours) - 1) + 1)]
                hours = min(splits, key=int) if splits else hours
            seconds.append(int(hours) * 3600 + int(minutes) * 60 + int(secs))
        for pattern, unit in _SPANS:
            seconds += [int(n) * unit for n in pattern.findall(text)]
        if any(s >= limit for s in seconds):
            reasons.append("a count-down of %d days or more: %s %r" % (MAX_COUNTDOWN_DAYS,
                                                                       path, text))
    return reasons


def _owner(path):
    return path.split("/", 1)[0]


def backdrop_faults(name, window, entries, pictures, kind):
    """The undimmed and no-backdrop faults of the screen `name` of layout kind `kind`."""
    own_pictures = [p for p in pictures if _owner(p["path"]) == name]
    own_texts = [e for e in entries if _owner(e["path"]) == name]
    if not window or kind not in ("popup", "full") or not own_pictures + own_texts:
        return []
    whole = (0, 0, window[0], window[1])
    first = min(x["order"] for x in own_pictures + own_texts)
    below = [x for x in entries + pictures if _owner(x["path"]) != name and x["order"] < first]
    if kind == "popup":
        # Its box: its first picture that does not cover the window (a dim of its own does).
        boxes = [p for p in own_pictures if not _inside(whole, p["box"])]
        start = boxes[0]["order"] if boxes else first
        texts_below = [e["order"] for e in entries
                       if _owner(e["path"]) != name and e["order"] < start]
        if not texts_below:
            return []
        dims = [p for p in pictures if max(texts_below) < p["order"] < start and
                p["opacity"] >= DIM_LEAST and _inside(whole, p["box"])]
        if dims:
            return []
        return [("undimmed", "a popup stands over an undimmed window: %s's box over %d texts "
                 "of the screens below" % (name, len(texts_below)))]
    if not below:
        return []
    start = min([e["order"] for e in own_texts] or [first + 10 ** 9])
    backs = [p["box"] for p in own_pictures if p["order"] < start and p["opacity"] >= OPAQUE]
    area = window[0] * window[1]
    if _union_area(whole, backs) >= BACKDROP_SHARE * area:
        return []
    return [("no-backdrop", "a full-window screen has no backdrop of its own: %s's opaque "
             "pictures drawn before its texts cover %d %% of the window over %d lines of the "
             "screens below" % (name, 100 * _union_area(whole, backs) / area, len(below)))]


def check_row(name, boxes_text, dump_text, exceptions=frozenset(), covers=frozenset(),
              allowed=frozenset(), kinds=None, excepted=None):
    """(reasons, readable, total) for the texts of the screen `name`; `exceptions` are the
    overlaps let through, `covers` the covered texts (read_exceptions), `allowed` the faults
    let through by row, check and height (read_allowed), `kinds` the layouts' kinds
    (layout_kinds). A fault let through goes to `excepted` (a list) where one is given; its
    text counts as unreadable all the same."""
    window, entries, pictures, screens = parse_boxes(boxes_text)
    texts = parse_dump(dump_text)
    size = "%dx%d" % window if window else "-"
    own = [e for e in entries if e["path"].startswith(name + "/")]
    reasons = []
    faulty = set()

    def fault(check, reason, *paths):
        faulty.update(paths)
        if (name, check, size) in allowed or (name, check, "*") in allowed:
            if excepted is not None:
                excepted.append(reason)
        else:
            reasons.append(reason)

    for entry in own:
        path, box = entry["path"], entry["box"]
        shown = " ".join(entry["lines"])
        if window and not _inside(box, (0, 0, window[0], window[1])):
            fault("edge", "a text passes the window's edge: %s %r at %s" % (
                path, shown, " ".join("%g" % v for v in box)), path)
        elif entry["parent"] and not _inside(box, entry["parent"]):
            fault("parent", "a text passes its parent's box: %s %r" % (path, shown), path)
        if entry["clip"] and not _inside(box, entry["clip"]):
            fault("cut", "a text is cut by a clipping view: %s %r at %s, the view %s" % (
                path, shown, " ".join("%g" % v for v in box),
                " ".join("%g" % v for v in entry["clip"])), path)
        broken = broken_word(texts.get(path, shown), entry["lines"])
        if broken:
            fault("broken", "a text is broken inside a word: %s %r" % (path, broken), path)
        if entry["size"] < MIN_SIZE:
            fault("small", "a text is drawn %.1f points high (under %g): %s %r" % (
                entry["size"], MIN_SIZE, path, shown), path)
        let = {c for r, t, c in covers if r == name and t in (path, "*")}
        cover = covering_picture(entry, pictures, let)
        if cover:
            fault("covered", "a text is covered by a picture drawn over it: %s %s under %s" % (
                path, shown, cover), path)
    for i, a in enumerate(own):
        for b in own[i + 1:]:
            let = ((name, a["path"], b["path"]) in exceptions or
                   (name, b["path"], a["path"]) in exceptions)
            if _overlap(_shown(a), _shown(b)) and not let:
                fault("overlap", "two texts overlap: %s %r and %s %r" % (
                    a["path"], " ".join(a["lines"]), b["path"], " ".join(b["lines"])),
                    a["path"], b["path"])
        for other in entries:
            if other["order"] > a["order"] and _owner(other["path"]) != name and \
                    _overlap(_shown(a), _shown(other)):
                fault("overlap", "two texts overlap: %s %r under %s %r" % (
                    a["path"], " ".join(a["lines"]), other["path"], " ".join(other["lines"])),
                    a["path"])
    for reason in countdown_faults({p: t for p, t in texts.items()
                                    if p.startswith(name + "/")}):
        fault("countdown", reason)
    if not own:
        fault("no-text", "the screen draws no text of its own")
    else:
        held = [e["path"] for e in own if placeholder(e, texts.get(e["path"],
                                                                   " ".join(e["lines"])))]
        if len(held) > PLACEHOLDER_SHARE * len(own):
            fault("placeholders", "%d of the screen's %d texts are placeholders (the label's "
                  "own name or \"defaultName\"): %s" % (len(held), len(own),
                                                       ", ".join(held[:4])), *held)
    kind = (kinds or {}).get(layout_class(screens.get(name, "-")))
    for check, reason in backdrop_faults(name, window, entries, pictures, kind):
        fault(check, reason)
    readable = sum(1 for e in own if e["path"] not in faulty)
    return reasons, readable, len(own)
