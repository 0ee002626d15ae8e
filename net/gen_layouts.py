#!/usr/bin/env python3
"""Writes the builders of the game's fixed-layout requests and the checked readers of the
fixed-layout replies from layouts.def.

usage: gen_layouts.py <layouts.def> <commands.def> <output header>

Each `request` becomes a class Req::<name>, a CmdWriter of the command's size with the id
written and one setter per field (a request's message or list field, the last, is appended
after the fixed part by its setter; a message's setter answers false when it does not fit the
largest command); each `reply` becomes a struct Ret::<name> with one member per field and
`read(cmd, size)`, which reads every field through Qar::CmdReader (a run of N values into a
std::array, a list into a std::vector as long as its count field says; a text to the end; a
message marked `*` only when the handler calls parse_<field> with the type it picks). A command
whose id is `raw` has no gateway header: every field is listed from offset 0. Stops with
"file:line: what is wrong", writing nothing, when the data file breaks a rule: a command name
not in commands.def or with another id, an unknown type, an offset inside the header, fields
out of order or overlapping, a field past the command's size, a body, list or text to the end
that is not the last field or not where the fixed part ends, a list counted by no earlier u8,
i8 or u16 field, or a name used twice.
"""

import os
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cmake"))
from gen_common import fail, write  # noqa: E402

FIRST_ID = 10001
HEADER = 6
IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*$")
CXX_TYPE = re.compile(r"[A-Za-z_][A-Za-z0-9_:]*$")
INTS = {"u8": (1, "uint8_t"), "i8": (1, "int8_t"), "u16": (2, "uint16_t"),
        "u32": (4, "uint32_t"), "i32": (4, "int32_t"), "u64": (8, "uint64_t")}
TEXT = re.compile(r"(text|cstr)\[(\d+)\]$")
# u32[10]: a run of ten; u64[count]: as many as the earlier field `count` says (the last field).
# A count is an 8- or 16-bit field, so that a counted reply's length never overflows.
COUNTS = ("u8", "i8", "u16")
ARRAY = re.compile(r"(u8|i8|u16|u32|i32|u64)\[([A-Za-z_][A-Za-z0-9_]*|\d+)\]$")
# The time stamp of the gateway header, which a request sent before the connection stamps its
# commands (the gateway login) writes itself.
STAMP_AT = 2
# The names inside Ret::<name>::read, which a reply's field may not take.
# (and the command a message parsed on demand is kept in).
READ_NAMES = {"cmd", "size", "r", "cmd_", "size_"}
# A reply's text from its offset to the first zero or the end of the command.
TEXT_TO_END = "text[]"
BODY = {"body16": 2, "body32": 4, "msg16": 2, "msg32": 4}


def read_ids(path):
    ids = {}
    for raw in open(path, encoding="utf-8"):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        ids[line.split()[0]] = FIRST_ID + len(ids)
    return ids


def parse_number(path, number, word, what):
    try:
        return int(word, 0)
    except ValueError:
        fail(path, number, f"{what} '{word}' is not a number")


def read_layouts(path, ids):
    includes, commands = [], []
    current = None
    for number, raw in enumerate(open(path, encoding="utf-8"), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        words = line.split()
        if words[0] == "include":
            if len(words) != 2:
                fail(path, number, "include takes one header")
            includes.append(words[1])
            continue
        if words[0] in ("request", "reply"):
            if len(words) != 4:
                fail(path, number, f"'{words[0]} <name> <id> <size>' expected")
            kind, name = words[0], words[1]
            size = parse_number(path, number, words[3], "size")
            if not IDENT.match(name):
                fail(path, number, f"'{name}' is not a command name")
            if words[2] == "raw":
                cid, header = None, 0
            else:
                cid, header = parse_number(path, number, words[2], "id"), HEADER
                if name not in ids:
                    fail(path, number, f"'{name}' is not in commands.def")
                if ids[name] != cid:
                    fail(path, number, f"'{name}' has id {ids[name]} in commands.def, not {cid}")
                if size < HEADER:
                    fail(path, number, f"size {size} is shorter than the {HEADER}-byte header")
            if any(c["kind"] == kind and c["name"] == name for c in commands):
                fail(path, number, f"{kind} '{name}' appears twice")
            current = {"kind": kind, "name": name, "id": cid, "size": size, "fields": [],
                       "line": number, "header": header}
            commands.append(current)
            continue
        if current is None:
            fail(path, number, "a field before any request or reply")
        at = parse_number(path, number, words[0], "offset")
        if len(words) < 3:
            fail(path, number, "'<offset> <type> <name>' expected")
        ftype = words[1]
        field = {"at": at, "type": ftype, "line": number, "const": None, "msgtype": None,
                 "element": None, "count": None, "counter": False, "ondemand": False}
        text = TEXT.match(ftype)
        array = ARRAY.match(ftype)
        if ftype in INTS:
            width = INTS[ftype][0]
        elif text:
            width = int(text.group(2))
            if width == 0:
                fail(path, number, "a text field of 0 bytes")
            if text.group(1) == "cstr" and current["kind"] == "reply":
                fail(path, number, "cstr is for requests; a reply's text is text[N]")
        elif ftype == TEXT_TO_END:
            if current["kind"] != "reply":
                fail(path, number, f"{TEXT_TO_END} is for replies")
            width = 0
        elif array:
            field["element"] = array.group(1)
            if array.group(2).isdigit():
                if current["kind"] != "reply":
                    fail(path, number, f"{ftype} is for replies; a request lists its fields")
                field["count"] = int(array.group(2))
                if field["count"] == 0:
                    fail(path, number, "a run of 0 elements")
                width = field["count"] * INTS[field["element"]][0]
            else:
                counter = next((f for f in current["fields"] if f["name"] == array.group(2)), None)
                if counter is None or counter["type"] not in COUNTS or counter["const"] is not None:
                    fail(path, number, f"'{array.group(2)}' is no earlier u8, i8 or u16 field "
                                       "to count the list")
                counter["counter"] = True
                field["count"] = counter
                width = 0
        elif ftype in BODY:
            if current["kind"] != "reply" and not ftype.startswith("msg"):
                fail(path, number, f"{ftype} is for replies")
            width = BODY[ftype]
        else:
            fail(path, number, f"unknown type '{ftype}'")
        if words[2] == "=":
            if current["kind"] != "request" or ftype not in INTS or len(words) != 4:
                fail(path, number, "'<offset> <int type> = <value>' is a request's constant")
            field["const"] = parse_number(path, number, words[3], "value")
            if field["const"] < 0 or field["const"] >= 1 << (8 * width):
                fail(path, number, f"{field['const']} does not fit {ftype}")
            field["name"] = None
        else:
            if not IDENT.match(words[2]):
                fail(path, number, f"'{words[2]}' is not a field name")
            field["name"] = words[2]
            if current["kind"] == "reply" and words[2] in READ_NAMES:
                fail(path, number, f"'{words[2]}' is a name of the reader's own")
            if ftype.startswith("msg"):
                if len(words) == 4 and words[3] == "*" and current["kind"] == "reply":
                    field["ondemand"] = True
                elif len(words) != 4 or not CXX_TYPE.match(words[3]):
                    fail(path, number, f"'{ftype} <name> <message type>' expected")
                else:
                    field["msgtype"] = words[3]
            elif len(words) != 3:
                fail(path, number, f"unexpected words after '{words[2]}'")
        stamp = (current["kind"] == "request" and current["header"] and at == STAMP_AT and
                 ftype == "u32" and field["name"] and not current["fields"])
        if at < current["header"] and not stamp:
            fail(path, number, f"offset {at} lies in the header")
        previous = current["fields"][-1] if current["fields"] else None
        if previous:
            if is_tail(previous):
                what = ("a message parsed on demand" if previous["ondemand"] else
                        "a body" if previous["type"] in BODY else f"the {previous['type']}")
                fail(path, number, f"{what} is the last field of its {current['kind']}")
            if at < previous["at"]:
                fail(path, number, f"offset {at} comes after the field at {previous['at']}: "
                                   "offsets increase")
            if at < previous["at"] + previous["width"]:
                fail(path, number, f"offset {at} overlaps the field at {previous['at']}")
        if field["name"] and any(f["name"] == field["name"] for f in current["fields"]):
            fail(path, number, f"field '{field['name']}' appears twice")
        field["width"] = width
        if field["ondemand"]:
            # Its length ends the fixed part, or starts right after it when the message is
            # optional (absent from a reply that ends with the fixed part).
            if at + width != current["size"] and at != current["size"]:
                fail(path, number, f"the body length at {at} must end the fixed part "
                                   f"({current['size']} bytes) or start right after it")
        elif ftype in BODY:
            if at + width != current["size"]:
                fail(path, number, f"the body length at {at} must end the fixed part "
                                   f"({current['size']} bytes)")
        elif is_tail(field):
            if at != current["size"]:
                fail(path, number, f"the {ftype} at {at} must start where the fixed part "
                                   f"ends ({current['size']} bytes)")
        elif at + width > current["size"]:
            fail(path, number, f"field at {at} of {width} bytes runs past {current['size']}")
        current["fields"].append(field)
    return includes, commands


def is_tail(field):
    """A field after which nothing follows: a body, a counted list, a text to the end."""
    return (field["type"] in BODY or field["type"] == TEXT_TO_END or
            isinstance(field["count"], dict))


def writer_of(t):
    """The CmdWriter operation and reader operation of an integer type."""
    return {"i8": "u8", "i32": "u32"}.get(t, t)


def request_class(c):
    name = c["name"]
    out = [f"// {name} ({c['id'] if c['id'] is not None else 'no gateway id'}), "
           f"{c['size']} bytes.",
           f"class {name} : public CmdWriter {{", "public:"]
    if c["id"] is not None:
        out += [f"    static constexpr uint16_t ID = {c['id']};"]
    out += [f"    static constexpr uint32_t kSize = {c['size']};"]
    if c["id"] is not None:
        out += [f"    static_assert(ID == Cmd::Id::{name});"]
    ctor = ["u16(0, ID);"] if c["id"] is not None else []
    setters = []
    for f in c["fields"]:
        at, t = f["at"], f["type"]
        if f["const"] is not None:
            ctor.append(f"{writer_of(t)}({at}, {f['const']});")
            continue
        if f["counter"]:
            continue  # written by the list's setter
        text = TEXT.match(t)
        if t in BODY:
            setters.append(f"    // The message after the fixed part, its length at {at}; false, with a log")
            setters.append("    // line and nothing changed, when the command would pass the largest size.")
            setters.append(f"    bool set_{f['name']}(const {f['msgtype']}& v) {{ "
                           f"return message({at}, {f['width']}, v); }}")
        elif isinstance(f["count"], dict):
            counter, element = f["count"], f["element"]
            ctype, etype = INTS[counter["type"]][1], INTS[element][1]
            limit = f"std::numeric_limits<{ctype}>::max()"
            most = (1 << (8 * INTS[counter["type"]][0] - (counter["type"][0] == "i"))) - 1
            setters.append(f"    // The list after the fixed part, its count at {counter['at']}: at most "
                           f"{most} go out, the rest")
            setters.append("    // is dropped with a log line.")
            setters.append(f"    {name}& set_{f['name']}(const std::vector<{etype}>& v) {{")
            setters.append(f"        const uint32_t n = list(v.size(), {limit}, "
                           f"{INTS[element][0]});")
            setters.append(f"        {writer_of(counter['type'])}({counter['at']}, "
                           f"static_cast<{INTS[writer_of(counter['type'])][1]}>(n));")
            setters.append(f"        for (uint32_t i = 0; i < n; ++i) "
                           f"{writer_of(element)}({at} + {INTS[element][0]} * i, "
                           f"static_cast<{INTS[writer_of(element)][1]}>(v[i]));")
            setters.append("        return *this;")
            setters.append("    }")
        elif text:
            size = int(text.group(2))
            copy = size if text.group(1) == "text" else size - 1
            setters.append(f"    {name}& set_{f['name']}(const std::string& v) {{ "
                           f"text({at}, {copy}, v); return *this; }}")
        else:
            ctype = INTS[t][1]
            writer = writer_of(t)
            cast = f"static_cast<{INTS[writer][1]}>(v)" if writer != t else "v"
            setters.append(f"    {name}& set_{f['name']}({ctype} v) {{ "
                           f"{writer}({at}, {cast}); return *this; }}")
    out.append(f"    {name}() : CmdWriter(kSize) {{ {' '.join(ctor)} }}".replace("{  }", "{}"))
    out += setters
    out.append("};")
    return out


def reply_struct(c):
    name = c["name"]
    out = [f"// {name} ({c['id'] if c['id'] is not None else 'no gateway id'}): "
           f"{c['size']} bytes of fixed part.",
           f"struct {name} {{"]
    if c["id"] is not None:
        out += [f"    static constexpr uint16_t ID = {c['id']};"]
    out += [f"    static constexpr uint32_t kFixedSize = {c['size']};"]
    if c["id"] is not None:
        out += [f"    static_assert(ID == Cmd::Id::{name});"]
    reads, after = [], []
    for f in c["fields"]:
        at, t, n = f["at"], f["type"], f["name"]
        text = TEXT.match(t)
        if t in INTS:
            out.append(f"    {INTS[t][1]} {n} = 0;")
            reads.append(f"        {n} = static_cast<{INTS[t][1]}>(r.{writer_of(t)}({at}));")
        elif text:
            out.append(f"    std::string {n};")
            reads.append(f"        {n} = r.text({at}, {text.group(2)});")
        elif t == TEXT_TO_END:
            out.append(f"    std::string {n};  // to its first zero or the command's end")
            out.append(f"    bool has_{n} = false;  // false: the command ends at {at}")
            reads.append(f"        has_{n} = r.has({at}, 1);")
            reads.append(f"        if (has_{n}) {n} = r.textToEnd({at});")
        elif f["element"]:
            element = f["element"]
            etype, width = INTS[element][1], INTS[element][0]
            read = (f"static_cast<{etype}>(r.{writer_of(element)}({at} + {width} * i))")
            if isinstance(f["count"], dict):
                counter = f["count"]["name"]
                out.append(f"    std::vector<{etype}> {n};  // {counter} of them, none when negative")
                reads.append(f"        const uint32_t {n}_count = {counter} > 0 ? uint32_t({counter}) : 0;")
                reads.append(f"        if (!r.require({at} + {width}u * {n}_count)) return false;")
                reads.append(f"        {n}.assign({n}_count, 0);")
                reads.append(f"        for (uint32_t i = 0; i < {n}_count; ++i) {n}[i] = {read};")
            else:
                out.append(f"    std::array<{etype}, {f['count']}> {n}{{}};")
                reads.append(f"        for (uint32_t i = 0; i < {f['count']}; ++i) {n}[i] = {read};")
        elif t.startswith("body"):
            width = "Qar::CmdReader::Length16" if t == "body16" else "Qar::CmdReader::Length32"
            out.append(f"    const uint8_t* {n} = nullptr;  // inside the received command")
            out.append(f"    uint32_t {n}_length = 0;")
            reads.append(f"        r.body({at}, {width}, {n}, {n}_length);")
        elif f["ondemand"]:
            on_demand(f, reads, after)
        else:
            width = "Qar::CmdReader::Length16" if t == "msg16" else "Qar::CmdReader::Length32"
            out.append(f"    {f['msgtype']} {n};")
            reads.append(f"        r.message({at}, {width}, {n});")
    out.append("    // Reads every field; false (logged by the reader) when the command is shorter")
    out.append("    // than its fixed part (or the list it counts), an embedded body runs past it")
    out.append("    // or does not parse.")
    out.append("    bool read(const void* cmd, uint32_t size) {")
    out.append("        Qar::CmdReader r(cmd, size);")
    out.append("        if (!r.require(kFixedSize)) return false;")
    out += reads
    out.append("        return r.ok();")
    out.append("    }")
    out += after
    out.append("};")
    return out


def on_demand(f, reads, after):
    """A message marked `*`: read() keeps the command, parse_<field> parses the message into the
    type the handler picks."""
    at, n = f["at"], f["name"]
    width = "Qar::CmdReader::Length16" if f["type"] == "msg16" else "Qar::CmdReader::Length32"
    reads.append("        cmd_ = cmd;")
    reads.append("        size_ = size;")
    after.append(f"    // The message after the length at {at}, parsed into the type the")
    after.append("    // caller picks; false (logged) when it runs past the command or does")
    after.append("    // not parse. Valid while the command read is.")
    after.append(f"    bool parse_{n}(google::protobuf::MessageLite& message) const {{")
    after.append("        Qar::CmdReader r(cmd_, size_);")
    after.append(f"        return r.message({at}, {width}, message);")
    after.append("    }")
    after.append("")
    after.append("private:")
    after.append("    const void* cmd_ = nullptr;")
    after.append("    uint32_t size_ = 0;")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    path, names, output = sys.argv[1:]
    includes, commands = read_layouts(path, read_ids(names))
    lines = ["// Generated by net/gen_layouts.py from net/layouts.def; do not edit.",
             "// Req::<name> lays out a request; Ret::<name> reads a reply (see layouts.def).",
             "#pragma once", "", "#include <array>", "#include <cstdint>", "#include <limits>",
             "#include <string>", "#include <vector>", "",
             '#include "net/cmdid.h"', '#include "net/cmdreader.h"', '#include "net/cmdwriter.h"']
    lines += [f"#include {h}" for h in includes]
    lines += ["", "namespace Req {", ""]
    for c in commands:
        if c["kind"] == "request":
            lines += request_class(c) + [""]
    lines += ["}  // namespace Req", "", "namespace Ret {", ""]
    for c in commands:
        if c["kind"] == "reply":
            lines += reply_struct(c) + [""]
    lines += ["}  // namespace Ret", ""]
    write(output, "\n".join(lines))


if __name__ == "__main__":
    main()
