"""The block mask walk of the stream cipher."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kesrapeer.cipher import CipherDirection, transformed_blocks  # noqa: E402

KEY = bytes.fromhex("3a1f5c7e9b2d4068")


def changed_blocks(before, after):
    return [i // 8 for i in range(0, len(before) - len(before) % 8, 8)
            if before[i:i + 8] != after[i:i + 8]]


class MaskWalkTest(unittest.TestCase):
    def test_walk_tables(self):
        cases = [
            # mask, blocks walked, blocks transformed
            (0xFFFFFFFF, 32, list(range(32))),
            (0b10100101, 32, [24, 26, 29, 31]),
            (0b10100101, 64, [24, 26, 29, 31, 56, 58, 61, 63]),
            (0x80000000, 33, [0, 32]),
            (0, 32, []),
        ]
        for mask, count, expected in cases:
            with self.subTest(mask=hex(mask), count=count):
                self.assertEqual(transformed_blocks(mask, count), expected)
                data = bytes(range(256)) * (count * 8 // 256 + 1)
                data = data[:count * 8]
                out = CipherDirection(KEY, mask).walk(data)
                self.assertEqual(changed_blocks(data, out), expected)

    def test_walk_goes_on_across_calls(self):
        data = bytes(i % 251 for i in range(8 * 40))
        whole = CipherDirection(KEY, 0b10100101).walk(data)
        split = CipherDirection(KEY, 0b10100101)
        pieces = split.walk(data[:24]) + split.walk(data[24:200]) + split.walk(data[200:])
        self.assertEqual(pieces, whole)

    def test_twenty_bytes_transform_two_blocks_and_leave_four(self):
        direction = CipherDirection(KEY, 0xFFFFFFFF)
        data = bytes(range(20))
        out = direction.walk(data)
        self.assertEqual(changed_blocks(data, out), [0, 1])
        self.assertEqual(out[16:], data[16:])
        self.assertEqual(direction.mask, 0xFFFFFFFF)
        direction = CipherDirection(KEY, 0x80000001)
        direction.walk(bytes(20))
        self.assertEqual(direction.mask, 0x00000006)

    def test_decipher_inverts_encipher_with_the_same_mask(self):
        data = bytes(i * 7 % 256 for i in range(8 * 70))
        sent = CipherDirection(KEY, 0xA5).walk(data)
        self.assertEqual(CipherDirection(KEY, 0xA5, encipher=False).walk(sent), data)

    def test_new_key_restarts_the_block_count(self):
        direction = CipherDirection(KEY, 0xFFFFFFFF)
        direction.walk(bytes(8 * 5))
        direction.set_key(bytes.fromhex("1122a53344556677"), 0xA5)
        self.assertEqual(direction.mask, 0xA5)
        data = bytes(8 * 32)
        self.assertEqual(changed_blocks(data, direction.walk(data)), [24, 26, 29, 31])


if __name__ == "__main__":
    unittest.main()
