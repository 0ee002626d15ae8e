"""DES block function (FIPS 46) with a replaceable combined substitution table.

The key schedule, the initial and final permutations and the sixteen rounds are those of
DES. The round function looks its eight S-box outputs up in a combined table of eight groups
of 64 words, each an S-box output already passed through P, laid out and indexed as the
common DES library lays out its own combined table:

  - inside the rounds the two halves are kept as 32-bit words in which bit n of the half
    (FIPS numbering, bit 1 first) sits at bit (n + 1) mod 32 after a left rotation by 3,
    i.e. at bit (n + 2) mod 32 when bit 1 is counted as 0 (the library's "rotated" form);
  - group g (0 for S1 ... 7 for S8) is indexed by the six S-box input bits with the first
    input bit in index bit 0 and the sixth in index bit 5;
  - its entries are the group's P output in the same rotated form.

With the standard table (computed here from the FIPS S-boxes and P) the function is plain
DES; the first entries of group 0 are then 02080800 00080000 02000002 02080802.
"""

IP = (
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17, 9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7,
)

# The final permutation is the inverse of the initial one.
FP = tuple(IP.index(i) + 1 for i in range(1, 65))

E = (
    32, 1, 2, 3, 4, 5, 4, 5, 6, 7, 8, 9, 8, 9, 10, 11, 12, 13, 12, 13, 14, 15, 16, 17,
    16, 17, 18, 19, 20, 21, 20, 21, 22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1,
)

P = (
    16, 7, 20, 21, 29, 12, 28, 17, 1, 15, 23, 26, 5, 18, 31, 10,
    2, 8, 24, 14, 32, 27, 3, 9, 19, 13, 30, 6, 22, 11, 4, 25,
)

PC1 = (
    57, 49, 41, 33, 25, 17, 9, 1, 58, 50, 42, 34, 26, 18,
    10, 2, 59, 51, 43, 35, 27, 19, 11, 3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15, 7, 62, 54, 46, 38, 30, 22,
    14, 6, 61, 53, 45, 37, 29, 21, 13, 5, 28, 20, 12, 4,
)

PC2 = (
    14, 17, 11, 24, 1, 5, 3, 28, 15, 6, 21, 10, 23, 19, 12, 4, 26, 8, 16, 7, 27, 20, 13, 2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32,
)

SHIFTS = (1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1)

SBOXES = (
    ((14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7),
     (0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8),
     (4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0),
     (15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13)),
    ((15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10),
     (3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5),
     (0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15),
     (13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9)),
    ((10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8),
     (13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1),
     (13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7),
     (1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12)),
    ((7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15),
     (13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9),
     (10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4),
     (3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14)),
    ((2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9),
     (14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6),
     (4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14),
     (11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3)),
    ((12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11),
     (10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8),
     (9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6),
     (4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13)),
    ((4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1),
     (13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6),
     (1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2),
     (6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12)),
    ((13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7),
     (1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2),
     (7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8),
     (2, 1, 14, 7, 4, 10, 8, 13, 15, 12, 9, 0, 3, 5, 6, 11)),
)

MASK32 = 0xFFFFFFFF


def permute(value, width, table):
    """Applies a FIPS permutation table: output bit i (1 first) is input bit table[i-1]."""
    out = 0
    for src in table:
        out = (out << 1) | ((value >> (width - src)) & 1)
    return out


def to_rotated(half):
    """A 32-bit half in FIPS order (bit 1 the most significant) in the rotated form."""
    out = 0
    for n in range(1, 33):
        if (half >> (32 - n)) & 1:
            out |= 1 << ((n + 2) % 32)
    return out


def from_rotated(word):
    out = 0
    for n in range(1, 33):
        if (word >> ((n + 2) % 32)) & 1:
            out |= 1 << (32 - n)
    return out


def standard_sp_table():
    """The combined table of the FIPS S-boxes and P, in the layout described above."""
    table = []
    for g, sbox in enumerate(SBOXES):
        group = []
        for index in range(64):
            b = [(index >> m) & 1 for m in range(6)]  # b[0] is the first input bit
            row = (b[0] << 1) | b[5]
            col = (b[1] << 3) | (b[2] << 2) | (b[3] << 1) | b[4]
            before_p = sbox[row][col] << (28 - 4 * g)
            group.append(to_rotated(permute(before_p, 32, P)))
        table.append(tuple(group))
    return tuple(table)


def parse_sp_table(text):
    """4096 hex digits: 8 groups x 64 entries, each entry 8 digits, most significant first."""
    if len(text) != 4096:
        raise ValueError("a substitution table has 4096 hexadecimal digits")
    words = [int(text[i:i + 8], 16) for i in range(0, 4096, 8)]
    return tuple(tuple(words[g * 64:(g + 1) * 64]) for g in range(8))


def format_sp_table(table):
    return "".join("%08x" % word for group in table for word in group)


def subkeys(key):
    """The 16 48-bit round keys of the FIPS key schedule (parity bits ignored)."""
    if len(key) != 8:
        raise ValueError("a DES key has 8 bytes")
    cd = permute(int.from_bytes(key, "big"), 64, PC1)
    c, d = cd >> 28, cd & 0xFFFFFFF
    keys = []
    for shift in SHIFTS:
        c = ((c << shift) | (c >> (28 - shift))) & 0xFFFFFFF
        d = ((d << shift) | (d >> (28 - shift))) & 0xFFFFFFF
        keys.append(permute((c << 28) | d, 56, PC2))
    return keys


def round_keys(key):
    """The 16 round keys of an 8-byte key, each as eight 6-bit group indices."""
    keys = []
    for k in subkeys(key):
        groups = []
        for g in range(8):
            six = (k >> (42 - 6 * g)) & 0x3F  # FIPS order: the first bit is the top bit
            groups.append(int("{:06b}".format(six)[::-1], 2))  # first bit into index bit 0
        keys.append(tuple(groups))
    return tuple(keys)


def _byte_tables(width_in, table, splitter):
    """Per input byte, the contribution of that byte to a permutation, pre-split."""
    tables = []
    nbytes = width_in // 8
    for pos in range(nbytes):
        entries = []
        for value in range(256):
            entries.append(splitter(permute(value << (8 * (nbytes - 1 - pos)), width_in, table)))
        tables.append(tuple(entries))
    return tuple(tables)


def _split_rotated(block):
    return to_rotated(block >> 32), to_rotated(block & MASK32)


_IP_TABLES = _byte_tables(64, IP, _split_rotated)


def _build_fp_tables():
    # Input: the pre-output R16 L16 as the two rotated words, byte by byte.
    tables = []
    for word in range(2):
        for pos in range(4):
            entries = []
            for value in range(256):
                rotated = value << (8 * (3 - pos))
                half = from_rotated(rotated)
                block = half << 32 if word == 0 else half
                entries.append(permute(block, 64, FP))
            tables.append(tuple(entries))
    return tuple(tables)


_FP_TABLES = _build_fp_tables()

_STANDARD = None


def standard_table():
    global _STANDARD
    if _STANDARD is None:
        _STANDARD = standard_sp_table()
    return _STANDARD


class Des:
    """One DES key with a combined substitution table; blocks are independent."""

    def __init__(self, key, sp_table=None):
        self.sp = sp_table if sp_table is not None else standard_table()
        self.keys = round_keys(bytes(key))
        self.keys_reversed = tuple(reversed(self.keys))

    def _crypt(self, block, keys):
        t = _IP_TABLES
        lr = [t[i][block[i]] for i in range(8)]
        left = 0
        right = 0
        for l_part, r_part in lr:
            left |= l_part
            right |= r_part
        sp0, sp1, sp2, sp3, sp4, sp5, sp6, sp7 = self.sp
        for k0, k1, k2, k3, k4, k5, k6, k7 in keys:
            r2 = right | (right << 32)
            f = (sp0[((r2 >> 2) & 63) ^ k0] ^ sp1[((r2 >> 6) & 63) ^ k1]
                 ^ sp2[((r2 >> 10) & 63) ^ k2] ^ sp3[((r2 >> 14) & 63) ^ k3]
                 ^ sp4[((r2 >> 18) & 63) ^ k4] ^ sp5[((r2 >> 22) & 63) ^ k5]
                 ^ sp6[((r2 >> 26) & 63) ^ k6] ^ sp7[((r2 >> 30) & 63) ^ k7])
            left, right = right, left ^ f
        # The last round is not followed by a swap: the pre-output is R16 L16.
        f = _FP_TABLES
        out = (f[0][right >> 24] | f[1][(right >> 16) & 255] | f[2][(right >> 8) & 255]
               | f[3][right & 255] | f[4][left >> 24] | f[5][(left >> 16) & 255]
               | f[6][(left >> 8) & 255] | f[7][left & 255])
        return out.to_bytes(8, "big")

    def encrypt_block(self, block):
        return self._crypt(block, self.keys)

    def decrypt_block(self, block):
        return self._crypt(block, self.keys_reversed)


def reference_encrypt(key, block, decrypt=False):
    """Plain FIPS 46 DES, bit by bit, with E, the S-boxes and P: the check of the fast path."""
    keys = subkeys(key)
    if decrypt:
        keys.reverse()
    b = permute(int.from_bytes(block, "big"), 64, IP)
    left, right = b >> 32, b & MASK32
    for k in keys:
        x = permute(right, 32, E) ^ k
        s_out = 0
        for g in range(8):
            six = (x >> (42 - 6 * g)) & 0x3F
            row = ((six >> 4) & 2) | (six & 1)
            col = (six >> 1) & 0xF
            s_out = (s_out << 4) | SBOXES[g][row][col]
        left, right = right, left ^ permute(s_out, 32, P)
    return permute((right << 32) | left, 64, FP).to_bytes(8, "big")
