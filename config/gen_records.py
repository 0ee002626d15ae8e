#!/usr/bin/env python3
"""Writes the configuration record types and their loaders from config/records.def.

    gen_records.py <records.def> <output folder>

Writes, below the output folder:
    config/configrecords.h   the record types of namespace config, their accessors and the
                             list of record files that config::init walks
    configrecords.cpp        every load operation, the accessors and that list
Each file opens with a line naming the data file. Any fault in the data file stops the build
with a message naming its line.
"""
import os
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cmake"))
from gen_common import DataError, where, write  # noqa: E402

SOURCE_NAME = "config/records.def"
source_path = SOURCE_NAME  # the file being read, for error messages
NAME = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
FILE = re.compile(r"^[A-Za-z0-9_.-]+\.xml$")
CPP_KEYWORDS = {
    "alignas", "alignof", "and", "asm", "auto", "bool", "break", "case", "catch", "char",
    "class", "const", "continue", "default", "delete", "do", "double", "else", "enum",
    "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline",
    "int", "long", "mutable", "namespace", "new", "not", "nullptr", "operator", "or",
    "private", "protected", "public", "register", "return", "short", "signed", "sizeof",
    "static", "struct", "switch", "template", "this", "throw", "true", "try", "typedef",
    "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "while", "load",
}


class Member:
    """One member of a record: a value, a nested record, a map or a list."""

    def __init__(self, kind, name, line, element=None, type_name=None):
        self.kind = kind  # "value", "nested", "map", "vector"
        self.name = name
        self.line = line
        self.element = element  # map entry or list element name
        self.type_name = type_name  # C++ type of the nested record, entry or element
        self.members = []  # members of that type (empty for a value)


class Record:
    def __init__(self, type_name, file_name, line):
        self.type_name = type_name
        self.file_name = file_name
        self.line = line
        self.members = []


def fail(line, message):
    raise DataError(where(source_path, line, message))


def check_name(line, name, what):
    if not NAME.match(name):
        fail(line, f"{what} '{name}' is not a C++ name")
    if name in CPP_KEYWORDS:
        fail(line, f"{what} '{name}' is a C++ keyword or clashes with load")


def parse_values(line, text):
    values = text.split()
    if not values:
        fail(line, "':' is followed by no value names")
    return [Member("value", name, line) for name in values]


def parse_member(line, text):
    head, colon, tail = text.partition(":")
    words = head.split()
    kind = words[0]
    if kind == "value":
        if len(words) != 2 or colon:
            fail(line, "expected: value <name>")
        member = Member("value", words[1], line)
    elif kind == "nested":
        if len(words) != 2:
            fail(line, "expected: nested <name>: <value> ...")
        member = Member("nested", words[1], line, type_name=words[1] + "_t")
    elif kind in ("map", "vector"):
        if len(words) != 4:
            fail(line, f"expected: {kind} <name> <element> <type>[: <value> ...]")
        member = Member(kind, words[1], line, element=words[2], type_name=words[3])
        if not member.type_name.endswith("_t"):
            fail(line, f"type '{member.type_name}' should end in _t")
    else:
        fail(line, f"unknown member kind '{kind}'")
    check_name(line, member.name, "member")
    if member.type_name:
        check_name(line, member.type_name, "type")
    if member.element and not NAME.match(member.element):
        fail(line, f"element '{member.element}' is not an XML name")
    if colon:
        if member.kind == "value":
            fail(line, "a value has no members")
        member.members = parse_values(line, tail)
    return member


def read(path):
    global source_path
    source_path = path
    records = []
    # Open containers by indentation: (indent, list of members, owning member or record).
    stack = []
    with open(path, encoding="utf-8") as source:
        for number, raw in enumerate(source, 1):
            text = raw.rstrip("\n")
            if "\t" in text:
                fail(number, "indent with spaces, not tabs")
            stripped = text.strip()
            if not stripped or stripped.startswith("#"):
                continue
            indent = len(text) - len(text.lstrip(" "))
            if stripped.startswith("record "):
                words = stripped.split()
                if indent != 0 or len(words) != 3:
                    fail(number, "expected, unindented: record <type> <file>")
                check_name(number, words[1], "record type")
                if not FILE.match(words[2]):
                    fail(number, f"'{words[2]}' is not an XML file name")
                record = Record(words[1], words[2], number)
                records.append(record)
                stack = [(0, record.members, record)]
                continue
            if not stack:
                fail(number, "a member before the first record")
            if indent == 0:
                fail(number, "members are indented below their record")
            while stack and indent <= stack[-1][0] and len(stack) > 1:
                stack.pop()
            parent_indent, members, owner = stack[-1]
            if isinstance(owner, Member):
                if owner.kind == "value":
                    fail(number, "a value has no members")
                if owner.members and owner.members[0].line == owner.line:
                    fail(number, f"'{owner.name}' already listed its values after ':'")
            if indent <= parent_indent:
                fail(number, "inconsistent indentation")
            member = parse_member(number, stripped)
            members.append(member)
            stack.append((indent, member.members, member))
    if not records:
        fail(1, "no records")
    for record in records:
        check_record(record)
    return records


def check_members(owner_line, owner_name, members):
    if not members:
        fail(owner_line, f"'{owner_name}' has no members")
    seen = {}
    for member in members:
        if member.name in seen:
            fail(member.line, f"'{member.name}' also at line {seen[member.name]}")
        seen[member.name] = member.line
        if member.kind != "value":
            check_members(member.line, member.name, member.members)
    types = {}
    for member in members:
        if member.type_name:
            if member.type_name in types:
                fail(member.line, f"type '{member.type_name}' also at line {types[member.type_name]}")
            types[member.type_name] = member.line


def check_record(record):
    check_members(record.line, record.type_name, record.members)


# ---- output -------------------------------------------------------------------------------

def declare(out, type_name, members, indent):
    pad = " " * indent
    out.append(f"{pad}struct {type_name} {{")
    for member in members:
        if member.kind != "value":
            declare(out, member.type_name, member.members, indent + 4)
    for member in members:
        if member.kind == "value":
            out.append(f"{pad}    Qar::VarType {member.name};")
        elif member.kind == "nested":
            out.append(f"{pad}    {member.type_name} {member.name};")
        elif member.kind == "map":
            out.append(f"{pad}    std::map<Qar::VarType, {member.type_name}> {member.name};")
        else:
            out.append(f"{pad}    std::vector<{member.type_name}> {member.name};")
    out.append(f"{pad}    void load(const Qar::XMLParser& parser, const xmlNode* node);")
    out.append(f"{pad}}};")


def define(out, scope, members):
    for member in members:
        if member.kind != "value":
            define(out, f"{scope}::{member.type_name}", member.members)
    out.append(f"void {scope}::load(const Qar::XMLParser& parser, const xmlNode* node) {{")
    out.append("    if (node == nullptr) return;")
    for member in members:
        if member.kind in ("map", "vector"):
            out.append(f"    {member.name}.clear();")
    for member in members:
        name = member.name
        if member.kind == "value":
            out.append(f'    load_value(parser, node, "{name}", {name});')
        elif member.kind == "nested":
            out.append(f'    load_nested(parser, node, "{name}", {name});')
        elif member.kind == "map":
            out.append(f'    load_map(parser, node, "{name}", "{member.element}", {name});')
        else:
            out.append(f'    load_vector("{name}", "{member.element}", {name}, parser, node);')
    out.append("}")
    out.append("")


def accessor(record):
    return record.type_name[:-2] if record.type_name.endswith("_t") else record.type_name + "_record"


def header(records):
    out = [
        f"// Generated by config/gen_records.py from {SOURCE_NAME}; do not edit.",
        "// The configuration records of the game's XML files and their loaders. Every load",
        "// empties the maps and lists of its type, then reads the members from the element in",
        "// the order listed (see config/recordload.h for the rules); a null element changes",
        "// nothing. Loading and reading belong to the game thread: reading a number caches it.",
        "#pragma once",
        "",
        "#include <cstddef>",
        "#include <map>",
        "#include <vector>",
        "",
        "#include \"qar/base/vartype.h\"",
        "#include \"qar/base/xmlparser.h\"",
        "",
        "namespace config {",
        "",
    ]
    for record in records:
        out.append(f"// From \"{record.file_name}\".")
        declare(out, record.type_name, record.members, 0)
        out.append("")
    out.append("// The process-wide records, built empty before first use; game thread only.")
    for record in records:
        out.append(f"{record.type_name}& {accessor(record)}();")
    out += [
        "",
        "// One record file: its name and the load of its record from the file's root element.",
        "struct RecordFile {",
        "    const char* fileName;",
        "    void (*load)(const Qar::XMLParser& parser, const xmlNode* root);",
        "};",
        "",
        "// The record files in the order config::init loads them.",
        "extern const RecordFile kRecordFiles[];",
        "extern const std::size_t kRecordFileCount;",
        "",
        "}  // namespace config",
        "",
    ]
    return "\n".join(out)


def source(records):
    out = [
        f"// Generated by config/gen_records.py from {SOURCE_NAME}; do not edit.",
        "#include \"config/configrecords.h\"",
        "",
        "#include \"config/recordload.h\"",
        "",
        "namespace config {",
        "",
    ]
    for record in records:
        define(out, record.type_name, record.members)
    for record in records:
        out.append(f"{record.type_name}& {accessor(record)}() {{")
        out.append(f"    static {record.type_name} record;")
        out.append("    return record;")
        out.append("}")
        out.append("")
    out.append("const RecordFile kRecordFiles[] = {")
    for record in records:
        out.append(f'    {{"{record.file_name}", [](const Qar::XMLParser& parser, const xmlNode* root) {{')
        out.append(f"         {accessor(record)}().load(parser, root);")
        out.append("     }},")
    out.append("};")
    out.append(f"const std::size_t kRecordFileCount = {len(records)};")
    out.append("")
    out.append("}  // namespace config")
    out.append("")
    return "\n".join(out)


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        records = read(argv[1])
    except DataError as error:
        print(error, file=sys.stderr)
        return 1
    write(os.path.join(argv[2], "config", "configrecords.h"), header(records))
    write(os.path.join(argv[2], "configrecords.cpp"), source(records))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
