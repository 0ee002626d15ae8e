#!/usr/bin/env python3
"""Writes the table of login failure texts as C++ from net/data/loginfailtext.txt.

  gen_loginfailtext.py DATA_FILE OUTPUT_CPP
"""
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cmake"))
from gen_common import write  # noqa: E402


def c_string(text):
    out = []
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        if ch in '\\"':
            out.append("\\" + ch)
        elif 0x20 <= byte < 0x7F:
            out.append(ch)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def main(data_file, output):
    texts = []
    with open(data_file, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            reason, sep, text = line.partition("\t")
            if not sep or not reason.isdigit() or int(reason) != len(texts) or not text:
                sys.exit("%s:%d: expected '<reason %d><tab><text>'" % (data_file, number, len(texts)))
            texts.append(text)
    lines = ["// Generated from net/data/loginfailtext.txt by net/gen_loginfailtext.py; do not edit.",
             '#include "net/loginfailtext.h"', "",
             "const char* const LoginFailText::texts[LoginFailText::kCount] = {"]
    lines += ["    %s,  // %d" % (c_string(t), i) for i, t in enumerate(texts)]
    lines += ["};", ""]
    if len(texts) != 35:
        sys.exit("%s: %d reasons, the table holds 35" % (data_file, len(texts)))
    write(output, "\n".join(lines))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
