#!/usr/bin/env python3
"""Writes the seeds of fuzz/net_dispatch.cpp into fuzz/seeds/net_dispatch/.

Each seed is a mode byte (see fuzz/net_dispatch.cpp) and a plain stream of packets (the mode
leaves the cipher's masks at 0): the login server's replies for the login-server phase, and
for the game phase one well-formed command for each of the connection's own callbacks, a
carrier and the server-time command.
"""
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "net_dispatch")
EVERYTHING, ONE_BYTE = 7, 0
PHASE_LOGIN, PHASE_GAME = 0, 1


def packet(command, compressed=False):
    body = zlib.compress(command) if compressed else command
    return struct.pack("<I", len(body) | (0x40000000 if compressed else 0)) + body


def stream(*commands):
    data = bytearray(b"".join(packet(c, len(c) > 32) for c in commands))
    return bytes(data)


def cmd(cmd_id, fields=b""):
    return struct.pack("<HI", cmd_id, 0) + fields


def body32(message):
    return struct.pack("<I", len(message)) + message


def success_reply(k=10):
    r = bytearray(95)
    r[0:2] = bytes([104, 4])
    struct.pack_into("<QI", r, 6, 10001, 4242)
    r[18:27] = b"127.0.0.1"
    struct.pack_into("<H", r, 34, 4000)
    r[94] = k
    return bytes(r)


# A protobuf body of one length-delimited field 1 holding an empty message, and one varint.
EMPTY_ENTRY = b"\x0a\x00"
VARINT_FIELD = b"\x08\x2a"

GAME = [
    cmd(10001, b"msg.RetSuShineHighTime".ljust(32, b"\0") + b"\0" + body32(VARINT_FIELD)),
    cmd(10010, b"\x09"),
    cmd(10002),
    cmd(10034),
    cmd(10031, struct.pack("<Q", 7)),
    cmd(10032, b"\x02" + struct.pack("<QQ", 1, 2)),
    cmd(10101, b"\x01" + struct.pack("<QQQH", 1, 2, 3, 4)),
    cmd(10104),
    cmd(10106, struct.pack("<10I", *range(10))),
    cmd(10122, struct.pack("<I", 5) + body32(EMPTY_ENTRY)),
    cmd(10137, body32(EMPTY_ENTRY)),
    cmd(10108),
    cmd(10109, b"\x03\x01" + body32(b"\x22\x04\x08\x01\x10\x01")),
    cmd(10111, struct.pack("<Q", 42)),
    cmd(10058, b"\x01\x02" + body32(VARINT_FIELD)),
    cmd(10066, struct.pack("<HHI", 1, 5, 77)),
    cmd(10055, struct.pack("<H", 1)),
    cmd(10132, body32(VARINT_FIELD)),
    cmd(10131, b"\x01" + body32(VARINT_FIELD)),
    cmd(10151, b"\x02"),
    cmd(10154, b"\x00"),
    cmd(10187, struct.pack("<H", 2) + VARINT_FIELD),
    cmd(10189, b"\x00"),
    cmd(10194, struct.pack("<H", 0)),
    cmd(10223, struct.pack("<I", 0) + b"name\0"),
    bytes([2, 1]) + struct.pack("<II", 0, 1700000000),
]

# name: (phase, receive size index, commands)
SEEDS = {
    "login_success": (PHASE_LOGIN, EVERYTHING, [success_reply()]),
    "login_failure": (PHASE_LOGIN, EVERYTHING, [bytes([104, 3, 0, 0, 0, 0, 15])]),
    "login_key_outside": (PHASE_LOGIN, EVERYTHING, [success_reply(200)]),
    "game_every_callback": (PHASE_GAME, EVERYTHING, GAME),
    "game_small_reads": (PHASE_GAME, ONE_BYTE, GAME[:6]),
}


def main():
    os.makedirs(HERE, exist_ok=True)
    for name, (phase, chunk, commands) in SEEDS.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(bytes([phase | chunk << 3]) + stream(*commands))


if __name__ == "__main__":
    main()
