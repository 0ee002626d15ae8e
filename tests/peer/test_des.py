"""The peers' DES against the classic vector, the bit-by-bit reference and OpenSSL."""
import os
import random
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kesrapeer import des  # noqa: E402


def openssl_des_ecb(key, data, decrypt=False):
    """OpenSSL's DES-ECB of data, or None when this OpenSSL has no legacy provider."""
    args = ["openssl", "enc", "-des-ecb", "-nopad", "-K", key.hex(),
            "-provider", "legacy", "-provider", "default"]
    if decrypt:
        args.append("-d")
    try:
        done = subprocess.run(args, input=data, capture_output=True, timeout=60)
    except (OSError, subprocess.TimeoutExpired):
        return None
    return done.stdout if done.returncode == 0 else None


class DesTest(unittest.TestCase):
    def test_classic_vector(self):
        cipher = des.Des(bytes.fromhex("133457799BBCDFF1"))
        block = cipher.encrypt_block(bytes.fromhex("0123456789ABCDEF"))
        self.assertEqual(block.hex(), "85e813540f0ab405")
        self.assertEqual(cipher.decrypt_block(block).hex(), "0123456789abcdef")

    def test_table_driven_rounds_match_the_bitwise_reference(self):
        rng = random.Random(7)
        for _ in range(50):
            key = bytes(rng.getrandbits(8) for _ in range(8))
            block = bytes(rng.getrandbits(8) for _ in range(8))
            cipher = des.Des(key)
            self.assertEqual(cipher.encrypt_block(block), des.reference_encrypt(key, block))
            self.assertEqual(cipher.decrypt_block(block),
                             des.reference_encrypt(key, block, decrypt=True))

    def test_matches_openssl_des_ecb(self):
        rng = random.Random(11)
        keys = [bytes.fromhex("3a1f5c7e9b2d4068"), bytes.fromhex("1122a53344556677"),
                bytes(8), bytes([0xFF] * 8)] + [
                    bytes(rng.getrandbits(8) for _ in range(8)) for _ in range(4)]
        data = bytes(rng.getrandbits(8) for _ in range(8 * 16))
        for key in keys:
            expected = openssl_des_ecb(key, data)
            if expected is None:
                self.skipTest("openssl without the legacy provider")
            cipher = des.Des(key)
            ours = b"".join(cipher.encrypt_block(data[i:i + 8]) for i in range(0, len(data), 8))
            self.assertEqual(ours, expected, key.hex())
            back = b"".join(cipher.decrypt_block(ours[i:i + 8]) for i in range(0, len(ours), 8))
            self.assertEqual(back, data)

    def test_parity_bits_are_ignored(self):
        key = bytes.fromhex("133457799BBCDFF1")
        flipped = bytes(b ^ 1 for b in key)
        block = bytes.fromhex("0123456789ABCDEF")
        self.assertEqual(des.Des(key).encrypt_block(block), des.Des(flipped).encrypt_block(block))

    def test_sboxes_rows_are_permutations(self):
        for sbox in des.SBOXES:
            for row in sbox:
                self.assertEqual(sorted(row), list(range(16)))

    def test_standard_table_has_the_common_libraries_layout(self):
        table = des.standard_table()
        self.assertEqual(["%08x" % w for w in table[0][:4]],
                         ["02080800", "00080000", "02000002", "02080802"])
        self.assertEqual(["%08x" % w for w in table[1][:4]],
                         ["40108010", "00000000", "00108000", "40100000"])

    def test_table_text_round_trip(self):
        text = des.format_sp_table(des.standard_table())
        self.assertEqual(len(text), 4096)
        self.assertEqual(des.parse_sp_table(text), des.standard_table())
        with self.assertRaises(ValueError):
            des.parse_sp_table(text[:-8])

    def test_another_table_changes_the_cipher_and_still_inverts(self):
        table = list(list(group) for group in des.standard_table())
        table[3][17], table[3][18] = table[3][18], table[3][17]
        table = tuple(tuple(g) for g in table)
        key = bytes.fromhex("3a1f5c7e9b2d4068")
        rng = random.Random(3)
        changed = 0
        for _ in range(20):
            block = bytes(rng.getrandbits(8) for _ in range(8))
            ours = des.Des(key, table).encrypt_block(block)
            changed += ours != des.Des(key).encrypt_block(block)
            self.assertEqual(des.Des(key, table).decrypt_block(ours), block)
        self.assertGreater(changed, 0)


if __name__ == "__main__":
    unittest.main()
