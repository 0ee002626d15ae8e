"""The atlas's checks of what a viewer reads in a row's picture (tools/atlas.py).

The host writes, beside a row's dump, where each visible text and picture is drawn
(uiprobe's dumpTextBoxes), in the order they are drawn: a line "window<TAB>W<TAB>H", then per
text "path<TAB>left bottom right top<TAB>parent box or -<TAB>size<TAB>line<TAB>line...", per
picture "picture<TAB>path<TAB>left bottom right top<TAB>opacity", boxes in window points with
y up, the size the drawn height of the font, the lines as laid out, the opacity 0 to 255 as
drawn. `check_row` reads it with the dump and gives, for the texts of the row's own screen:

- a text whose box passes the window's edge or its parent's box;
- a text broken inside a word: a laid-out line ends and the next begins inside a run of
  characters with no blank between them, where neither side is a Chinese (or other wide)
  character that may break anywhere;
- a text drawn smaller than MIN_SIZE points;
- two texts whose boxes overlap (more than OVERLAP_SLACK points both ways), unless the
  exceptions (tools/atlas_overlaps.txt) name the row and the two texts;
- a text covered by a picture drawn after it: the opaque (opacity 255) pictures of one
  widget drawn later cover more than COVERED_SHARE of the text's box (a dim of opacity about
  150 behind a popup covers nothing), unless the exceptions (tools/atlas_covers.txt) name the
  row, the text (or "*", every text of the row) and the picture's widget;
- a count-down of MAX_COUNTDOWN_DAYS days or more in the dump ("HH:MM:SS" with the hours
  counted on, also right after a reminder marker, "N天", "N小时", "N days", "N hours").

Python's standard library only.
"""
import os
import re

MIN_SIZE = 12.0
# Boxes are measured from the layout; a text that touches its neighbour by a rounding is no
# overlap, nor one that passes an edge by one.
EDGE_SLACK = 1.0
OVERLAP_SLACK = 1.0
MAX_COUNTDOWN_DAYS = 30
# A picture hides what lies below it only where it is drawn fully opaque.
OPAQUE = 255
COVERED_SHARE = 0.5
EXCEPTIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atlas_overlaps.txt")
COVER_EXCEPTIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atlas_covers.txt")

_CLOCK = re.compile(r"(?<![0-9:])(R?)([0-9]+):([0-5][0-9]):([0-5][0-9])(?![0-9:])")
# A reminder marker ("R298") glued to the hours of a clock ("R29876:30:00") leaves the split
# open: the hours are the fewest that a marker of at most this many digits leaves.
_MARKER_DIGITS = 4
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


def parse_boxes(text):
    """((width, height) or None, [entry], [picture]); an entry is a dict path, box, parent,
    size, lines, order; a picture a dict path, box, opacity, order, where order counts the
    lines as drawn."""
    window, entries, pictures = None, [], []
    for order, line in enumerate(text.split("\n")):
        if not line:
            continue
        fields = line.split("\t")
        if fields[0] == "window" and len(fields) == 3:
            window = (float(fields[1]), float(fields[2]))
            continue
        if fields[0] == "picture" and len(fields) == 4:
            pictures.append({"path": fields[1], "box": tuple(float(v) for v in fields[2].split()),
                             "opacity": int(fields[3]), "order": order})
            continue
        if len(fields) < 5:
            continue
        box = tuple(float(v) for v in fields[1].split())
        parent = tuple(float(v) for v in fields[2].split()) if fields[2] != "-" else None
        entries.append({"path": fields[0], "box": box, "parent": parent,
                        "size": float(fields[3]), "lines": [unescape(f) for f in fields[4:]],
                        "order": order})
    return window, entries, pictures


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
    if not os.path.exists(path):
        return allowed
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 4 and fields[3].strip():
                allowed.add((fields[0], fields[1], fields[2]))
    return allowed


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


def _overlap(a, b):
    return (min(a[2], b[2]) - max(a[0], b[0]) > OVERLAP_SLACK and
            min(a[3], b[3]) - max(a[1], b[1]) > OVERLAP_SLACK)


def _covered_area(box, covers):
    """The area of `box` that the union of the boxes `covers` hides."""
    clipped = []
    for c in covers:
        left, bottom = max(box[0], c[0]), max(box[1], c[1])
        right, top = min(box[2], c[2]), min(box[3], c[3])
        if right > left and top > bottom:
            clipped.append((left, bottom, right, top))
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


def covering_picture(entry, pictures, allowed=()):
    """The path of the first widget whose opaque pictures drawn after the text `entry` cover
    more than COVERED_SHARE of its box (those `allowed` names aside), or None."""
    box = entry["box"]
    area = (box[2] - box[0]) * (box[3] - box[1])
    if area <= 0:
        return None
    later = {}
    for picture in pictures:
        if picture["order"] > entry["order"] and picture["opacity"] >= OPAQUE and \
                picture["path"] not in allowed:
            later.setdefault(picture["path"], []).append(picture["box"])
    for path, boxes in later.items():
        if _covered_area(box, boxes) > COVERED_SHARE * area:
            return path
    return None


def countdown_faults(texts):
    """Reasons for the count-downs of MAX_COUNTDOWN_DAYS days or more among `texts`
    (path -> text)."""
    limit = MAX_COUNTDOWN_DAYS * 86400
    reasons = []
    for path, text in texts.items():
        seconds = []
        for marker, hours, minutes, secs in _CLOCK.findall(text):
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


def check_row(name, boxes_text, dump_text, exceptions=frozenset(), covers=frozenset()):
    """(reasons, readable, total) for the texts of the screen `name`; `exceptions` are the
    overlaps let through, `covers` the covered texts (read_exceptions)."""
    window, entries, pictures = parse_boxes(boxes_text)
    texts = parse_dump(dump_text)
    own = [e for e in entries if e["path"].startswith(name + "/")]
    reasons = []
    faulty = set()

    def fault(entry, reason):
        faulty.add(entry["path"])
        reasons.append(reason)

    for entry in own:
        path, box = entry["path"], entry["box"]
        shown = " ".join(entry["lines"])
        if window and not _inside(box, (0, 0, window[0], window[1])):
            fault(entry, "a text passes the window's edge: %s %r at %s" % (
                path, shown, " ".join("%g" % v for v in box)))
        elif entry["parent"] and not _inside(box, entry["parent"]):
            fault(entry, "a text passes its parent's box: %s %r" % (path, shown))
        broken = broken_word(texts.get(path, shown), entry["lines"])
        if broken:
            fault(entry, "a text is broken inside a word: %s %r" % (path, broken))
        if entry["size"] < MIN_SIZE:
            fault(entry, "a text is drawn %.1f points high (under %g): %s %r" % (
                entry["size"], MIN_SIZE, path, shown))
        allowed = {c for r, t, c in covers if r == name and t in (path, "*")}
        cover = covering_picture(entry, pictures, allowed)
        if cover:
            fault(entry, "a text is covered by a picture drawn over it: %s %s under %s" % (
                path, shown, cover))
    for i, a in enumerate(own):
        for b in own[i + 1:]:
            allowed = ((name, a["path"], b["path"]) in exceptions or
                       (name, b["path"], a["path"]) in exceptions)
            if _overlap(a["box"], b["box"]) and not allowed:
                faulty.update((a["path"], b["path"]))
                reasons.append("two texts overlap: %s %r and %s %r" % (
                    a["path"], " ".join(a["lines"]), b["path"], " ".join(b["lines"])))
    reasons += countdown_faults({p: t for p, t in texts.items() if p.startswith(name + "/")})
    readable = sum(1 for e in own if e["path"] not in faulty)
    return reasons, readable, len(own)
