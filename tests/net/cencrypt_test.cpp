/*
 * Checks a cipher object that transforms buffers in place in 8-byte blocks, with either DES or
 * RC5. Results are compared with published vectors and with a separate DES implementation, down to
 * the key schedule. A test selects the method, then sets the key, then calls encdec, which returns
 * the number of bytes left over or a negative code. The later tests cover the 32-bit masks: the
 * top bit decides whether a block is transformed, and the mask turns left by one per block. Each
 * direction has its own mask, and it carries over between calls, so the order of calls on one
 * object matters.
 */
#include "net/cencrypt.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "net/referencedes.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Reads two digits per byte, in either case. An odd last digit is dropped, so "0A1" gives the
// single byte 0x0A, and a pair that does not start with a hex digit makes std::stoul throw.
Bytes fromHex(const std::string& hex) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// Takes the low eight bits of each draw. The generator is passed by reference so that successive
// calls go on through one sequence, and the fixed seeds in the tests make every run use the same
// data.
Bytes randomBytes(std::mt19937& random, size_t count) {
    Bytes bytes(count);
    for (auto& byte : bytes) byte = static_cast<uint8_t>(random());
    return bytes;
}

// Selecting the method also sets both masks to all ones, so the object transforms every block
// until a test sets another mask. No length goes with the key, so it must hold 8 bytes.
CEncrypt desWithKey(const Bytes& key) {
    CEncrypt cipher;
    cipher.setEncMethod(CEncrypt::ENCDEC_DES);
    cipher.set_key_des(key.data());
    return cipher;
}

TEST(CEncryptDes, TheClassicVectorEnciphersAndDeciphers) {
    CEncrypt cipher = desWithKey(fromHex("133457799BBCDFF1"));
    Bytes block = fromHex("0123456789ABCDEF");
    // The result counts the bytes left over after the last whole block, so 0 means the buffer was
    // fully processed.
    EXPECT_EQ(cipher.encdec(block.data(), 8, true), 0);
    EXPECT_EQ(block, fromHex("85E813540F0AB405"));
    EXPECT_EQ(cipher.encdec(block.data(), 8, false), 0);
    EXPECT_EQ(block, fromHex("0123456789ABCDEF"));
}

TEST(CEncryptDes, WithTheStandardTableItIsOpenSslDesOnRandomKeysAndBlocks) {
    std::mt19937 random(20150629);
    for (int round = 0; round < 500; ++round) {
        const Bytes key = randomBytes(random, 8);
        const Bytes plain = randomBytes(random, 8);
        testsupport::ReferenceDes reference(key.data());
        Bytes expected = plain;
        reference.encipher(expected.data());

        CEncrypt cipher = desWithKey(key);
        Bytes block = plain;
        cipher.encdec(block.data(), 8, true);
        ASSERT_EQ(block, expected) << "round " << round;
        cipher.encdec(block.data(), 8, false);
        ASSERT_EQ(block, plain) << "round " << round;

        // Deciphers a block that was not produced by enciphering. The round trip above would also
        // pass for a wrong cipher that merely undoes itself; this compares the deciphering
        // direction with the reference directly.
        Bytes other = randomBytes(random, 8);
        Bytes referenceDeciphered = other;
        reference.decipher(referenceDeciphered.data());
        cipher.encdec(other.data(), 8, false);
        ASSERT_EQ(other, referenceDeciphered) << "round " << round;
    }
}

TEST(CEncryptDes, TheKeyScheduleIsArrangedAsTheCommonDesLibraryArrangesIt) {
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        const Bytes key = randomBytes(random, 8);
        testsupport::ReferenceDes reference(key.data());
        CEncrypt cipher = desWithKey(key);
        // Sixteen rounds with two words each. Equal ciphertexts would not show how the words are
        // laid out, so each one is compared in its place.
        for (int word = 0; word < 32; ++word) {
            ASSERT_EQ(cipher.des_key_schedule()[word], reference.roundWord(word))
                << "key round " << round << ", word " << word;
        }
    }
}

TEST(CEncryptDes, AnotherSubstitutionTableGivesAnotherCipherThatStillInverts) {
    std::mt19937 random(11);
    CEncrypt::SPTable table;
    for (auto& group : table) {
        // DES is a Feistel cipher: deciphering repeats the same round function with the keys in
        // reverse order, so it inverts with any table, even a random one. Both objects below share
        // one key, which leaves the table as their only difference.
        for (auto& entry : group) entry = static_cast<uint32_t>(random());
    }
    const Bytes key = fromHex("3a1f5c7e9b2d4068");
    CEncrypt standard = desWithKey(key);
    CEncrypt own = desWithKey(key);
    own.setSPTable(table);
    for (int round = 0; round < 20; ++round) {
        const Bytes plain = randomBytes(random, 8);
        Bytes a = plain;
        Bytes b = plain;
        standard.encdec(a.data(), 8, true);
        own.encdec(b.data(), 8, true);
        EXPECT_NE(a, b);
        own.encdec(b.data(), 8, false);
        EXPECT_EQ(b, plain);
    }
}

// Rivest's published RC5-32/12/16 vectors: each ciphertext is the next plaintext.
TEST(CEncryptRc5, MatchesThePublishedVectors) {
    struct Vector {
        const char* key;
        uint32_t plain[2];
        uint32_t cipher[2];
    };
    const Vector vectors[] = {
        {"00000000000000000000000000000000", {0x00000000, 0x00000000}, {0xEEDBA521, 0x6D8F4B15}},
        {"915F4619BE41B2516355A50110A9CE91", {0xEEDBA521, 0x6D8F4B15}, {0xAC13C0F7, 0x52892B5B}},
        {"783348E75AEB0F2FD7B169BB8DC16787", {0xAC13C0F7, 0x52892B5B}, {0xB7B3422F, 0x92FC6903}},
        {"DC49DB1375A5584F6485B413B5F12BAF", {0xB7B3422F, 0x92FC6903}, {0xB278C165, 0xCC97D184}},
        {"5269F149D41BA0152497574D7F153125", {0xB278C165, 0xCC97D184}, {0x15E444EB, 0x249831DA}},
    };
    // Lays the two words out with the low byte first: i / 4 picks the word and i % 4 the byte, so
    // 0xEEDBA521 becomes 21 A5 DB EE.
    auto words = [](const uint32_t(&pair)[2]) {
        Bytes bytes(8);
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(pair[i / 4] >> (8 * (i % 4)));
        return bytes;
    };
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.key);
        CEncrypt cipher;
        cipher.setEncMethod(CEncrypt::ENCDEC_RC5);
        const Bytes key = fromHex(v.key);
        cipher.set_key_rc5(key.data(), static_cast<int>(key.size()), 12);
        Bytes block = words(v.plain);
        EXPECT_EQ(cipher.encdec(block.data(), 8, true), 0);
        EXPECT_EQ(block, words(v.cipher));
        EXPECT_EQ(cipher.encdec(block.data(), 8, false), 0);
        EXPECT_EQ(block, words(v.plain));
    }
}

TEST(CEncryptRc5, AnUnlistedRoundCountMeansSixteen) {
    const Bytes key = fromHex("915F4619BE41B2516355A50110A9CE91");
    // Builds a fresh object per call, so that neither a key schedule nor a turned mask carries
    // over from one round count to the next.
    auto encipherWith = [&](int rounds) {
        CEncrypt cipher;
        cipher.setEncMethod(CEncrypt::ENCDEC_RC5);
        cipher.set_key_rc5(key.data(), static_cast<int>(key.size()), rounds);
        Bytes block = fromHex("0011223344556677");
        cipher.encdec(block.data(), 8, true);
        return block;
    };
    // 7 gives the same ciphertext as 16, while 8 and 12 each differ from it and so are taken as
    // given.
    EXPECT_EQ(encipherWith(7), encipherWith(16));
    EXPECT_NE(encipherWith(8), encipherWith(16));
    EXPECT_NE(encipherWith(12), encipherWith(16));
}

// The mask walk, seen through which of the blocks of a run differ from the input.
std::vector<int> transformedBlocks(CEncrypt& cipher, int blocks, bool encipher = true) {
    // The input is all zero, so a block that is no longer zero was transformed; a cipher turning a
    // zero block into zero is too unlikely to matter. The cipher comes by reference because its
    // mask must stay turned after the call.
    Bytes bytes(8 * blocks, 0);
    cipher.encdec(bytes.data(), static_cast<int>(bytes.size()), encipher);
    std::vector<int> changed;
    for (int i = 0; i < blocks; ++i) {
        if (Bytes(bytes.begin() + 8 * i, bytes.begin() + 8 * i + 8) != Bytes(8, 0)) {
            changed.push_back(i);
        }
    }
    return changed;
}

TEST(CEncryptMasks, AllOnesTransformsEveryBlock) {
    CEncrypt cipher = desWithKey(fromHex("0123456789abcdef"));
    std::vector<int> all;
    // Forty blocks run past the 32 bits of the mask, so the walk has to wrap around.
    for (int i = 0; i < 40; ++i) all.push_back(i);
    EXPECT_EQ(transformedBlocks(cipher, 40), all);
    EXPECT_EQ(cipher.getEncMask(), 0xFFFFFFFFu);
}

TEST(CEncryptMasks, BitsSevenFiveTwoAndZeroPickBlocksTwentyFourTwentySixTwentyNineAndThirtyOne) {
    CEncrypt cipher = desWithKey(fromHex("0123456789abcdef"));
    // Block i looks at bit 31 - (i % 32), so bits 7, 5, 2 and 0 pick blocks 24, 26, 29 and 31, and
    // the same again 32 blocks later.
    const uint32_t mask = (1u << 7) | (1u << 5) | (1u << 2) | 1u;
    cipher.setEncMask(mask);
    EXPECT_EQ(transformedBlocks(cipher, 64), (std::vector<int>{24, 26, 29, 31, 56, 58, 61, 63}));
    EXPECT_EQ(cipher.getEncMask(), mask);  // 64 rotations by one: back where it started

    // The walk goes on across calls: two runs of 16 blocks are one run of 32.
    cipher.setEncMask(mask);
    // The first 16 blocks look at bits 31 to 16, which are all clear. The second call starts at
    // bit 15, so block 24 of the whole run is its block 8.
    EXPECT_TRUE(transformedBlocks(cipher, 16).empty());
    EXPECT_EQ(transformedBlocks(cipher, 16), (std::vector<int>{8, 10, 13, 15}));
}

TEST(CEncryptMasks, EachDirectionWalksItsOwnMask) {
    CEncrypt cipher = desWithKey(fromHex("0123456789abcdef"));
    cipher.setEncMask(0x80000000u);
    cipher.setDecMask(0x40000000u);
    EXPECT_EQ(transformedBlocks(cipher, 4, true), std::vector<int>{0});
    EXPECT_EQ(transformedBlocks(cipher, 4, false), std::vector<int>{1});
    // Four blocks turn each mask left by four: bit 31 comes round to bit 3 and bit 30 to bit 2.
    // Had the two directions shared a mask, or turned each other's, these values would differ.
    EXPECT_EQ(cipher.getEncMask(), 0x00000008u);
    EXPECT_EQ(cipher.getDecMask(), 0x00000004u);
}

TEST(CEncryptMasks, ATwentyByteCallTransformsTwoBlocksAndLeavesFourBytes) {
    CEncrypt cipher = desWithKey(fromHex("0123456789abcdef"));
    // The two top bits are set, so both whole blocks are picked. The mask turns twice, to
    // 0x00000007; the four bytes left over do not turn it.
    const uint32_t mask = 0xC0000001u;
    cipher.setEncMask(mask);
    Bytes bytes(20, 0x11);
    EXPECT_EQ(cipher.encdec(bytes.data(), 20, true), 4);
    EXPECT_NE(Bytes(bytes.begin(), bytes.begin() + 8), Bytes(8, 0x11));
    EXPECT_NE(Bytes(bytes.begin() + 8, bytes.begin() + 16), Bytes(8, 0x11));
    EXPECT_EQ(Bytes(bytes.begin() + 16, bytes.end()), Bytes(4, 0x11));
    EXPECT_EQ(cipher.getEncMask(), (mask << 2) | (mask >> 30));
}

TEST(CEncryptMasks, NothingIsTouchedWithoutAMethodOrAKeyOrAWholeBlock) {
    const Bytes original(16, 0x42);
    {
        CEncrypt none;
        Bytes bytes = original;
        EXPECT_EQ(none.encdec(bytes.data(), 16, true), -1);
        EXPECT_EQ(bytes, original);
        EXPECT_FALSE(none.enabled());
    }
    {
        CEncrypt noKey;
        noKey.setEncMethod(CEncrypt::ENCDEC_DES);
        noKey.setEncMask(0x12345678u);
        Bytes bytes = original;
        EXPECT_EQ(noKey.encdec(bytes.data(), 16, true), -1);
        EXPECT_EQ(bytes, original);
        // A refused call must not turn the mask, or later blocks would be matched with the wrong
        // bits.
        EXPECT_EQ(noKey.getEncMask(), 0x12345678u);
        CEncrypt rc5NoKey;
        rc5NoKey.setEncMethod(CEncrypt::ENCDEC_RC5);
        EXPECT_EQ(rc5NoKey.encdec(bytes.data(), 16, true), -1);
        EXPECT_EQ(bytes, original);
    }
    {
        CEncrypt unknown;
        unknown.setEncMethod(static_cast<CEncrypt::encMethod>(7));
        Bytes bytes = original;
        // An unknown method has its own code, -2, and reports it even though no key was set
        // either.
        EXPECT_EQ(unknown.encdec(bytes.data(), 16, true), -2);
        EXPECT_EQ(bytes, original);
    }
    {
        CEncrypt cipher = desWithKey(fromHex("0123456789abcdef"));
        Bytes bytes = original;
        // Less than one block is not an error: all 7 bytes are reported as left over, and the mask
        // stays as it was. A null buffer or a negative length is refused with -1, even with a key
        // in place.
        EXPECT_EQ(cipher.encdec(bytes.data(), 7, true), 7);
        EXPECT_EQ(bytes, original);
        EXPECT_EQ(cipher.getEncMask(), 0xFFFFFFFFu);
        EXPECT_EQ(cipher.encdec(nullptr, 8, true), -1);
        EXPECT_EQ(cipher.encdec(bytes.data(), -8, true), -1);
    }
}

TEST(CEncryptMasks, AFreshObjectIsAllZeroAndSelectingAMethodSetsBothMasks) {
    CEncrypt cipher;
    EXPECT_EQ(cipher.getEncMethod(), CEncrypt::ENCDEC_NONE);
    EXPECT_EQ(cipher.getEncMask(), 0u);
    EXPECT_EQ(cipher.getDecMask(), 0u);
    cipher.setEncMethod(CEncrypt::ENCDEC_DES);
    EXPECT_EQ(cipher.getEncMask(), 0xFFFFFFFFu);
    EXPECT_EQ(cipher.getDecMask(), 0xFFFFFFFFu);
    // A value that differs from both the fresh 0 and the all ones of method selection, so a reset
    // by the key call would show.
    cipher.setEncMask(5);
    const Bytes key = fromHex("0123456789abcdef");
    cipher.set_key_des(key.data());
    EXPECT_EQ(cipher.getEncMask(), 5u);  // setting a key leaves the masks alone
}

}  // namespace
