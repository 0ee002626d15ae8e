#!/usr/bin/env python3
"""Writes the builders of the game's fixed-layout requests and the checked readers of the
fixed-layout replies from layouts.def.

usage: gen_layouts.py <layouts.def> <commands.def> <output header>

Each `request` becomes a class Req::<name>, a CmdWriter of the command's size with the id
written and one setter per field (a request's message field, the last, is appended after the
fixed part by a setter that answers false when it does not fit the largest command); each `reply` becomes a struct Ret::<name> with one member
per field and `read(cmd, size)`, which reads every field through Qar::CmdReader (a row of
values into a std::array, or a std::vector as long as its count field says; a text to the end;
a message marked `*` only when the handler calls parse_<field> with the type it picks). Stops
with "file:line: what is wrong", writing nothing, when the data file breaks a rule: a command
name not in commands.def or with another id, an unknown type, an offset inside the header,
fields out of order or overlapping, a field past the command's size, a body, text to the end
or counted row that is not the last field or not where the fixed part ends, a count that is
not an earlier u8 or u16 field, or a name used twice.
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
BODY = {"body16": 2, "body32": 4, "msg16": 2, "msg32": 4}
# A reply's text from its offset to the first zero or the end of the command.
TEXT_TO_END = "text[]"
# A reply's row of values: a fixed number, or as many as an earlier u8/u16 field counts.
ARRAY = re.compile(r"(u8|i8|u16|u32|i32|u64)\[(\d+|[A-Za-z_][A-Za-z0-9_]*)\]$")
# A reply's message marked `*`, parsed when the handler asks, into the type it picks.
ON_DEMAND = "message parsed on demand"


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
            cid = parse_number(path, number, words[2], "id")
            size = parse_number(path, number, words[3], "size")
            if name not in ids:
                fail(path, number, f"'{name}' is not in commands.def")
            if ids[name] != cid:
                fail(path, number, f"'{name}' has id {ids[name]} in commands.def, not {cid}")
            if size < HEADER:
                fail(path, number, f"size {size} is shorter than the {HEADER}-byte header")
            if any(c["kind"] == kind and c["name"] == name for c in commands):
                fail(path, number, f"{kind} '{name}' appears twice")
            current = {"kind": kind, "name": name, "id": cid, "size": size, "fields": [],
                       "line": number}
            commands.append(current)
            continue
        if current is None:
            fail(path, number, "a field before any request or reply")
        at = parse_number(path, number, words[0], "offset")
        if len(words) < 3:
            fail(path, number, "'<offset> <type> <name>' expected")
        ftype = words[1]
        field = {"at": at, "type": ftype, "line": number, "const": None, "msgtype": None,
                 "tail": "body" if ftype in BODY else None}
        text = TEXT.match(ftype)
        array = ARRAY.match(ftype)
        if ftype in INTS:
            width = INTS[ftype][0]
        elif ftype == TEXT_TO_END or array:
            if current["kind"] != "reply":
                fail(path, number, f"{ftype} is for replies")
            width = reply_row_width(path, number, current, field, array)
        elif text:
            width = int(text.group(2))
            if width == 0:
                fail(path, number, "a text field of 0 bytes")
            if text.group(1) == "cstr" and current["kind"] == "reply":
                fail(path, number, "cstr is for requests; a reply's text is text[N]")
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
            if ftype.startswith("msg"):
                if len(words) == 4 and words[3] == "*" and current["kind"] == "reply":
                    field["tail"] = ON_DEMAND
                elif len(words) != 4 or not CXX_TYPE.match(words[3]):
                    fail(path, number, f"'{ftype} <name> <message type>' expected")
                else:
                    field["msgtype"] = words[3]
            elif len(words) != 3:
                fail(path, number, f"unexpected words after '{words[2]}'")
        if at < HEADER:
            fail(path, number, f"offset {at} lies in the header")
        previous = current["fields"][-1] if current["fields"] else None
        if previous:
            if previous["tail"]:
                fail(path, number,
                     f"a {previous['tail']} is the last field of its {current['kind']}")
            if at < previous["at"]:
                fail(path, number, f"offset {at} comes after the field at {previous['at']}: "
                                   "offsets increase")
            if at < previous["at"] + previous["width"]:
                fail(path, number, f"offset {at} overlaps the field at {previous['at']}")
        if field["name"] and any(f["name"] == field["name"] for f in current["fields"]):
            fail(path, number, f"field '{field['name']}' appears twice")
        field["width"] = width
        if field["tail"] and field["tail"] != "body":
            check_reply_tail(path, number, current, field)
        elif ftype in BODY:
            if at + width != current["size"]:
                fail(path, number, f"the body length at {at} must end the fixed part "
                                   f"({current['size']} bytes)")
        elif at + width > current["size"]:
            fail(path, number, f"field at {at} of {width} bytes runs past {current['size']}")
        current["fields"].append(field)
    return includes, commands


def reply_row_width(path, number, reply, field, array):
    """The bytes a reply's text to the end (none: it follows the fixed part) or row of values
    takes in the fixed part; a counted row (none either) names its earlier u8/u16 count."""
    if not array:
        field["tail"] = "text to the end"
        return 0
    field["element"], count = array.group(1), array.group(2)
    if count.isdigit():
        field["count"] = int(count)
        if field["count"] == 0:
            fail(path, number, "an array of 0 values")
        return INTS[field["element"]][0] * field["count"]
    counter = [f for f in reply["fields"] if f["name"] == count]
    if not counter or counter[0]["type"] not in ("u8", "u16"):
        fail(path, number, f"the count '{count}' is not an earlier u8 or u16 field")
    field["count"] = count
    field["tail"] = "counted array"
    return 0


def check_reply_tail(path, number, reply, field):
    """A text to the end or a counted row starts where the fixed part ends; a message parsed
    on demand has its length end the fixed part, or start there when the message is optional."""
    at, size = field["at"], reply["size"]
    if field["type"] in BODY:
        if at + field["width"] != size and at != size:
            fail(path, number, f"the body length at {at} must end the fixed part ({size} "
                               "bytes) or start right after it")
    elif at != size:
        fail(path, number, f"the {field['tail']} at {at} must start right after the fixed part "
                           f"({size} bytes)")


def request_class(c):
    out = [f"// {c['name']} ({c['id']}), {c['size']} bytes.",
           f"class {c['name']} : public CmdWriter {{", "public:",
           f"    static constexpr uint16_t ID = {c['id']};",
           f"    static constexpr uint32_t kSize = {c['size']};",
           f"    static_assert(ID == Cmd::Id::{c['name']});"]
    ctor = [f"u16(0, ID);"]
    setters = []
    for f in c["fields"]:
        at, t = f["at"], f["type"]
        if f["const"] is not None:
            ctor.append(f"{t if t != 'i32' else 'u32'}({at}, {f['const']});")
            continue
        text = TEXT.match(t)
        if t in BODY:
            setters.append(f"    // The message after the fixed part, its length at {at}; false, with a log")
            setters.append("    // line and nothing changed, when the command would pass the largest size.")
            setters.append(f"    bool set_{f['name']}(const {f['msgtype']}& v) {{ "
                           f"return message({at}, {f['width']}, v); }}")
        elif text:
            size = int(text.group(2))
            copy = size if text.group(1) == "text" else size - 1
            setters.append(f"    {c['name']}& set_{f['name']}(const std::string& v) {{ "
                           f"text({at}, {copy}, v); return *this; }}")
        else:
            ctype = INTS[t][1]
            writer = {"i8": "u8", "i32": "u32"}.get(t, t)
            cast = f"static_cast<{INTS[writer][1]}>(v)" if writer != t else "v"
            setters.append(f"    {c['name']}& set_{f['name']}({ctype} v) {{ "
                           f"{writer}({at}, {cast}); return *this; }}")
    out.append(f"    {c['name']}() : CmdWriter(kSize) {{ {' '.join(ctor)} }}")
    out += setters
    out.append("};")
    return out


def reply_struct(c):
    out = [f"// {c['name']} ({c['id']}): {c['size']} bytes of fixed part.",
           f"struct {c['name']} {{",
           f"    static constexpr uint16_t ID = {c['id']};",
           f"    static constexpr uint32_t kFixedSize = {c['size']};",
           f"    static_assert(ID == Cmd::Id::{c['name']});"]
    reads, after = [], []
    for f in c["fields"]:
        at, t, n = f["at"], f["type"], f["name"]
        text = TEXT.match(t)
        if "element" in f or t == TEXT_TO_END or f["tail"] == ON_DEMAND:
            reply_field_code(f, out, reads, after)
        elif t in INTS:
            out.append(f"    {INTS[t][1]} {n} = 0;")
            reads.append(f"        {n} = static_cast<{INTS[t][1]}>(r.{ {'i32': 'u32'}.get(t, t)}({at}));")
        elif text:
            out.append(f"    std::string {n};")
            reads.append(f"        {n} = r.text({at}, {text.group(2)});")
        elif t.startswith("body"):
            width = "Qar::CmdReader::Length16" if t == "body16" else "Qar::CmdReader::Length32"
            out.append(f"    const uint8_t* {n} = nullptr;  // inside the received command")
            out.append(f"    uint32_t {n}_length = 0;")
            reads.append(f"        r.body({at}, {width}, {n}, {n}_length);")
        else:
            width = "Qar::CmdReader::Length16" if t == "msg16" else "Qar::CmdReader::Length32"
            out.append(f"    {f['msgtype']} {n};")
            reads.append(f"        r.message({at}, {width}, {n});")
    out.append("    // Reads every field; false (logged by the reader) when the command is shorter")
    out.append("    // than its fixed part (or the rows it counts), an embedded body runs past")
    out.append("    // it or does not parse.")
    out.append("    bool read(const void* cmd, uint32_t size) {")
    out.append("        Qar::CmdReader r(cmd, size);")
    out.append("        if (!r.require(kFixedSize)) return false;")
    out += reads
    out.append("        return r.ok();")
    out.append("    }")
    out += after
    out.append("};")
    return out


def reply_field_code(f, members, reads, after):
    """The member, the read and any later part of a reply's row of values, text to the end or
    message parsed on demand (which keeps the command to parse it from)."""
    at, t, n = f["at"], f["type"], f["name"]
    if t == TEXT_TO_END:
        members.append(f"    std::string {n};  // empty when the command ends at {at}")
        reads.append(f"        {n} = r.has({at}, 1) ? r.textToEnd({at}) : std::string();")
        return
    if "element" not in f:
        width = "Qar::CmdReader::Length16" if t == "msg16" else "Qar::CmdReader::Length32"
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
        return
    element = f["element"]
    ctype, step = INTS[element][1], INTS[element][0]
    offset = f"{at} + i" if step == 1 else f"{at} + {step} * i"
    value = f"static_cast<{ctype}>(r.{ {'i32': 'u32'}.get(element, element)}({offset}))"
    if isinstance(f["count"], int):
        members.append(f"    std::array<{ctype}, {f['count']}> {n}{{}};")
        reads.append(f"        for (uint32_t i = 0; i < {f['count']}; ++i) {n}[i] = {value};")
        return
    members.append(f"    std::vector<{ctype}> {n};  // as many as {f['count']} says")
    reads.append(f"        if (!r.require({at} + {step}u * {f['count']})) return false;")
    reads.append(f"        {n}.assign({f['count']}, 0);")
    reads.append(f"        for (uint32_t i = 0; i < {f['count']}; ++i) {n}[i] = {value};")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    path, names, output = sys.argv[1:]
    includes, commands = read_layouts(path, read_ids(names))
    lines = ["// Generated by handler/gen_layouts.py from handler/layouts.def; do not edit.",
             "// Req::<name> lays out a request; Ret::<name> reads a reply (see layouts.def).",
             "#pragma once", "", "#include <array>", "#include <cstdint>", "#include <string>",
             "#include <vector>", "",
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
