#!/usr/bin/env python3
"""Lists the names of layout elements that the game's code may write, for the wireframes.

    code_names.py <output file> <source folder>...

Reads every .cpp and .h file below the folders and writes one line per name the code uses:

    getter <identifier> <scope>...
                          an identifier that begins with "get" followed by a capital or "_"
                          (a generated getter such as getTxt_name names element "txt_name"),
                          called on something whose class the code does not show: it names an
                          element of that name anywhere in a layout of the scope
    getter <identifier> in <class>...
                          the getter called on an object of that class (a variable, member or
                          parameter declared "UI_x* v", "auto* v = UI_x::create()" or
                          "dynamic_cast<UI_x*>"): it names the element that class holds
    getter <identifier> under <getter> <scope>...
                          the getter called on what another getter gives
                          (layout_->getMc_ok()->getTxt_button()): it names the element inside
                          the container of that getter, in a layout of the scope
    name <text> <scope>...
                          a string literal that could be an element's name ("txt_num"), but
                          one only compared with a name (name == "txt_input": the widget the
                          player touched, which the still pictures never show touched)
    pattern <regex> <scope>...
                          a name the code builds with a number: a literal with a conversion
                          ("txt_item%d" gives txt_item[0-9]+) or a literal that a number is
                          joined to ("mc_item_" + std::to_string(k) gives mc_item_[0-9]+)
    char U+XXXX           a character past ASCII in a string literal ("折"): the wireframes'
                          pixel font draws it

A unit is a .cpp and its .h together; a .cpp without a header of its own that defines the
functions of a class of a header it includes (ui/uidatamanagertexts.cpp, UIDataManager::...)
joins that header's unit. A unit's scope is the layout classes ("UI_...") it names. A unit that
names none is a shared filler (ui/uidatamanager.cpp): it works on the cells its callers hand
it, so its scope is that of the units that include its header, and of the units naming classes
that include a hook header it includes whose object makes widgets (the tips panel of
ui/tipspanelhooks.h); a unit that names no class and that no unit includes (the start-up)
holds no layout to hand on and adds nothing; "*" (every layout) where nothing is left.
A function of a shared filler that calls such a hook's maker (the tips panel's
createTipsPanel) fills the panel the hook makes: its literals count for the classes of the units
that install the hook alone.

A getter's use that only reads the text (->getText(), ->getString()), empties it
(->setText(""), ->setString(""): what it held before is the layout's own), hides or shows it
(->setVisible(...), the first argument of setShown(...), also as the branch of a test whose
other gives null: setShown(x ? x->getA() : nullptr, ...)), listens to it (->setDelegate(...))
or tests it (!x, x ? ..., x && ..., x != nullptr, if (x)) writes nothing and is left out; so
is one that starts a local variable that only such uses take (every use of that name in the
unit). Every other use counts: the list may name more than the code writes, never less.

The wireframes (make_layout_samples.py --code-names) draw a text whose element the code may
not write as a caption, "‹name›" in grey: only the real layout file gives its text. Comments
are skipped; the output is sorted, the same on every run.
"""
import os
import re
import sys

IDENTIFIER = re.compile(r"\bget[A-Z_][A-Za-z0-9_]*\b")
CLASS = re.compile(r"\bUI_[A-Za-z0-9_]+\b")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"(\s*\+)?')
NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_]*$")
CONVERSION = re.compile(r"%[0-9]*[du]")
# A literal compared with a widget's name, on either side of "==" or "!=".
COMPARED_BEFORE = re.compile(r"[!=]=\s*$")
COMPARED_AFTER = re.compile(r"\s*[!=]=")
COMMENTS = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"', re.S)
# A function defined for a class ("void UIDataManager::f(" at a line's start), a class defined.
DEFINES = re.compile(r"^(?:[\w:<>*&]+[ \t]+)*(\w+)::~?\w+\(", re.M)
DEFINED = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?[:{]")
# A hook that makes layouts: an interface (HookSlot) whose object, installed by another layer,
# gives widgets ("virtual nak2000::NAK_UIContainer* createTipsPanel();").
HOOK = re.compile(r"\bHookSlot<.*?\bvirtual\s+(?:nak2000|engine)::\w+\s*\*", re.S)
# The functions of such a hook that make widgets ("createTipsPanel").
HOOK_MAKER = re.compile(r"\bvirtual\s+(?:nak2000|engine)::\w+\s*\*\s*(\w+)\s*\(")
# A function's definition: its head at a line's start, its body up to the matching brace.
FUNCTION = re.compile(r"^[A-Za-z_][^;{}#]*?\)\s*(?:const\s*)?(?:override\s*)?\{", re.M)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)\.h"', re.M)
# What a getter's call is made on: "v->", "v." or "getX()->" just before it.
ON_VARIABLE = re.compile(r"\b([A-Za-z_]\w*)\s*(?:->|\.)\s*$")
ON_CALL = re.compile(r"\b(get[A-Z_]\w*)\s*\(\s*\)\s*(?:->|\.)\s*$")
# A variable, member, parameter or function of a layout class; one of another class; one of
# "auto" with what it is set to.
DECLARED = re.compile(r"\b(UI_\w+)\s*(?:const\s*)?(?:\*|&(?!&))\s*(?:const\s+)?([A-Za-z_]\w*)")
OTHER = re.compile(r"\b(?!UI_|(?:auto|const|return|nullptr|true|false|new|delete)\b)"
                   r"[A-Za-z_][\w:]*(?:<[^;<>()]*>)?\s*(?:\*+|&(?!&))\s*(?:const\s+)?"
                   r"([A-Za-z_]\w*)")
AUTO = re.compile(r"\bauto\s*[*&]?\s*([A-Za-z_]\w*)\s*(=\s*[^;]*)?")
AUTO_CLASS = re.compile(r"=\s*(?:(UI_\w+)::create\w*\s*\(|"
                        r"(?:dynamic|static)_cast<\s*(UI_\w+)\s*\*)")
EMPTY_CALL = re.compile(r"\s*\(\s*\)")
AUTO_CALL = re.compile(r"\b(get[A-Z_]\w*)\s*\(\s*\)\s*$")
# A use that writes nothing: what follows the call, what stands before the expression.
READS_AFTER = re.compile(r"\s*(?:->\s*(?:getText|getString|setVisible|setDelegate)\s*\(|"
                         r"->\s*(?:setText|setString)\s*\(\s*\"\"\s*\)|\?|&&|\|\||[!=]=\s*nullptr)")
TESTED_BEFORE = re.compile(r"(?:!|&&|\|\|)\s*$")
ENDS = re.compile(r"\s*(?:\)|&&|\|\||\?|;)")
# setShown's first argument, also one branch of a test that gives null otherwise
# ("setShown(x ? x->getA() : nullptr, true)").
HIDDEN_BEFORE = re.compile(r"\bsetShown\s*\(\s*(?:[^;{}()?:,]*\?\s*)?$")
HIDDEN_AFTER = re.compile(r"\s*(?::\s*nullptr\s*)?,")
IF_BEFORE = re.compile(r"\bif\s*\(\s*$")
# A use whose value starts a local variable: "T* v = x->getA();", "auto* v = c ? x->getA() :
# nullptr;" (a member or a field set so may be used in another file).
ASSIGNED_BEFORE = re.compile(r"(?:[*&]|\bauto)\s*([A-Za-z_]\w*)\s*=\s*"
                             r"(?:[^;{}=?:]*(?:[!=]=[^;{}=?:]*)*\?\s*)?$")
WINDOW = 200


def strip_comments(text):
    """The text without its comments (string literals kept as they are)."""
    return COMMENTS.sub(lambda m: m.group(0) if m.group(0).startswith('"') else " ", text)


def literal_lines(text):
    """The name, pattern and char lines (without their scope) of one source text."""
    found = set()
    for m in LITERAL.finditer(text):
        literal, joined = m.group(1), m.group(2)
        found |= {f"char U+{ord(c):04X}" for c in literal if ord(c) > 126}
        if CONVERSION.search(literal):
            parts = CONVERSION.split(literal)
            if all(p == "" or NAME.match(p) or re.fullmatch(r"[A-Za-z0-9_]*", p) for p in parts):
                if parts[0] and NAME.match(parts[0]):
                    found.add("pattern " + "[0-9]+".join(re.escape(p) for p in parts))
        elif NAME.match(literal):
            if (COMPARED_BEFORE.search(text[max(0, m.start() - 20):m.start()]) or
                    COMPARED_AFTER.match(text, m.end())):
                continue
            found.add(f"name {literal}")
            if joined:
                found.add(f"pattern {re.escape(literal)}[0-9]+")
    return found


def declarations(text):
    """What each name of the unit's text is declared as: {name: {("in", class) or
    ("under", getter) or None where its class does not show}}."""
    kinds = {}
    for m in DECLARED.finditer(text):
        kinds.setdefault(m.group(2), set()).add(("in", m.group(1)))
    for m in OTHER.finditer(text):
        kinds.setdefault(m.group(1), set()).add(None)
    for m in AUTO.finditer(text):
        value = m.group(2) or ""
        cast, call = AUTO_CLASS.match(value), AUTO_CALL.search(value)
        kind = (("in", cast.group(1) or cast.group(2)) if cast else
                ("under", call.group(1)) if call else None)
        kinds.setdefault(m.group(1), set()).add(kind)
    return kinds


def receiver(text, start, kinds):
    """What the getter call at `start` is made on (a set of ("in", class), ("under", getter)
    and None, unknown) and where that expression starts."""
    before = text[max(0, start - WINDOW):start]
    call, variable = ON_CALL.search(before), ON_VARIABLE.search(before)
    if call:
        begin = start - len(before) + call.start()
        on = kinds.get(call.group(1), {("under", call.group(1))})
        return on, receiver(text, begin, kinds)[1]
    if variable:
        return kinds.get(variable.group(1), {None}), start - len(before) + variable.start()
    return {None}, start


def writes(text, begin, end, kinds, seen=()):
    """Whether the use of a value from text[begin:end] may write it (see the docstring)."""
    before, after = text[max(0, begin - WINDOW):begin], text[end:end + WINDOW]
    if READS_AFTER.match(after) or (TESTED_BEFORE.search(before) and ENDS.match(after)):
        return False
    if HIDDEN_BEFORE.search(before) and HIDDEN_AFTER.match(after):
        return False
    if IF_BEFORE.search(before) and re.match(r"\s*\)", after):
        return False
    assigned = ASSIGNED_BEFORE.search(before)
    if assigned and re.match(r"\s*[;:)]", after):
        name = assigned.group(1)
        if name in seen:
            return False
        uses = [m for m in re.finditer(rf"\b{name}\b", text)
                if not re.match(r"\s*=(?!=)", text[m.end():m.end() + 3])]
        return any(writes(text, m.start(), m.end(), kinds, (*seen, name)) for m in uses)
    return True


def getter_uses(text):
    """The uses of the text's getters that may write: {(getter, ("in", class) or ("under",
    getter) or None)}."""
    kinds = declarations(text)
    found = set()
    for m in IDENTIFIER.finditer(text):
        call = EMPTY_CALL.match(text, m.end())
        if not call:
            found.add((m.group(0), None))
            continue
        on, begin = receiver(text, m.start(), kinds)
        if writes(text, begin, call.end(), kinds):
            found |= {(m.group(0), kind) for kind in on}
    return found


def read_units(folders):
    """{unit: [its texts without comments]} and {unit: the header paths it includes}, a unit
    being a file's path without its extension relative to the folders' parent
    ("ui/uidatamanager"). A .cpp without a header of its own that defines the functions of a
    class of a header it includes (ui/uidatamanagertexts.cpp, UIDataManager::...) joins that
    header's unit."""
    files = {}
    for folder in folders:
        top = os.path.dirname(os.path.abspath(folder))
        for root, dirs, names in os.walk(folder):
            dirs.sort()
            for name in sorted(names):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(root, name)
                    with open(path, encoding="utf-8") as source:
                        files[os.path.relpath(path, top)] = strip_comments(source.read())
    units, includes = {}, {}
    for path, text in files.items():
        unit = os.path.splitext(path)[0]
        if path.endswith(".cpp") and unit + ".h" not in files:
            owners = set(DEFINES.findall(text))
            unit = next((header for header in INCLUDE.findall(text)
                         if owners & set(DEFINED.findall(files.get(header + ".h", "")))), unit)
        units.setdefault(unit, []).append(text)
        includes.setdefault(unit, set()).update(INCLUDE.findall(text))
    return units, includes


def function_bodies(text):
    """The (start, end) of each function defined at a line's start in `text`, with its body."""
    spans = []
    for m in FUNCTION.finditer(text):
        depth, at = 0, m.end() - 1
        while at < len(text):
            depth += {"{": 1, "}": -1}.get(text[at], 0)
            if depth == 0:
                break
            at += 1
        spans.append((m.start(), at + 1))
    return spans


def named_classes(units):
    """{unit: the layout classes its own texts name}."""
    return {unit: set().union(*(CLASS.findall(text) for text in texts))
            for unit, texts in units.items()}


def hook_scopes(units, includes, own):
    """{unit: (the hook functions that make widgets it may call, the layout classes of the
    units that include their hook's header and name classes: those that install the hook)}
    for the shared fillers (units naming no class, `own` being named_classes) that include a
    hook's header."""
    makers = {unit: set().union(*(HOOK_MAKER.findall(t) for t in texts if HOOK.search(t)))
              for unit, texts in units.items()}
    found = {}
    for unit, headers in includes.items():
        hooks = {h for h in headers if makers.get(h)}
        if own[unit] or not hooks:
            continue
        classes = set().union(*(own[other] for other, theirs in includes.items()
                                if other != unit and own[other] and theirs & hooks))
        found[unit] = (set().union(*(makers[h] for h in hooks)), classes)
    return found


def scopes(units, includes, own):
    """{unit: the layout classes it names (`own`, named_classes), or those of the units
    including its header where it names none, "*" where none does}."""
    hooks = {unit for unit, texts in units.items() if any(HOOK.search(t) for t in texts)}
    includers = {unit: {other for other, headers in includes.items()
                        if other != unit and (unit in headers or (
                            own[other] and headers & includes[unit] & hooks))}
                 for unit in units}
    scope = {unit: set(own[unit]) for unit in units}
    changed = True
    while changed:
        changed = False
        for unit in units:
            if own[unit] or not includers[unit]:
                continue
            wider = set().union(*(scope[other] for other in includers[unit]))
            if wider != scope[unit]:
                scope[unit], changed = wider, True
    return {unit: ({"*"} if "*" in found or not found else found)
            for unit, found in scope.items()}


def listing(folders):
    """The output's lines for the sources below `folders`."""
    units, includes = read_units(folders)
    own = named_classes(units)
    scope = scopes(units, includes, own)
    hooked = hook_scopes(units, includes, own)
    scoped, members, found = {}, {}, set()
    for unit, texts in units.items():
        text = "\n".join(texts)
        # A shared filler's function that calls a hook's maker fills the panel that hook makes
        # (or one it made before and named): its literals count for the hook's installers.
        makers, installers = hooked.get(unit, (set(), set()))
        spans = [span for span in function_bodies(text) if installers and any(
            re.search(rf"\b{name}\s*\(", text[span[0]:span[1]]) for name in makers)]
        rest = "".join(text[end:start] for end, start in
                       zip([0] + [e for _, e in spans], [s for s, _ in spans] + [len(text)]))
        parts = [(rest, scope[unit])] + [(text[a:b], installers) for a, b in spans]
        for part, classes in parts:
            for line in literal_lines(part):
                if line.startswith("char "):
                    found.add(line)
                else:
                    scoped.setdefault(line, set()).update(classes)
        for getter, kind in getter_uses(text):
            if kind is not None and kind[0] == "in":
                members.setdefault(getter, set()).add(kind[1])
            else:
                key = f"getter {getter}" + (f" under {kind[1]}" if kind else "")
                scoped.setdefault(key, set()).update(scope[unit])
    for key, classes in scoped.items():
        found.add(f"{key} " + ("*" if "*" in classes else " ".join(sorted(classes))))
    for getter, classes in members.items():
        found.add(f"getter {getter} in " + " ".join(sorted(classes)))
    return sorted(found)


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    text = "".join(line + "\n" for line in listing(argv[2:]))
    out = argv[1]
    if os.path.exists(out):
        with open(out, encoding="utf-8") as old:
            if old.read() == text:
                return
    with open(out, "w", encoding="utf-8") as new:
        new.write(text)


if __name__ == "__main__":
    main(sys.argv)
