#!/usr/bin/env python3
"""Writes urlencode_vectors.txt: inputs with Python's urllib.parse.quote_plus(s, safe='-._~'),
the independent reference for StringUtil::urlencode.
Each line: <input hex> <encoded text>."""
import os
import random
from urllib.parse import quote_plus

inputs = [bytes([b]) for b in range(256)]
inputs += [
    b"a b",
    b"key=statistics&value=12 34",
    b"http://example.com/a path/?x=1+2",
    "\u6218\u6597 \u82f1\u96c4".encode("utf-8"),
    b"~-._ALPHA-omega_09",
    b"%20+%",
]
rng = random.Random(20150629)
for _ in range(40):
    inputs.append(bytes(rng.randrange(256) for _ in range(rng.randrange(1, 40))))

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "urlencode_vectors.txt"), "w") as out:
    for data in inputs:
        out.write(f"{data.hex()} {quote_plus(data, safe='-._~')}\n")
