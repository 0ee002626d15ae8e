#!/usr/bin/env python3
"""Writes whole packs (at least 680024 bytes each, so fuzz/pack.cpp reads them as they are)
into the folder given; tools/fuzz.sh makes them there before running the pack target, as
they are too large to keep. The layout and hash are those of the pack fixtures of the tests.

    fuzz/seeds/make_pack_raw_seeds.py OUTDIR
"""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(here)), "tests", "qar", "data"))
import make_pack_fixtures as packs  # noqa: E402


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_pack_raw_seeds.py OUTDIR")
    os.makedirs(sys.argv[1], exist_ok=True)
    seeds = {
        "raw_empty": [],
        "raw_stored_and_zlib": [
            (b"ui/hello.txt", b"hello pack\n", 9),
            (b"data\\table.txt", b"row\t1\n" * 50, 0),
            (b"L" * 64, b"long", 9),
        ],
        "raw_same_home_slot": [
            (b"ui/hello.txt", b"first", 9),
            (packs.colliding_name(b"ui/hello.txt"), b"second" * 20, 0),
        ],
    }
    for name, entries in seeds.items():
        with open(os.path.join(sys.argv[1], name), "wb") as out:
            out.write(packs.build_pack(entries))


if __name__ == "__main__":
    main()
