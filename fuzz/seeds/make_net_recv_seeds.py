#!/usr/bin/env python3
"""Writes the seeds of fuzz/net_recv.cpp into fuzz/seeds/net_recv/.

Each seed is a mode byte (see fuzz/net_recv.cpp) and a stream of packets as a peer would send
it: batches padded to whole blocks, enciphered with OpenSSL's DES (through ctypes) under the
client settings' default initial key when the mode asks for the cipher.
"""
import ctypes
import os
import struct
import zlib

INITIAL_KEY = bytes.fromhex("3a1f5c7e9b2d4068")
SESSION_KEY = bytes([0x21, 0x43, 0xA5, 0x87, 0x09, 0xBA, 0xDC, 0xFE])
HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "net_recv")

crypto = ctypes.CDLL("libcrypto.so.3")


class Des:
    def __init__(self, key, mask):
        self.schedule = ctypes.create_string_buffer(128)
        crypto.DES_set_key_unchecked(ctypes.c_char_p(key), self.schedule)
        self.mask = mask

    def encipher(self, data):
        out = bytearray()
        for at in range(0, len(data) - len(data) % 8, 8):
            block = data[at:at + 8]
            if self.mask & 0x80000000:
                result = ctypes.create_string_buffer(8)
                crypto.DES_ecb_encrypt(ctypes.c_char_p(bytes(block)), result, self.schedule, 1)
                block = result.raw
            self.mask = ((self.mask << 1) | (self.mask >> 31)) & 0xFFFFFFFF
            out += block
        return bytes(out) + bytes(data[len(data) - len(data) % 8:])


def packet(command, compressed=False):
    body = zlib.compress(command) if compressed else command
    return struct.pack("<I", len(body) | (0x40000000 if compressed else 0)) + body


def batch(*packets):
    data = bytearray(b"".join(packets))
    pad = (8 - len(data) % 8) % 8
    if pad:
        last = len(data) - len(packets[-1])
        header = struct.unpack_from("<I", data, last)[0] + pad
        struct.pack_into("<I", data, last, header)
        data += bytes(pad)
    return bytes(data)


def command(cmd_id, size):
    return struct.pack("<HI", cmd_id, 1600000000) + bytes((i * 7) % 251 for i in range(size - 6))


def main():
    os.makedirs(HERE, exist_ok=True)
    login = batch(packet(command(10009, 400), True))
    replies = batch(packet(command(10089, 15)), packet(command(10001, 300), True),
                    packet(b""), packet(command(10010, 7)))
    server_time = batch(packet(bytes([2, 1]) + struct.pack("<II", 0, 1600000000)))
    largest = batch(packet(command(10055, 65531)))
    stream = b"\x78\x9c\xff\xff\x00\x01garbag"  # a zlib header, then nothing deflate reads
    corrupt = struct.pack("<I", 0x40000000 | len(stream)) + stream
    seeds = {
        "plain_batches": bytes([0x00 | 3 << 1]) + replies + server_time,
        "plain_largest": bytes([0x00 | 7 << 1]) + largest,
        "plain_small_reads": bytes([0x00 | 0 << 1]) + replies,
        "oversized_length": bytes([0x00 | 7 << 1]) + struct.pack("<I", 0xFFFF) + bytes(12),
        "corrupt_stream": bytes([0x00 | 7 << 1]) + batch(corrupt),
    }
    des = Des(INITIAL_KEY, 0xFFFFFFFF)
    seeds["cipher_batches"] = bytes([0x01 | 4 << 1]) + des.encipher(replies + server_time)
    des = Des(INITIAL_KEY, 0xFFFFFFFF)
    first = des.encipher(login)
    session = Des(SESSION_KEY, SESSION_KEY[2])
    seeds["cipher_key_switch"] = bytes([0x11 | 5 << 1]) + first + session.encipher(replies * 4)
    des = Des(INITIAL_KEY, 0xFFFFFFFF)
    seeds["cipher_in_8_byte_reads"] = bytes([0x01 | 2 << 1]) + des.encipher(replies + largest)
    for name, data in seeds.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
