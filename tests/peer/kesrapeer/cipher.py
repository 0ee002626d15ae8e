"""One direction of the stream cipher: a DES key and the rotating 32-bit block mask.

Each 8-byte block is transformed only when the mask's top bit is set; the mask then rotates
left by one whether or not the block was transformed, and the walk goes on across calls, so
the two ends must count the same blocks (pad blocks included).
"""
from .des import Des


class CipherDirection:
    def __init__(self, key, mask, sp_table=None, encipher=True):
        self.encipher = encipher
        self.sp_table = sp_table
        self.set_key(key, mask)

    def set_key(self, key, mask):
        """New key, new mask: the block count starts afresh."""
        self.des = Des(key, self.sp_table)
        self.mask = mask & 0xFFFFFFFF

    def walk(self, data):
        """Transforms every whole block of data; returns the bytes (trailing 0-7 untouched)."""
        out = bytearray(data)
        crypt = self.des.encrypt_block if self.encipher else self.des.decrypt_block
        mask = self.mask
        for off in range(0, len(out) - len(out) % 8, 8):
            if mask & 0x80000000:
                out[off:off + 8] = crypt(bytes(out[off:off + 8]))
            mask = ((mask << 1) | (mask >> 31)) & 0xFFFFFFFF
        self.mask = mask
        return bytes(out)


def transformed_blocks(mask, count):
    """Indices of the blocks among the next `count` that a walk from `mask` transforms."""
    picked = []
    for n in range(count):
        if mask & 0x80000000:
            picked.append(n)
        mask = ((mask << 1) | (mask >> 31)) & 0xFFFFFFFF
    return picked
