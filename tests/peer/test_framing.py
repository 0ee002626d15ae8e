"""Framing, compression, batching and padding, and the lazy deciphering of the reader."""
import os
import random
import struct
import sys
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kesrapeer.cipher import CipherDirection  # noqa: E402
from kesrapeer.framing import ProtocolError, StreamReader, frame, pad_batch  # noqa: E402

KEY = bytes.fromhex("3a1f5c7e9b2d4068")
SESSION = bytes.fromhex("1122a53344556677")


def header(packet):
    return struct.unpack_from("<I", packet)[0]


class FrameTest(unittest.TestCase):
    def test_compression_threshold(self):
        cases = [
            # body, compressed
            (b"a" * 32, False),
            (b"a" * 33, True),
            (b"a" * 65531, True),
            (random.Random(1).randbytes(65531), False),  # its zlib stream would not fit
        ]
        for body, compressed in cases:
            with self.subTest(size=len(body), compressed=compressed):
                packet = frame(body)
                h = header(packet)
                self.assertEqual(bool(h & 0x40000000), compressed)
                self.assertEqual(h & 0xFFFF, len(packet) - 4)
                self.assertEqual(h & ~0x4000FFFF & 0xFFFFFFFF, 0)
                payload = packet[4:]
                self.assertEqual(zlib.decompress(payload) if compressed else payload, body)

    def test_longest_command_is_refused_beyond_65531(self):
        with self.assertRaises(ValueError):
            frame(bytes(65532))

    def test_uncompressed_when_asked(self):
        self.assertEqual(header(frame(b"a" * 100, compress=False)), 100)


class PadTest(unittest.TestCase):
    def test_pad_tables(self):
        cases = [
            # bodies of the packets of one batch, pad, lengths in the headers after padding
            ([9], 3, [12]),          # a 13-byte packet
            ([12], 0, [12]),         # a 16-byte packet
            ([6, 3], 7, [6, 10]),    # 10 + 7 bytes: only the second header grows
            ([4], 0, [4]),
            ([0], 4, [4]),
        ]
        for bodies, pad, lengths in cases:
            with self.subTest(bodies=bodies):
                packets = [frame(bytes(range(n)), compress=False) for n in bodies]
                batch = pad_batch(packets)
                self.assertEqual(len(batch), sum(len(p) for p in packets) + pad)
                self.assertEqual(len(batch) % 8, 0)
                offset, seen = 0, []
                for _ in bodies:
                    length = header(batch[offset:]) & 0xFFFF
                    seen.append(length)
                    offset += 4 + length
                self.assertEqual(seen, lengths)
                self.assertEqual(offset, len(batch))

    def test_longest_padded_command_keeps_to_sixteen_bits(self):
        batch = pad_batch([frame(random.Random(2).randbytes(65531))])
        self.assertEqual(header(batch), 65532)


class ReaderTest(unittest.TestCase):
    def test_trailing_pad_follows_an_uncompressed_command(self):
        reader = StreamReader()
        reader.feed(pad_batch([frame(b"123456789", compress=False)]))
        packet = reader.next_packet()
        self.assertEqual(packet.command, b"123456789\0\0\0")
        self.assertTrue(packet.block_end)
        self.assertIsNone(packet.pad)

    def test_pad_after_a_zlib_stream_is_ignored(self):
        body = b"x" * 40 + bytes(range(50))
        reader = StreamReader()
        batch = pad_batch([frame(body)])
        reader.feed(batch)
        packet = reader.next_packet()
        self.assertTrue(packet.compressed)
        self.assertEqual(packet.command, body)
        self.assertEqual(packet.pad, (8 - (4 + len(zlib.compress(body))) % 8) % 8)

    def test_two_packets_in_one_feed_and_a_split_packet(self):
        batch = pad_batch([frame(b"first", compress=False), frame(b"second!", compress=False)])
        reader = StreamReader()
        reader.feed(batch + batch[:5])
        self.assertEqual(reader.next_packet().command, b"first")
        self.assertEqual(reader.next_packet().command[:7], b"second!")
        self.assertIsNone(reader.next_packet())
        reader.feed(batch[5:])
        self.assertEqual(reader.next_packet().command, b"first")

    def test_length_over_the_padded_maximum_is_a_protocol_error(self):
        reader = StreamReader()
        reader.feed(struct.pack("<I", 65533) + bytes(65533))
        with self.assertRaises(ProtocolError):
            reader.next_packet()

    def test_body_that_does_not_inflate_has_no_command(self):
        reader = StreamReader()
        reader.feed(struct.pack("<I", 0x40000000 | 12) + b"not zlib at!")
        packet = reader.next_packet()
        self.assertTrue(packet.compressed)
        self.assertIsNone(packet.command)

    def test_blocks_after_a_key_switch_are_deciphered_under_the_new_key(self):
        send = CipherDirection(KEY, 0xFFFFFFFF)
        first = send.walk(pad_batch([frame(b"under the initial key", compress=False)]))
        send.set_key(SESSION, SESSION[2])
        second = send.walk(pad_batch([frame(b"a" * 200, compress=False)] * 3))
        reader = StreamReader(CipherDirection(KEY, 0xFFFFFFFF, encipher=False))
        reader.feed(first + second)  # both arrive in one receive
        self.assertEqual(reader.next_packet().command[:21], b"under the initial key")
        self.assertTrue(reader.at_block_boundary())
        reader.decipher.set_key(SESSION, SESSION[2])
        for _ in range(2):
            self.assertEqual(reader.next_packet().command, b"a" * 200)
        self.assertEqual(reader.next_packet().command[:200], b"a" * 200)


if __name__ == "__main__":
    unittest.main()
