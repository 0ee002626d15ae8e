#!/usr/bin/env python3
"""Builds pack and file-list fixtures with an MPQ hash and layout of its own, the independent
reference for the framework's pack reader, string hash and flist.dat reader.

usage: make_pack_fixtures.py OUTDIR
Writes into OUTDIR:
  fixture.pack    a pack file (24-byte header, 5000 slots, 5000 entries, data region)
  pack_entries.txt one line per entry: <name hex> <compression kind> <content hex>
  hashes.txt      one line per text: <text hex or -> <kind 0> <kind 1> <kind 2> <kind 3> (hex)
  flist.dat       a resource file list
  flist_records.txt one line per record: <name field hex> <download> <crc> <size> <flag>
                  <reserved> <pad0> <pad1>
  flist_cuts.txt  one line per cut length N of flist.dat, for which it writes
  flist_cut_N.dat the first N bytes of flist.dat (a list shorter than its count)
  flist_cut_N_records.txt the records such a list reads as, in the flist_records.txt form:
                  the cut file zero-filled to the length its count asks for
"""
import os
import struct
import sys
import zlib

SLOTS = 5000
ENTRY_TABLE = 24 + SLOTS * 8
DATA_REGION = ENTRY_TABLE + SLOTS * 128


def crypt_table():
    table = [0] * 0x500
    seed = 0x00100001
    for column in range(256):
        for row in range(5):
            seed = (seed * 125 + 3) % 0x2AAAAB
            high = (seed & 0xFFFF) << 16
            seed = (seed * 125 + 3) % 0x2AAAAB
            table[row * 256 + column] = high | (seed & 0xFFFF)
    return table


CRYPT = crypt_table()


def mpq_hash(text: bytes, kind: int) -> int:
    seed1, seed2 = 0x7FED7FED, 0xEEEEEEEE
    for ch in text:
        if ord("a") <= ch <= ord("z"):
            ch -= 32
        seed1 = (CRYPT[kind * 256 + ch] ^ ((seed1 + seed2) & 0xFFFFFFFF)) & 0xFFFFFFFF
        seed2 = (ch + seed1 + seed2 + (seed2 << 5) + 3) & 0xFFFFFFFF
    return seed1


def entry_key(name: bytes) -> bytes:
    return name.replace(b"/", b"\\")


def home_slot(name: bytes) -> int:
    position = mpq_hash(entry_key(name), 0)
    signed = position - (1 << 32) if position & 0x80000000 else position
    return abs(signed) % SLOTS


def colliding_name(with_name: bytes) -> bytes:
    for i in range(100000):
        candidate = b"collide%d.txt" % i
        if home_slot(candidate) == home_slot(with_name):
            return candidate
    raise SystemExit("no colliding name found")


def build_pack(entries):
    slots = [None] * SLOTS
    heads = [b"\0" * 128] * SLOTS
    data = bytearray()
    for name, content, kind in entries:
        slot = home_slot(name)
        while slots[slot] is not None:
            slot = (slot + 1) % SLOTS
        key = entry_key(name)
        hash_a, hash_b = mpq_hash(key, 1), mpq_hash(key, 2)
        slots[slot] = (hash_a, hash_b)
        stored = zlib.compress(content) if kind == 0 else content
        head = struct.pack("<II64s36xIIIB3xI", hash_a, hash_b, name[:64], len(data),
                           len(stored), len(content), kind, 0)
        assert len(head) == 128
        heads[slot] = head
        data += stored
    out = bytearray(struct.pack("<IIIB3xII", 198367, 0, 0, 1, SLOTS, 0))
    for slot in slots:
        out += struct.pack("<II", *(slot or (0, 0)))
    for head in heads:
        out += head
    assert len(out) == DATA_REGION
    return bytes(out + data)


def main():
    outdir = sys.argv[1]
    os.makedirs(outdir, exist_ok=True)

    long_name = b"L" * 60 + b".txt"  # fills the 64-byte field, no terminator
    entries = [
        (b"ui/hello.txt", b"hello pack\n", 9),
        (b"data\\table.txt", b"row\t1\n" * 50, 0),
        (b"sound/a.mp3", bytes((i * 7) & 0xFF for i in range(300)), 9),
        (long_name, b"long", 9),
        (b"../evil.txt", b"outside", 9),
    ]
    entries.append((colliding_name(b"ui/hello.txt"), b"same home slot", 0))
    with open(os.path.join(outdir, "fixture.pack"), "wb") as f:
        f.write(build_pack(entries))
    with open(os.path.join(outdir, "pack_entries.txt"), "w") as f:
        for name, content, kind in entries:
            f.write(f"{name.hex()} {kind} {content.hex() or '-'}\n")

    texts = [b"", b"a", b"ui\\a.png", b"UI\\A.PNG", b"(hash table)", b"(block table)",
             b"arr\\units.dat", "\u6218\u6597.png".encode("utf-8"), bytes(range(1, 256))]
    with open(os.path.join(outdir, "hashes.txt"), "w") as f:
        for text in texts:
            hashes = " ".join("%08x" % mpq_hash(text, kind) for kind in range(4))
            f.write(f"{text.hex() or '-'} {hashes}\n")

    records = [
        (b"ui/a.png", 100, zlib.crc32(b"a"), 200, 2, 7, 0xAB, 0xCD),
        (b"KESRA_resources/b.txt", 5, zlib.crc32(b"b"), 5, 1, 0, 0, 0),
        (b"x" * 124 + b".txt", 1, 2, 3, 0, 0, 0, 0),  # fills the 128-byte field
        (b"../../etc/passwd", 1, 1, 1, 3, 0, 0, 0),
        (b"/abs/path", 1, 1, 1, 1, 0, 0, 0),
    ]
    flist = struct.pack("<I", len(records))
    for name, download, crc, size, flag, reserved, pad0, pad1 in records:
        flist += struct.pack("<128sIIIBBBB", name.ljust(128, b"\0"), download, crc, size, flag,
                             reserved, pad0, pad1)
    with open(os.path.join(outdir, "flist.dat"), "wb") as f:
        f.write(flist)
    write_flist_records(os.path.join(outdir, "flist_records.txt"), flist)

    # Cut inside the count, right after it, inside the name and inside the numbers of a
    # record, on a record boundary, and one byte short of the whole list.
    cuts = [2, 4, 4 + 60, 4 + 144 + 130, 4 + 2 * 144, 4 + 5 * 144 - 1]
    with open(os.path.join(outdir, "flist_cuts.txt"), "w") as f:
        for cut in cuts:
            f.write(f"{cut}\n")
            with open(os.path.join(outdir, f"flist_cut_{cut}.dat"), "wb") as data:
                data.write(flist[:cut])
            count = struct.unpack("<I", flist[:cut][:4].ljust(4, b"\0"))[0]
            whole = flist[:cut].ljust(4 + count * 144, b"\0")
            write_flist_records(os.path.join(outdir, f"flist_cut_{cut}_records.txt"), whole)


def write_flist_records(path, flist):
    count = struct.unpack("<I", flist[:4])[0]
    with open(path, "w") as text:
        for i in range(count):
            field, download, crc, size, flag, reserved, pad0, pad1 = struct.unpack(
                "<128sIIIBBBB", flist[4 + i * 144:4 + (i + 1) * 144])
            text.write(f"{field.hex()} {download} {crc} {size} {flag} {reserved} {pad0} {pad1}\n")


if __name__ == "__main__":
    main()
