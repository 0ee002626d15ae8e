#!/usr/bin/env python3
"""Writes the seeds of fuzz/login_reply.cpp into fuzz/seeds/login_reply/: the login server's
replies as it sends them (success with the key at 36 + k, failure) and a few near misses."""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "login_reply")


def success(k=10, size=95, address=b"127.0.0.1"):
    r = bytearray(max(size, 95))
    r[0:2] = bytes([104, 4])
    struct.pack_into("<QI", r, 6, 10001, 4242)
    r[18:18 + len(address)] = address
    struct.pack_into("<H", r, 34, 4000)
    r[94] = k
    return bytes(r[:size])


SEEDS = {
    "success": success(),
    "success_last_key_place": success(51),
    "success_key_outside": success(52),
    "success_short": success(size=60),
    "success_unterminated_address": success(address=b"1234567890123456"),
    "failure": bytes([104, 3, 0, 0, 0, 0, 4]),
    "failure_short": bytes([104, 3]),
    "other": bytes([104, 9, 1]),
}


def main():
    os.makedirs(HERE, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
