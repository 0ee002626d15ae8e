#!/usr/bin/env python3
"""Writes the DES tables of net/data/des.tables as C++ arrays.

    gen_des_tables.py <des.tables> <output header>

The header declares, in namespace desdata, kPC1[56], kPC2[48], kShifts[16], kP[32] (bit
numbers from 1 at the most significant bit, as printed) and kSBox[8][64] (row * 16 + column).
Any fault in the data file stops the build with a message naming its line.
"""
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cmake"))
from gen_common import fail as stop, write  # noqa: E402

SOURCE_NAME = "net/data/des.tables"
SIZES = {"PC1": 56, "PC2": 48, "SHIFTS": 16, "P": 32}
SIZES.update({f"S{i}": 64 for i in range(1, 9)})


def fail(line, message):
    stop(SOURCE_NAME, line, message)


def read(path):
    sections = {}
    current = None
    start = {}
    with open(path, encoding="utf-8") as source:
        for number, text in enumerate(source, 1):
            text = text.split("#", 1)[0].strip()
            if not text:
                continue
            if text.startswith("["):
                if not text.endswith("]"):
                    fail(number, "unterminated section name")
                current = text[1:-1]
                if current not in SIZES:
                    fail(number, f"unknown section {current}")
                if current in sections:
                    fail(number, f"section {current} appears twice")
                sections[current] = []
                start[current] = number
                continue
            if current is None:
                fail(number, "values before the first section")
            try:
                sections[current].extend(int(word) for word in text.split())
            except ValueError:
                fail(number, "a value is not a decimal number")
    for name, size in SIZES.items():
        if name not in sections:
            fail(0, f"section {name} is missing")
        values = sections[name]
        if len(values) != size:
            fail(start[name], f"section {name} has {len(values)} values, expected {size}")
        if name.startswith("S") and name != "SHIFTS":
            if any(not 0 <= v <= 15 for v in values):
                fail(start[name], f"section {name} has a value outside 0..15")
    check_bits(sections, start)
    return sections


def check_bits(sections, start):
    if sorted(sections["P"]) != list(range(1, 33)):
        fail(start["P"], "P is not a permutation of 1..32")
    pc1 = sections["PC1"]
    if len(set(pc1)) != 56 or any(v < 1 or v > 64 or v % 8 == 0 for v in pc1):
        fail(start["PC1"], "PC1 must pick each non-parity key bit once")
    pc2 = sections["PC2"]
    if len(set(pc2)) != 48 or any(v < 1 or v > 56 for v in pc2):
        fail(start["PC2"], "PC2 must pick 48 distinct bits of 1..56")
    if sum(sections["SHIFTS"]) != 28:
        fail(start["SHIFTS"], "the shifts must add up to 28")


def array(name, values, per_line):
    lines = []
    for i in range(0, len(values), per_line):
        lines.append("    " + ", ".join(str(v) for v in values[i:i + per_line]) + ",")
    return f"inline constexpr uint8_t {name}[{len(values)}] = {{\n" + "\n".join(lines) + "\n};\n"


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: gen_des_tables.py <des.tables> <output header>")
    sections = read(sys.argv[1])
    out = [f"// Generated from {SOURCE_NAME} by net/gen_des_tables.py; do not edit.",
           "#pragma once", "", "#include <cstdint>", "", "namespace desdata {", ""]
    out.append(array("kPC1", sections["PC1"], 7))
    out.append(array("kPC2", sections["PC2"], 6))
    out.append(array("kShifts", sections["SHIFTS"], 16))
    out.append(array("kP", sections["P"], 8))
    out.append("inline constexpr uint8_t kSBox[8][64] = {")
    for i in range(1, 9):
        values = sections[f"S{i}"]
        rows = [", ".join(str(v) for v in values[r * 16:r * 16 + 16]) for r in range(4)]
        out.append("    {" + ",\n     ".join(rows) + "},")
    out.append("};")
    out.append("")
    out.append("}  // namespace desdata")
    write(sys.argv[2], "\n".join(out) + "\n")


if __name__ == "__main__":
    main()
