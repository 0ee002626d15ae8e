#!/usr/bin/env python3
"""The rune requests the rune screens build themselves, laid out by
tests/peer/request_layouts.py's own `cmd` from their descriptions:

- 10192, the rune equip, 24 bytes: the hero card id (u64) at 6, the rune card id (u64, 0 for
  none) at 14, the slot (u16) at 22;
- 10193, the rune star-up, 16 + 8 n bytes: the rune that gains stars (u64) at 6, the number
  of fed runes (u16) at 14, the fed rune ids (u64 each, in picking order) from 16.

The time stamp (bytes 2 to 5) is 0, as it is before the connection stamps it. Prints one line
per case: <command> <hero or target> <rune or ''> <slot or ''> <fed ids joined by ','> <hex>,
the empty fields written as '-'.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "peer"))
from request_layouts import cmd  # noqa: E402

U64 = 0x1122334455667788

for hero, rune, slot in [(7050, 7101, 1), (U64, 0, 3), (5001, 7108, 0)]:
    data = cmd(10192, 24, (6, "Q", hero), (14, "Q", rune), (22, "H", slot))
    print(10192, hero, rune, slot, "-", data.hex())

for target, fed in [(7103, []), (7103, [7108]), (U64, [7000 + k for k in range(20)])]:
    fields = [(6, "Q", target), (14, "H", len(fed))]
    fields += [(16 + 8 * k, "Q", rune) for k, rune in enumerate(fed)]
    data = cmd(10193, 16 + 8 * len(fed), *fields)
    print(10193, target, "-", "-", ",".join(str(r) for r in fed) or "-", data.hex())
