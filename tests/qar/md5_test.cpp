/*
 * Checks the digest code against fixed vectors and against OpenSSL, feeding the same bytes whole,
 * in pieces and from streams. Each route has to end in the same hex text. A digest closes its
 * object to further input until reset, so the tests also fix that order of calls.
 */
#include "qar/base/md5.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>
#include <sstream>

namespace {

// Reference digest from OpenSSL. It shares bytesToHexString with the code under test, so that
// helper is also checked on its own at the end.
std::string opensslMd5(const std::string& data) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EXPECT_EQ(EVP_Digest(data.data(), data.size(), md, &size, EVP_md5(), nullptr), 1);
    return MD5::bytesToHexString(md, size);
}

TEST(MD5, Rfc1321TestSuite) {
    struct Case {
        std::string input, digest;
    };
    for (const Case& c : std::vector<Case>{
             {"", "d41d8cd98f00b204e9800998ecf8427e"},
             {"a", "0cc175b9c0f1b6a831c399e269772661"},
             {"abc", "900150983cd24fb0d6963f7d28e17f72"},
             {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
             {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
             {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
              "d174ab98d277d9f5a5611c2c9f419d9f"},
             {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
              "57edf4a22be3c955ac49da2e2107b67a"},
         }) {
        EXPECT_EQ(MD5(c.input).toString(), c.digest) << c.input;
        // The pointer and length constructor has to agree with the string one, including for zero
        // bytes.
        EXPECT_EQ(MD5(c.input.data(), c.input.size()).toString(), c.digest) << c.input;
    }
}

// Every length around the padding edges (55, 56, 63, 64 bytes and their multiples), fed whole
// and in random pieces, must match OpenSSL.
TEST(MD5, MatchesOpenSslOnRandomInputsAcrossBlockEdges) {
    // The fixed seed repeats the same data and piece sizes on each run, so a failing length can be
    // reproduced.
    std::mt19937 rng(1321);
    std::vector<size_t> lengths;
    // Padding adds at least nine bytes, a marker and an eight-byte length: 55 + 9 = 64 still fits
    // one block, while 56 spills into a second.
    for (size_t n = 0; n <= 200; ++n) lengths.push_back(n);
    for (size_t n : {447u, 448u, 511u, 512u, 513u, 4095u, 4096u, 10000u}) lengths.push_back(n);
    for (size_t length : lengths) {
        std::string data(length, '\0');
        for (char& c : data) c = char(rng());
        std::string expected = opensslMd5(data);
        EXPECT_EQ(MD5(data).toString(), expected) << length;

        MD5 pieces;
        for (size_t at = 0; at < length;) {
            // Takes 0 to 69 bytes, so a piece may be empty or longer than a 64-byte block. An
            // empty piece leaves the position alone and the loop draws again.
            size_t take = std::min<size_t>(length - at, rng() % 70);
            pieces.update(data.data() + at, take);
            at += take;
        }
        EXPECT_EQ(pieces.toString(), expected) << "in pieces, length " << length;
    }
}

TEST(MD5, DigestIsFinishedOnceAndKeptUntilReset) {
    MD5 md5;
    md5.update(std::string("mes"));
    md5.update(std::string("sage digest"));
    const uint8_t* first = md5.digest();
    std::string text = md5.toString();
    EXPECT_EQ(text, "f96b697d7cb7938d525a2f31aaf161d0");
    // The pointer was taken before toString, so equal text shows that asking again did not pad and
    // hash a second time.
    EXPECT_EQ(MD5::bytesToHexString(first, 16), text);

    testing::internal::CaptureStdout();
    md5.update(std::string("more"));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("[MD5::update]"), std::string::npos);
    EXPECT_EQ(md5.toString(), text) << "input after the digest must not change it";

    md5.reset();
    md5.update(std::string("abc"));
    EXPECT_EQ(md5.toString(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(MD5, StreamsAreReadToTheirEnd) {
    // 100000 is 1562 blocks of 64 bytes plus 32, so the stream ends in a partial block that must
    // still be counted.
    std::string big(100000, 'q');
    std::istringstream in(big);
    EXPECT_EQ(MD5(in).toString(), opensslMd5(big));

    std::istringstream tail("abc");
    MD5 md5;
    md5.update(tail);
    EXPECT_EQ(md5.toString(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(MD5, HexOfAnyBytes) {
    // Bytes below 0x10 show that the leading zero digit is kept: 0x0f gives "0f".
    const uint8_t bytes[] = {0x00, 0x0f, 0xa0, 0xff};
    EXPECT_EQ(MD5::bytesToHexString(bytes, sizeof bytes), "000fa0ff");
    EXPECT_EQ(MD5::bytesToHexString(bytes, 0), "");
}

}  // namespace
