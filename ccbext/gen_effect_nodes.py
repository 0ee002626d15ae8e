#!/usr/bin/env python3
"""Generates the effect node classes and their registration table from effectnodes.def.

    gen_effect_nodes.py effectnodes.def OUTPUT_FOLDER

Writes OUTPUT_FOLDER/ccbext/effectnodes.h and OUTPUT_FOLDER/effectnodes.cpp. A malformed
data file stops the build with the file, the line and what is wrong.
"""
import os
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cmake"))
from gen_common import fail, write  # noqa: E402

IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
FLAGS = {"yes": True, "no": False}
KINDS = ("base", "own", "none")


def read(path):
    rows = []
    seen = {}
    with open(path, encoding="utf-8") as source:
        for number, text in enumerate(source, 1):
            text = text.split("#", 1)[0].strip()
            if not text:
                continue
            fields = text.split()
            if len(fields) != 3:
                fail(path, number, "expected 3 fields (class registered callbacks), found %d"
                     % len(fields))
            name, registered, kind = fields
            if not IDENT.match(name):
                fail(path, number, "'%s' is not a C++ class name" % name)
            if name in seen:
                fail(path, number, "class '%s' already listed on line %d" % (name, seen[name]))
            if registered not in FLAGS:
                fail(path, number, "registered must be yes or no, not '%s'" % registered)
            if kind not in KINDS:
                fail(path, number, "callbacks must be one of %s, not '%s'"
                     % (", ".join(KINDS), kind))
            if kind == "base" and rows:
                fail(path, number, "the base class must be the first line")
            if kind != "base" and not rows:
                fail(path, number, "the first line must be the base class")
            if kind == "base" and not FLAGS[registered]:
                fail(path, number, "the base class must be registered")
            seen[name] = number
            rows.append((name, FLAGS[registered], kind))
    if not rows:
        fail(path, 1, "no classes listed")
    return rows


def main():
    if len(sys.argv) != 3:
        sys.stderr.write("usage: gen_effect_nodes.py effectnodes.def OUTPUT_FOLDER\n")
        sys.exit(2)
    path, out = sys.argv[1], sys.argv[2]
    rows = read(path)
    banner = "// Generated from ccbext/effectnodes.def by ccbext/gen_effect_nodes.py; do not edit.\n"

    header = [banner, "#pragma once\n\n#include <cstddef>\n\n#include \"ccbext/animatenode.h\"\n",
              "#include \"ccbext/effectnode.h\"\n"]
    for name, _, kind in rows:
        if kind == "own":
            header.append("#include \"ccbext/%s.h\"\n" % name.lower())
    header.append("\n")
    for name, _, kind in rows:
        if kind == "none":
            header.append("class %s : public EffectNode<%s> {\npublic:\n"
                          "    static constexpr const char* kTypeName = \"%s\";\n};\n\n"
                          % (name, name, name))
    header.append(
        "// A class of the table: its type name and a maker of a new loader (autoreleased).\n"
        "struct EffectNodeEntry {\n    const char* typeName;\n    TypeLoader* (*makeLoader)();\n"
        "    bool registered;\n};\n\n"
        "// Every class of the table, registered ones in their registration order.\n"
        "extern const EffectNodeEntry kEffectNodes[];\n"
        "extern const std::size_t kEffectNodeCount;\n")

    body = [banner, "#include \"ccbext/effectnodes.h\"\n\nnamespace {\n\n"
            "template <class T>\nTypeLoader* makeLoader() {\n    return T::Loader::create();\n}\n\n"
            "}  // namespace\n\nconst EffectNodeEntry kEffectNodes[] = {\n"]
    for name, registered, _ in rows:
        body.append("    {%s::kTypeName, &makeLoader<%s>, %s},\n"
                    % (name, name, "true" if registered else "false"))
    body.append("};\n\nconst std::size_t kEffectNodeCount = sizeof(kEffectNodes) / "
                "sizeof(kEffectNodes[0]);\n")

    write(os.path.join(out, "ccbext", "effectnodes.h"), "".join(header))
    write(os.path.join(out, "effectnodes.cpp"), "".join(body))


if __name__ == "__main__":
    main()
