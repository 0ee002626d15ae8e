#!/usr/bin/env python3
"""The star-up request (10188, 62 bytes) the star-up screen must send, laid out by
tests/peer/request_layouts.py's own `cmd`: the hero's id at offset 6, then the material card
ids in ascending order at offsets 14, 22, ... 54, the rest zero. The time stamp (bytes 2 to 5)
is left 0.

    star_requests.py HERO MATERIAL...   prints the request's bytes as hex
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "peer"))
from request_layouts import cmd  # noqa: E402

hero = int(sys.argv[1])
materials = sorted(int(a) for a in sys.argv[2:])[:6]
fields = [(6, "Q", hero)] + [(14 + 8 * i, "Q", m) for i, m in enumerate(materials)]
print(cmd(10188, 62, *fields).hex())
