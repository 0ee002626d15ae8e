#!/usr/bin/env python3
"""Writes the seeds of fuzz/handler_replies.cpp into fuzz/seeds/handler_replies/: records of
(kind, 16-bit length, bytes) holding replies as the gateway sends them: the user data with and
without a role, the role failures, and a short and an over-long command."""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "handler_replies")


def record(kind, data):
    return struct.pack("<BH", kind, len(data)) + data


def command(cid, size, *fields):
    b = bytearray(size)
    struct.pack_into("<H", b, 0, cid)
    for at, fmt, value in fields:
        if fmt.endswith("s"):
            b[at:at + len(value)] = value
        else:
            struct.pack_into("<" + fmt, b, at, value)
    return bytes(b)


USER_DATA = command(10009, 110, (6, "Q", 42), (14, "32s", b"seed-hero"), (46, "I", 5),
                    (108, "H", 0xFFFF))
NO_ROLE = command(10009, 110, (6, "Q", 42))

SEEDS = {
    "login_with_role": record(1, USER_DATA),
    "login_without_role": record(1, NO_ROLE),
    "role_failures": record(1, command(10008, 10, (6, "I", 1))) +
    record(1, command(10008, 10, (6, "I", 2))) + record(1, command(10211, 6)),
    "short_and_long": record(1, USER_DATA[:60]) + record(1, USER_DATA + bytes(40)),
    "carried_messages": record(128, b"\x08\x01") + record(140, b"\x0a\x03abc") +
    record(200, b""),
}

if __name__ == "__main__":
    os.makedirs(HERE, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(data)
