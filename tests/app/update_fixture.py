#!/usr/bin/env python3
"""Writes the resource-update fixture with Python's own struct and zlib.

  update_fixture.py SERVER PACKAGED EXPECTED VERSION KIND

SERVER    the HTTP server's root: res/flist.dat<VERSION> and the resource bodies
PACKAGED  the app's packaged assets
EXPECTED  the files the download folder must hold afterwards (besides flist.dat)
KIND      "normal": a matching, a changed (same size, other CRC), a new packed, a new stored
          and a corrupt packed file; "clean": the same without the corrupt one; "hostile":
          names that must never become paths.
"""
import os
import struct
import sys
import zlib

STORED_KINDS = {"png", "fo", "mp3", "jpeg", "jpg", "ccz", "orvdata", "webp"}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def travel_name(name):
    ext = name.rsplit(".", 1)[1] if "." in name else ""
    return name if ext in STORED_KINDS else name + ".orv"


def body(name, content):
    if travel_name(name).endswith(".orv"):
        return struct.pack("<I", len(content)) + zlib.compress(content)
    return content


def record(name, content):
    """The download size is the length of the body as it travels."""
    raw = name.encode() if isinstance(name, str) else name
    field = raw[:128].ljust(128, b"\0")
    crc = zlib.crc32(content) & 0xFFFFFFFF
    text = raw.decode("latin-1")
    return field + struct.pack("<IIIB3x", len(body(text, content)), crc, len(content), 0)


def main():
    server, packaged, expected, version, kind = sys.argv[1:6]
    res = os.path.join(server, "res")
    records = []
    if kind in ("normal", "clean"):
        same = b"<same>packaged and listed alike</same>"
        write(os.path.join(packaged, "ui/same.xml"), same)
        records.append(record("ui/same.xml", same))

        old, new = b"<changed>old</changed>", b"<changed>new</changed>"
        assert len(old) == len(new)
        write(os.path.join(packaged, "ui/changed.xml"), old)
        records.append(record("ui/changed.xml", new))

        files = {"ui/changed.xml": new,
                 "ui/a.xml": b"<a>" + b"packed body " * 40 + b"</a>",
                 "img/b.png": bytes(range(256)) * 3,
                 "sub dir/with blank.txt": b"a name with blanks travels with %20"}
        for name in ("ui/a.xml", "img/b.png", "sub dir/with blank.txt"):
            records.append(record(name, files[name]))
        for name, content in files.items():
            crc = zlib.crc32(content) & 0xFFFFFFFF
            write(os.path.join(res, "%s_%d" % (travel_name(name), crc)), body(name, content))
            write(os.path.join(expected, name), content)
    if kind == "normal":
        # Listed, but its body is no zlib stream: never stored.
        broken = b"<broken>listed</broken>"
        records.append(record("ui/broken.xml", broken))
        crc = zlib.crc32(broken) & 0xFFFFFFFF
        write(os.path.join(res, "ui/broken.xml.orv_%d" % crc),
              struct.pack("<I", len(broken)) + b"not a zlib stream at all")
    if kind == "hostile":
        evil = b"escaped"
        for name in ("../evil.txt", "ui/../../evil.txt", "/tmp/evil.txt", "ui//evil.txt",
                     "ui/e\tvil.txt", "ui/e\nvil.txt", "ui/e\\vil.txt", b"x" * 128):
            records.append(record(name, evil))
            if isinstance(name, str):
                crc = zlib.crc32(evil) & 0xFFFFFFFF
                write(os.path.join(res, "%s_%d" % (travel_name(name).lstrip("/"), crc)),
                      body(name, evil))
    write(os.path.join(res, "flist.dat" + version),
          struct.pack("<I", len(records)) + b"".join(records))
    write(os.path.join(server, "version.html"), version.encode())
    write(os.path.join(server, "zonelist.xml"), b"<zones><zone id=\"1\"/></zones>")
    os.makedirs(expected, exist_ok=True)


if __name__ == "__main__":
    main()
