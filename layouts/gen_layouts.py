#!/usr/bin/env python3
"""Writes the layout classes from the layout data files (layouts/data/*.layout).

    gen_layouts.py <output folder> <data file>...          write every file
    gen_layouts.py --list <data file>...                    print the files it would write
    gen_layouts.py --check <data file>...                   only check the data files

Writes, below the output folder:
    layouts/UI_<name>.h        one per top class: the top class and its container classes
    layouts/commonpieces.h     the CommonPiece enumeration of the common layout's pieces
    <data file stem>.cpp       the operations of every class of that data file
    catalog/<data file stem>.cpp  the walks over every getter of that data file's classes
    layouts_catalog.cpp        the table of every class that the tests walk (layouts_catalog),
                               gathered from the catalog/ units
Each file opens with a line naming the data file(s) it came from. Any fault in a data file
stops the build with "<file>:<line>: <layout>: <what is wrong>".

The data format (one data file holds one or more layouts):

    # a comment; blank lines are ignored
    layout UI_3to1 pair
    mc_3to1_back container UI_3to1_mc_3to1_back 2
      mc_3to1_back_defaultName_0 image 1
    mc_whole container UI_3to1_mc_whole 10
      mc_ok container UI_3to1_mc_ok 4
        mc_ok_defaultName_0 button 3
      ...

Header line: `layout <class> <files> [options]`
    <files>      `pair`   two files, <class>_640x960.xml and <class>_640x1136.xml, chosen by the
                          window height (exactly 960.0 takes the first);
                 `single` one file, <class>.xml, at every height.
                 The file names begin with the class name.
    copies       the class offers a copy `create<name>` of every top-level container or
                 shared piece, in build order, whatever its name (`createmc_ok`, `createitem`,
                 `createhero_info_0`); widgets have none.
    keys=full    (default) the sets run exactly 1..n over the whole tree in post-order;
    keys=monotonic  the tree is listed only in part: the sets only rise in post-order.
    same=<class> the same tree as an earlier layout (element for element, kind for kind,
                 set for set); no element lines follow; container classes are named after
                 this class.
    include=<header>  a hand-written header that declares the `custom` container classes.
    size=<w>x<h> (single layouts) the size the screens' code gives the layout where it lays
                 copies of it out (a list's cell, a grid's card), or, wider than the window,
                 the size of a map that the screens' code scrolls sideways in its frame's touch
                 area (the guild's grounds); (pair layouts) the size of the map, wider than the
                 window, that the screens' code scrolls the layout's elements over (the world
                 map): the placeholder layout files (layouts/make_layout_samples.py) take it;
                 the classes do not change.
    scale960=<r> (pair layouts of size=) the scale the screens' code draws the map at in the
                 640 x 960 window (it is drawn unscaled in the 640 x 1136 one): the
                 placeholder layout files lay its columns a drawn window's width at a time;
                 the classes do not change.
    kind=<kind>  (pair layouts) what the screen is where its first elements do not say it:
                 `full` (a full-window screen, with a back of its own), `popup` (a box over
                 the screens below it), `bar` (a bar or overlay that lets the screens below
                 show through), `top` (a bar at the window's top): the placeholder layout
                 files take it; the classes do not change.

Element line, indented two spaces per level under its container (top-level elements start in
column 0), in build (file) order:
    <name> <kind> <set>                    a widget; kinds: image, label, image_label, button,
                                           loader, colour_block, control_button, text_input
    <name> container <class> <set>         a container with its generated class; its
                                           elements follow, indented one level deeper
    <name> container <class> <set> like=<sibling> [sets=<a>-<b>]
                                           a container holding the same elements as an
                                           earlier sibling container (names and kinds, in the
                                           same order), their sets shifted to end just below
                                           <set>; sets=a-b, when given, is checked against
                                           that range. No element lines follow.
    <name> custom <class> <set>            a container whose class is hand-written (declared
                                           in the include= header); its elements may follow,
                                           for the checks and the sample files only
    <name> shared <piece> <set>            a copy of the common layout's piece of that name
Trailing options of an element line:
    getter=<name>   the getter's name where it breaks the rule ("get" + the name with its
                    first letter upper-cased)
    at=middle       a mark whose place the screens' code centres other elements on, or with
                    size= a card that the code centres on such a mark: the placeholder
                    layout files (layouts/make_layout_samples.py) put it at its container's
                    middle (a card centred there, that size), no row of its own; the classes
                    do not change
    at=area         (containers) the content that the screens' code moves into the scroll
                    view of a touch or list area of its container (the nearest before it,
                    else the first after it): the placeholder layout files give it that
                    area's place and size, no row of its own; the classes do not change
    at=foot         an element the screens' code expects at its container's foot, below what
                    it lays over the layout at a fixed place (a view it sets at a fixed height
                    whatever the layout's places): the wireframes lay its row below all the
                    others; the classes do not change
    size=<w>x<h>    (containers, pictures) the size the screens' code expects of it (a card
                    it centres and grows, a back picture whose width it centres other elements
                    on): the placeholder layout files take it; the classes do not change
    shade=light     (pictures) a back the screen's code writes dark texts on: the
                    placeholder layout files draw it light; the classes do not change
    lines=<n>       (labels, text inputs; 2 to 9) a text box whose text the screen's code
                    breaks into up to n lines: the wireframes give its box n text rows; the
                    classes do not change

Rules the generator checks: known kinds; names are identifiers and unique within their
container (so no two getters of a class share a name); an unnamed element
"<x>_defaultName_<n>" has n equal to its 0-based position in its container and x equal to
the container's name (the lower-cased class name at the top level) or a design instance name
"instance<digits>"; a container's class name is the top class, "_" and the element name, with
"_2", "_3", ... for the later containers of the same name in build order (a class name written
as "=<class>" is taken as it stands); shared pieces name a piece of the common layout; the
sets follow the keys= rule; classes are not defined twice.
"""
import os
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cmake"))
from gen_common import DataError, where, write  # noqa: E402

WIDGETS = {
    # kind: (member type, factory)
    "image": ("nak2000::NAK_Image", "createImage"),
    "label": ("nak2000::NAK_Label", "createUILabel"),
    "image_label": ("nak2000::NAK_ImageLabel", "createImageLabel"),
    "button": ("nak2000::NAK_Button", "createButton"),
    "loader": ("nak2000::NAK_UILoader", "createUILoader"),
    "colour_block": ("nak2000::NAK_ColorImage", "createColorImage"),
    "control_button": ("nak2000::NAK_ControlButton", "createControlButton"),
    "text_input": ("nak2000::NAK_TextInput", "createUITextInput"),
}
CONTAINERS = ("container", "custom")
LAYOUT_KINDS = ("full", "popup", "bar", "top")
COMMON_CLASSES = ("UI_commonUI_960", "UI_commonUI_1136")
IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*$")
DEFAULT_NAME = re.compile(r"(.*)_defaultName_(\d+)$")


class Element:
    def __init__(self, name, kind, ref, key, line, depth):
        self.name = name
        self.kind = kind
        self.ref = ref  # class name (containers) or piece name (shared); None for widgets
        self.exact_class = False
        self.key = key
        self.line = line
        self.depth = depth
        self.children = []
        self.like = None
        self.like_sets = None
        self.getter = None
        self.at_middle = False
        self.at_area = False
        self.at_foot = False
        self.size = None
        self.light = False
        self.lines = 1
        self.cls = None  # the container's class name after the checks

    def is_container(self):
        return self.kind in CONTAINERS

    def getter_name(self):
        return self.getter or "get" + self.name[0].upper() + self.name[1:]

    def clone(self, shift, depth):
        copy = Element(self.name, self.kind, None if self.is_container() else self.ref,
                       self.key + shift, self.line, depth)
        copy.getter = self.getter
        copy.at_middle = self.at_middle
        copy.at_area = self.at_area
        copy.at_foot = self.at_foot
        copy.size = self.size
        copy.light = self.light
        copy.children = [child.clone(shift, depth + 1) for child in self.children]
        return copy


class Layout:
    def __init__(self, name, files, path, line):
        self.name = name
        self.files = files
        self.path = path
        self.line = line
        self.copies = False
        self.keys = "full"
        self.same = None
        self.include = None
        self.size = None
        self.kind = None
        self.scale960 = 1.0
        self.elements = []

    def fail(self, line, message):
        raise DataError(f"{self.path}:{line}: {self.name}: {message}")


def fail_at(path, line, message):
    raise DataError(where(path, line, message))


def read_data(path):
    layouts = []
    current = None
    stack = []  # open containers: (depth, element)
    with open(path, encoding="utf-8") as source:
        for number, raw in enumerate(source, 1):
            text = raw.rstrip("\n").rstrip()
            if "\t" in text:
                fail_at(path, number, "tabs are not allowed; indent with two spaces")
            stripped = text.lstrip(" ")
            if not stripped or stripped.startswith("#"):
                continue
            if "#" in stripped:
                stripped = stripped[:stripped.index("#")].rstrip()
            indent = len(text) - len(text.lstrip(" "))
            words = stripped.split()
            if words[0] == "layout":
                if indent:
                    fail_at(path, number, "a layout line starts in column 0")
                if len(words) < 3:
                    fail_at(path, number, "layout needs a class name and pair or single")
                name, files = words[1], words[2]
                if not name.startswith("UI_") or not IDENT.match(name) or len(name) < 4:
                    fail_at(path, number, f"layout class {name!r} must be UI_ plus a name")
                if files not in ("pair", "single"):
                    fail_at(path, number, f"files must be pair or single, not {files!r}")
                current = Layout(name, files, path, number)
                for option in words[3:]:
                    if option == "copies":
                        current.copies = True
                    elif option in ("keys=full", "keys=monotonic"):
                        current.keys = option[5:]
                    elif option.startswith("same="):
                        current.same = option[5:]
                    elif option.startswith("include="):
                        current.include = option[8:]
                    elif option.startswith("size="):
                        size = re.fullmatch(r"([1-9][0-9]*)x([1-9][0-9]*)", option[5:])
                        if not size:
                            current.fail(number, f"size must be <width>x<height>, not "
                                                 f"{option[5:]!r}")
                        current.size = (int(size.group(1)), int(size.group(2)))
                    elif option.startswith("kind="):
                        if option[5:] not in LAYOUT_KINDS or files != "pair":
                            current.fail(number, f"kind= is one of {', '.join(LAYOUT_KINDS)}, "
                                                 f"for a pair layout, not {option!r}")
                        current.kind = option[5:]
                    elif option.startswith("scale960="):
                        if not re.fullmatch(r"0\.[0-9]*[1-9]|1", option[9:]):
                            current.fail(number, f"scale960= is a scale above 0 up to 1, not "
                                                 f"{option[9:]!r}")
                        current.scale960 = float(option[9:])
                    else:
                        current.fail(number, f"unknown layout option {option!r}")
                if current.scale960 != 1.0 and (files != "pair" or not current.size):
                    current.fail(number, "scale960= is for a pair layout of size=")
                layouts.append(current)
                stack = []
                continue
            if current is None:
                fail_at(path, number, "element line before the first layout line")
            if current.same:
                current.fail(number, "a same= layout lists no elements")
            if indent % 2:
                current.fail(number, "indent by two spaces per level")
            depth = indent // 2
            element = parse_element(current, words, number, depth)
            while stack and stack[-1].depth >= depth:
                stack.pop()
            if depth == 0:
                current.elements.append(element)
            else:
                if not stack or stack[-1].depth != depth - 1:
                    current.fail(number, "indented deeper than one level below a container")
                parent = stack[-1]
                if not parent.is_container():
                    current.fail(number, f"{parent.name} is a {parent.kind}, not a container")
                if parent.like:
                    current.fail(number, f"{parent.name} takes its elements from "
                                         f"{parent.like}; it lists none")
                parent.children.append(element)
            stack.append(element)
    return layouts


def parse_element(layout, words, number, depth):
    options = [w for w in words if "=" in w]
    fields = [w for w in words if "=" not in w]
    if len(fields) < 3:
        layout.fail(number, "an element line is: name kind [class or piece] set")
    name, kind = fields[0], fields[1]
    if kind in WIDGETS:
        want = 3
    elif kind in CONTAINERS or kind == "shared":
        want = 4
    else:
        layout.fail(number, f"unknown kind {kind!r} of {name}")
    if len(fields) != want:
        layout.fail(number, f"{name}: a {kind} line has {want} fields, not {len(fields)}")
    if not IDENT.match(name):
        layout.fail(number, f"element name {name!r} is not an identifier")
    if not re.fullmatch(r"[1-9][0-9]*", fields[-1]):
        layout.fail(number, f"{name}: set {fields[-1]!r} is not a positive number")
    element = Element(name, kind, fields[2] if want == 4 else None, int(fields[-1]), number,
                      depth)
    if element.is_container() and element.ref.startswith("="):
        element.ref = element.ref[1:]
        element.exact_class = True
    if element.ref is not None and not IDENT.match(element.ref):
        layout.fail(number, f"{name}: {element.ref!r} is not an identifier")
    for option in options:
        key, value = option.split("=", 1)
        if key == "getter" and IDENT.match(value) and value.startswith("get"):
            element.getter = value
        elif key == "like" and kind == "container" and IDENT.match(value):
            element.like = value
        elif key == "sets" and kind == "container" and re.fullmatch(r"\d+-\d+", value):
            element.like_sets = tuple(int(v) for v in value.split("-"))
        elif key == "at" and value == "middle":
            element.at_middle = True
        elif key == "at" and value == "area" and kind == "container":
            element.at_area = True
        elif key == "at" and value == "foot":
            element.at_foot = True
        elif key == "size" and kind in ("container", "image") and re.fullmatch(
                r"[1-9][0-9]*x[1-9][0-9]*", value):
            element.size = tuple(int(v) for v in value.split("x"))
        elif key == "shade" and value == "light" and kind == "image":
            element.light = True
        elif key == "lines" and kind in ("label", "text_input") and re.fullmatch(
                r"[2-9]", value):
            element.lines = int(value)
        else:
            layout.fail(number, f"{name}: unknown or misplaced option {option!r}")
    if element.at_middle + element.at_area + element.at_foot > 1:
        layout.fail(number, f"{name}: one at= an element")
    if element.like_sets and not element.like:
        layout.fail(number, f"{name}: sets= goes with like=")
    return element


def expand_like(layout, elements, depth=0):
    """Fills the containers given with like= from their earlier sibling."""
    seen = {}
    for element in elements:
        if element.like:
            model = seen.get(element.like)
            if model is None:
                layout.fail(element.line, f"{element.name}: like={element.like} names no "
                                          f"earlier container of the same container")
            if not model.children:
                layout.fail(element.line, f"{element.name}: {model.name} holds nothing")
            shift = element.key - model.key
            element.children = [child.clone(shift, depth + 1) for child in model.children]
            first = min(e.key for e in walk_post(element.children))
            last = max(e.key for e in walk_post(element.children))
            if element.like_sets and element.like_sets != (first, last):
                layout.fail(element.line, f"{element.name}: like={element.like} gives sets "
                                          f"{first}-{last}, not {element.like_sets[0]}-"
                                          f"{element.like_sets[1]}")
        elif element.is_container():
            expand_like(layout, element.children, depth + 1)
        if element.is_container():
            seen[element.name] = element


def walk_post(elements):
    for element in elements:
        if element.is_container():
            yield from walk_post(element.children)
        yield element


def walk_pre(elements):
    for element in elements:
        yield element
        if element.is_container():
            yield from walk_pre(element.children)


def check_layout(layout, pieces):
    check_names(layout, layout.elements, layout.name.lower())
    # Class names by the rule: later containers of one name get _2, _3 ... in build order.
    counts = {}
    for element in walk_pre(layout.elements):
        if not element.is_container():
            continue
        counts[element.name] = counts.get(element.name, 0) + 1
        n = counts[element.name]
        expected = f"{layout.name}_{element.name}" + (f"_{n}" if n > 1 else "")
        if element.ref is None or element.ref == expected:
            element.cls = expected
        elif element.exact_class:
            element.cls = element.ref
        else:
            layout.fail(element.line, f"{element.name}: container class {element.ref} should "
                                      f"be {expected}")
    classes = [e.cls for e in walk_pre(layout.elements) if e.is_container()]
    for cls in set(classes):
        if classes.count(cls) > 1 or cls == layout.name:
            layout.fail(layout.line, f"class {cls} is defined twice")
    for element in walk_pre(layout.elements):
        if element.key > 65535:
            layout.fail(element.line, f"{element.name}: set {element.key} is above 65535")
        if element.kind == "shared" and pieces is not None and element.ref not in pieces:
            layout.fail(element.line, f"{element.name}: {element.ref} is not a piece of the "
                                      f"common layout")
        if element.kind == "custom" and not layout.include:
            layout.fail(element.line, f"{element.name}: a custom container needs include= "
                                      f"on the layout line")
    keys = [e for e in walk_post(layout.elements)]
    if not keys:
        layout.fail(layout.line, "the layout has no elements")
    if layout.keys == "full":
        for expected, element in enumerate(keys, 1):
            if element.key != expected:
                layout.fail(element.line, f"{element.name}: set {element.key} where set "
                                          f"{expected} is due (sets run 1..n in post-order)")
    else:
        for before, element in zip(keys, keys[1:]):
            if element.key <= before.key:
                layout.fail(element.line, f"{element.name}: set {element.key} after set "
                                          f"{before.key} (sets must rise in post-order)")


def check_names(layout, elements, container_name):
    names = {}
    getters = {}
    for position, element in enumerate(elements):
        if element.name in names:
            layout.fail(element.line, f"{element.name} occurs twice in {container_name} (first "
                                      f"on line {names[element.name]})")
        names[element.name] = element.line
        getter = element.getter_name()
        if getter in getters:
            layout.fail(element.line, f"getter {getter} of {element.name} is already the "
                                      f"getter of line {getters[getter]}")
        getters[getter] = element.line
        unnamed = DEFAULT_NAME.match(element.name)
        if unnamed:
            prefix, index = unnamed.group(1), int(unnamed.group(2))
            if index != position:
                layout.fail(element.line, f"{element.name} stands at position {position} of "
                                          f"{container_name}, not {index}")
            if prefix != container_name and not re.fullmatch(r"instance\d+", prefix):
                layout.fail(element.line, f"{element.name}: an unnamed element of "
                                          f"{container_name} is named {container_name}"
                                          f"_defaultName_{position}")
        if element.is_container():
            check_names(layout, element.children, element.name)


def resolve_same(layouts):
    by_name = {}
    for layout in layouts:
        if layout.name in by_name:
            first = by_name[layout.name]
            layout.fail(layout.line, f"defined twice (first at {first.path}:{first.line})")
        if layout.same:
            model = by_name.get(layout.same)
            if model is None:
                layout.fail(layout.line, f"same={layout.same} names no earlier layout")
            layout.keys = model.keys
            if model.include and not layout.include:
                layout.include = model.include
            layout.elements = [e.clone(0, 0) for e in model.elements]
            for copy, original in zip(walk_pre(layout.elements), walk_pre(model.elements)):
                copy.line = layout.line
                if original.exact_class:
                    layout.fail(layout.line, "same= cannot copy a tree with =<class> names")
        by_name[layout.name] = layout
    return by_name


def load(paths):
    layouts = []
    for path in paths:
        found = read_data(path)
        if not found:
            fail_at(path, 1, "the file holds no layout")
        for layout in found:
            expand_like(layout, layout.elements)
        layouts.extend(found)
    # Containers of like= and same= trees take their classes by the rule.
    by_name = resolve_same(layouts)
    common = by_name.get(COMMON_CLASSES[0])
    pieces = None
    if common is not None:
        check_layout(common, None)
        pieces = [e.name for e in common.elements if e.is_container()]
        if any(e.kind == "shared" for e in walk_pre(common.elements)):
            common.fail(common.line, "the common layout holds no shared pieces")
        if len(pieces) > 256:
            common.fail(common.line, f"{len(pieces)} pieces, above the 256 an element row holds")
    for layout in layouts:
        if layout is not common:
            check_layout(layout, pieces)
    if pieces is None and any(e.kind == "shared" for layout in layouts
                              for e in walk_pre(layout.elements)):
        raise DataError(f"shared pieces are used but no data file defines {COMMON_CLASSES[0]}")
    return layouts, pieces or []


# --- Writing -------------------------------------------------------------------------------

def rel(path):
    parts = path.replace("\\", "/").split("/")
    return "/".join(parts[-3:]) if "layouts" in parts else os.path.basename(path)


def stem(path):
    return os.path.splitext(os.path.basename(path))[0]


def member_type(element):
    if element.kind in WIDGETS:
        return WIDGETS[element.kind][0]
    if element.kind == "shared":
        return "nak2000::NAK_UIObject"
    return element.cls


def copy_elements(layout):
    if not layout.copies:
        return []
    return [e for e in layout.elements if e.is_container() or e.kind == "shared"]


def containers_post(elements):
    return [e for e in walk_post(elements) if e.is_container()]


def header_for(layout):
    out = [f"// Generated from {rel(layout.path)} by layouts/gen_layouts.py. Do not edit.",
           f"// The layout {layout.name} and its container classes.", "#pragma once", "",
           '#include "layouts/layoutbuild.h"']
    if layout.include:
        out.append(f'#include "{layout.include}"')
    out.append("")
    generated = [e for e in containers_post(layout.elements) if e.kind == "container"]
    for element in generated:
        out.append(f"class {element.cls};")
    out.append("")

    # The members are one pointer per element in build order, kept as one array that the
    # builder loop fills; each getter answers its own slot as the element's type.
    def members(elements, indent="    "):
        lines = []
        for i, element in enumerate(elements):
            lines.append(f"{indent}{member_type(element)}* {element.getter_name()}() const "
                         f"{{ return static_cast<{member_type(element)}*>(elements_[{i}]); }}")
        return lines

    # The element rows and the creations of the containers among them (the generated source
    # defines both), and the members.
    def fields(elements):
        n = len(elements)
        out = [f"    static const layouts::ElementRow rows_[{n}];"]
        made = sum(1 for e in elements if e.is_container())
        if made:
            out.append(f"    static const layouts::MakeContainer makes_[{made}];")
        return out + [f"    nak2000::NAK_UISprite* elements_[{n}] = {{}};"]

    # createUI is inline: the one call of the shared builder with the class's rows, so that
    # the creation of a container (layouts::newContainer) is a class's only function beside
    # its destructors.
    def build_call(elements, call, arguments):
        if not elements:
            return f"layouts::{call}(this, {arguments}, nullptr, 0, nullptr, nullptr);"
        makes = "makes_" if any(e.is_container() for e in elements) else "nullptr"
        return (f"layouts::{call}(this, {arguments}, rows_, {len(elements)}, {makes}, "
                f"elements_);")

    for element in generated:
        call = build_call(element.children, "buildContainer", "assets")
        out += [f"class {element.cls} : public nak2000::NAK_UIObject {{", "public:",
                f"    {element.cls}() = default;", f"    ~{element.cls}() override;",
                "    // Builds the container's elements from the layout file that holds it.",
                f"    void createUI(nak2000::NAK_UIAssets* assets) {{ {call} }}"]
        out += members(element.children)
        if element.children:
            out += ["", "private:"] + fields(element.children)
        out += ["};", ""]
    name = layout.name
    out += [f"class {name} : public nak2000::NAK_UINode {{", "public:",
            "    // A new layout node, built, named and autoreleased.",
            f"    static {name}* create();",
            "    // The process-wide instance with the file's assets loaded and nothing built.",
            f"    static {name}* instence();",
            "    // Drops the layout file from the widget library's cache.",
            "    static void disposeUIAssets();",
            "    // The name of the file that the current window height selects.",
            "    static std::string uiFileName();", "",
            f"    {name}() = default;", f"    ~{name}() override;",
            "    void createUI() { " +
            build_call(layout.elements, "buildTop",
                       f'"{name}", {"true" if layout.files == "pair" else "false"}') + " }"]
    for element in copy_elements(layout):
        out.append(f"    {member_type(element)}* create{element.name}();")
    out += members(layout.elements)
    out += ["", "private:", f"    static {name}* sharedInstance_;",
            "    static uint32_t createdCount_;"] + fields(layout.elements) + ["};", ""]
    return "\n".join(out)


ROW_KINDS = {
    "image": "Image", "label": "Label", "image_label": "ImageLabel", "button": "Button",
    "loader": "Loader", "colour_block": "ColourBlock", "control_button": "ControlButton",
    "text_input": "TextInput", "container": "Container", "custom": "Container",
    "shared": "Shared",
}


def rows_block(cls, elements):
    """The table of a class's own elements' rows, which its createUI hands to the shared
    builder (layouts::buildContainer or layouts::buildTop) that fills the members."""
    if not elements:
        return []
    out = [f"const layouts::ElementRow {cls}::rows_[{len(elements)}] = {{"]
    for element in elements:
        kind = f"layouts::ElementKind::{ROW_KINDS[element.kind]}"
        piece = (f"layouts::CommonPiece::{element.ref}" if element.kind == "shared"
                 else "layouts::CommonPiece{}")
        out.append(f"    {{{kind}, {piece}, {element.key}}},")
    out += ["};", ""]
    containers = [e for e in elements if e.is_container()]
    if containers:
        out.append(f"const layouts::MakeContainer {cls}::makes_[{len(containers)}] = {{")
        out += [f"    &layouts::newContainer<{e.cls}>," for e in containers]
        out += ["};", ""]
    return out


def source_for(path, layouts):
    out = [f"// Generated from {rel(path)} by layouts/gen_layouts.py. Do not edit.", ""]
    for layout in layouts:
        out.append(f'#include "layouts/{layout.name}.h"')
    out.append("")
    for layout in layouts:
        name = layout.name
        for element in containers_post(layout.elements):
            if element.kind != "container":
                continue
            out += [f"{element.cls}::~{element.cls}() = default;", ""]
            out += rows_block(element.cls, element.children)
        pair = "true" if layout.files == "pair" else "false"
        file = f'"{name}", {pair}'
        out += [f"{name}* {name}::sharedInstance_ = nullptr;",
                f"uint32_t {name}::createdCount_ = 0;", "",
                f"{name}::~{name}() = default;", "",
                f"std::string {name}::uiFileName() {{",
                f"    return layouts::layoutFileName({file});", "}", "",
                f"{name}* {name}::create() {{", f"    auto* node = new {name}();",
                f'    layouts::nameTop(node, "{name}", ++createdCount_);',
                "    node->createUI();", "    node->autorelease();", "    return node;", "}", ""]
        out += rows_block(name, layout.elements)
        out += [f"{name}* {name}::instence() {{",
                "    if (sharedInstance_ == nullptr) {",
                f"        sharedInstance_ = new {name}();",
                f"        layouts::loadTop(sharedInstance_, {file});",
                "    }", "    return sharedInstance_;", "}", "",
                f"void {name}::disposeUIAssets() {{",
                f"    layouts::disposeLayout({file});", "}", ""]
        for element in copy_elements(layout):
            key = f'"uiConfig_{element.key}"'
            if element.kind == "shared":
                body = (f"    return layouts::copySharedPiece(this, {key}, "
                        f"layouts::CommonPiece::{element.ref});")
            else:
                body = f"    return layouts::copyContainer<{element.cls}>(this, {key});"
            out += [f"{member_type(element)}* {name}::create{element.name}() {{", body, "}", ""]
        if name == COMMON_CLASSES[0]:
            out += common_switch(layout)
    return "\n".join(out)


def common_switch(layout):
    out = ["nak2000::NAK_UIObject* layouts::copyCommonPiece(CommonPiece piece) {",
           "    const bool tall = !layouts::windowIs960();", "    switch (piece) {"]
    for element in layout.elements:
        if element.is_container():
            call = f"create{element.name}()"
            out += [f"    case CommonPiece::{element.name}:",
                    f"        if (tall) return UI_commonUI_1136::instence()->{call};",
                    f"        return UI_commonUI_960::instence()->{call};"]
    out += ["    }", "    return nullptr;", "}", ""]
    return out


def pieces_header(paths, pieces):
    out = ["// Generated from " + ", ".join(rel(p) for p in paths) +
           " by layouts/gen_layouts.py. Do not edit.",
           "// The pieces of the common layout, in its build order.", "#pragma once", "",
           "#include <cstdint>", "", "namespace layouts {", "", "enum class CommonPiece : uint8_t {"]
    out += [f"    {piece}," for piece in pieces]
    out += ["};", "", f"constexpr int kCommonPieceCount = {len(pieces)};", "",
            "}  // namespace layouts", ""]
    return "\n".join(out)


def catalog_part_for(path, layouts):
    """The walks and the table rows of one data file's classes (one unit per data file, so no
    unit of the test-only catalog grows with the whole tree)."""
    out = [f"// Generated from {rel(path)} by layouts/gen_layouts.py. Do not edit.",
           "// The walks over every getter of this data file's classes, for the tests.", "",
           '#include "layouts/catalog.h"', ""]
    names = [layout.name for layout in layouts]
    if any(e.kind == "shared" for layout in layouts for e in walk_pre(layout.elements)):
        names += [c for c in COMMON_CLASSES if c not in names]  # the pieces' classes
    for name in names:
        out.append(f'#include "layouts/{name}.h"')
    out += ["", "namespace {", ""]

    def walk(elements, holder, path, lines, indent):
        for element in elements:
            getter = f"{holder}->{element.getter_name()}()"
            where = f"{path}/{element.name}"
            if element.kind == "shared":
                right = " || ".join(f"dynamic_cast<{c}_{element.ref}*>({getter}) != nullptr"
                                    for c in COMMON_CLASSES)
                lines.append(f'{indent}layouts::checkSharedPiece(problems, "{where}", {getter}, '
                             f'{holder}, "{element.name}", {right});')
            else:
                lines.append(f'{indent}layouts::checkElement(problems, "{where}", {getter}, '
                             f'{holder}, "{element.name}");')
            if element.is_container() and element.children:
                var = f"c{element.key}"
                lines.append(f"{indent}if (auto* {var} = {getter}) {{")
                lines.append(f"{indent}    layouts::checkChildCount(problems, \"{where}\", {var},"
                             f" {len(element.children)});")
                walk(element.children, var, where, lines, indent + "    ")
                lines.append(f"{indent}}}")

    for layout in layouts:
        lines = [f"void check_{layout.name}(nak2000::NAK_UINode* node, "
                 f"std::vector<std::string>* problems) {{",
                 f"    auto* top = dynamic_cast<{layout.name}*>(node);",
                 "    if (top == nullptr) {",
                 f'        problems->push_back("{layout.name}: not a {layout.name}");',
                 "        return;", "    }",
                 f'    layouts::checkChildCount(problems, "{layout.name}", top, '
                 f'{len(layout.elements)});']
        walk(layout.elements, "top", layout.name, lines, "    ")
        lines += ["}", ""]
        out += lines
    out += ["}  // namespace", "", "namespace layouts {", "",
            f"// The rows of {rel(path)}, appended in its order (called by catalog()).",
            f"void {catalog_part_name(path)}(std::vector<CatalogEntry>* entries);", "",
            f"void {catalog_part_name(path)}(std::vector<CatalogEntry>* entries) {{"]
    for layout in layouts:
        n = layout.name
        count = sum(1 for _ in walk_pre(layout.elements))
        pair = "true" if layout.files == "pair" else "false"
        out.append(f'    entries->push_back({{"{n}", {pair}, {count}, '
                   f'[] {{ return static_cast<nak2000::NAK_UINode*>({n}::create()); }}, '
                   f'[] {{ return static_cast<nak2000::NAK_UINode*>({n}::instence()); }}, '
                   f'&{n}::disposeUIAssets, &check_{n}}});')
    out += ["}", "", "}  // namespace layouts", ""]
    return "\n".join(out)


def catalog_part_name(path):
    return f"addCatalog_{stem(path)}"


def catalog_for(paths):
    out = ["// Generated from " + ", ".join(rel(p) for p in paths) +
           " by layouts/gen_layouts.py. Do not edit.",
           "// The table of every layout class, from the parts of each data file (catalog/).", "",
           '#include "layouts/catalog.h"', "", "namespace layouts {", ""]
    out += [f"void {catalog_part_name(p)}(std::vector<CatalogEntry>* entries);" for p in paths]
    out += ["", "const std::vector<CatalogEntry>& catalog() {",
            "    static const std::vector<CatalogEntry> entries = [] {",
            "        std::vector<CatalogEntry> all;"]
    out += [f"        {catalog_part_name(p)}(&all);" for p in paths]
    out += ["        return all;", "    }();", "    return entries;", "}", "",
            "}  // namespace layouts", ""]
    return "\n".join(out)


def outputs(paths, layouts):
    files = [f"layouts/{layout.name}.h" for layout in layouts]
    files.append("layouts/commonpieces.h")
    files += [f"{stem(p)}.cpp" for p in paths]
    files += [f"catalog/{stem(p)}.cpp" for p in paths]
    files.append("layouts_catalog.cpp")
    return files


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    mode, rest = argv[1], argv[2:]
    paths = sorted(rest)
    if len({stem(p) for p in paths}) != len(paths):
        sys.exit("two data files share one name")
    for path in paths:
        if not IDENT.match(stem(path)):
            sys.exit(f"{path}: a data file's name is an identifier (it names its catalog part)")
    try:
        layouts, pieces = load(paths)
    except DataError as error:
        sys.exit(str(error))
    if mode == "--check":
        return
    if mode == "--list":
        print(";".join(outputs(paths, layouts)))
        return
    folder = mode
    for layout in layouts:
        write(os.path.join(folder, "layouts", f"{layout.name}.h"), header_for(layout))
    write(os.path.join(folder, "layouts", "commonpieces.h"), pieces_header(paths, pieces))
    for path in paths:
        mine = [layout for layout in layouts if layout.path == path]
        write(os.path.join(folder, f"{stem(path)}.cpp"), source_for(path, mine))
        write(os.path.join(folder, "catalog", f"{stem(path)}.cpp"), catalog_part_for(path, mine))
    write(os.path.join(folder, "layouts_catalog.cpp"), catalog_for(paths))


if __name__ == "__main__":
    main(sys.argv)
