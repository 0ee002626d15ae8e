/*
 * Checks the byte layout of the commands sent to the login server and the reading of its replies,
 * with plain byte vectors and no connection. The command tests compare the size, then each field
 * at its offset, and then require the remaining bytes to be zero, so a field that moves or grows
 * is noticed. The reply tests start from one well-formed success reply and vary its key position,
 * length or address. A reply ends up in one of three kinds: success, failure with a reason, or
 * ignored.
 */
#include "net/flservercommands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Reads low byte first: 0x34, 0x12 gives 0x1234. The index is not checked, so the caller makes
// sure of the size beforehand.
uint16_t u16At(const std::vector<uint8_t>& b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}
uint32_t u32At(const std::vector<uint8_t>& b, size_t at) {
    // Each byte is widened before the shift; without the cast, a top byte of 128 or more would be
    // shifted into the sign bit of an int.
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}
// Takes exactly n bytes, zeros included, so a text that ends too early does not compare equal.
std::string textAt(const std::vector<uint8_t>& b, size_t at, size_t n) {
    return std::string(reinterpret_cast<const char*>(b.data() + at), n);
}
// The bytes of `b` outside the listed fields are all zero.
void expectZeroOutside(const std::vector<uint8_t>& b,
                       std::vector<std::pair<size_t, size_t>> fields) {
    // Each field is a pair of offset and length, with the end excluded: {10, 4} covers bytes 10 to
    // 13.
    for (size_t i = 0; i < b.size(); ++i) {
        bool inField = false;
        for (auto [at, n] : fields) inField = inField || (i >= at && i < at + n);
        if (!inField) {
            EXPECT_EQ(b[i], 0) << "byte " << i;
        }
    }
}

}  // namespace

TEST(FlServerCommands, VersionCarriesTheProtocolVersionAtOffsetTen) {
    const std::vector<uint8_t> cmd = FlServerCommands::version(20150629);
    ASSERT_EQ(cmd.size(), 14u);
    EXPECT_EQ(cmd[0], 104);
    EXPECT_EQ(cmd[1], 120);
    EXPECT_EQ(u32At(cmd, 10), 20150629u);
    expectZeroOutside(cmd, {{0, 2}, {10, 4}});
}

// The last number has two different bytes, so a swapped byte order would fail. The pair {87, 4} in
// the final check covers both 16-bit fields at 87 and 89.
TEST(FlServerCommands, UuidLoginIsThe185ByteLayout) {
    const std::vector<uint8_t> cmd = FlServerCommands::uuidLogin("device-id", "pw", 3, 0x1234);
    ASSERT_EQ(cmd.size(), 185u);
    EXPECT_EQ(cmd[0], 104);
    EXPECT_EQ(cmd[1], 20);
    EXPECT_EQ(textAt(cmd, 6, 9), "device-id");
    EXPECT_EQ(textAt(cmd, 54, 2), "pw");
    EXPECT_EQ(u16At(cmd, 87), 3);
    EXPECT_EQ(u16At(cmd, 89), 0x1234);
    EXPECT_EQ(cmd[163], 2);
    expectZeroOutside(cmd, {{0, 2}, {6, 9}, {54, 2}, {87, 4}, {163, 1}});
}

// The token field runs to the end of the command: 257 + 513 = 770.
TEST(FlServerCommands, UserLoginIsThe770ByteLayoutWithTheTokenAt257) {
    const std::vector<uint8_t> cmd = FlServerCommands::userLogin("acc", "271828", 3, 9, "tok");
    ASSERT_EQ(cmd.size(), 770u);
    EXPECT_EQ(cmd[0], 104);
    EXPECT_EQ(cmd[1], 2);
    EXPECT_EQ(textAt(cmd, 6, 3), "acc");
    EXPECT_EQ(textAt(cmd, 134, 6), "271828");
    EXPECT_EQ(u16At(cmd, 167), 3);
    EXPECT_EQ(u16At(cmd, 169), 9);
    EXPECT_EQ(textAt(cmd, 257, 3), "tok");
    expectZeroOutside(cmd, {{0, 2}, {6, 3}, {134, 6}, {167, 4}, {257, 3}});
}

// The account field holds 48 bytes (6 to 53) and gets 60 characters; the token field holds 513 and
// gets 600. Neither cut may spill into what follows or make the command longer.
TEST(FlServerCommands, TextsThatFillTheirFieldHaveNoTerminatorAndLongerOnesAreCut) {
    const std::string account(60, 'a');
    const std::string token(600, 't');
    const std::vector<uint8_t> uuid = FlServerCommands::uuidLogin(account, "", 3, 1);
    EXPECT_EQ(textAt(uuid, 6, 48), std::string(48, 'a'));
    EXPECT_EQ(uuid[54], 0);  // the password field right behind it
    const std::vector<uint8_t> user = FlServerCommands::userLogin("", "", 3, 1, token);
    EXPECT_EQ(textAt(user, 257, 513), std::string(513, 't'));
}

namespace {

// A success reply as the login server lays it out: 95 bytes, the key at 36 + k.
std::vector<uint8_t> successReply(uint8_t k, size_t size = 95, const char* gateway = "10.1.2.3") {
    // Built with at least 95 bytes so that the fields can be written whatever size is asked for;
    // the resize at the end then cuts it to, say, 30 bytes.
    std::vector<uint8_t> r(std::max<size_t>(size, 95), 0);
    r[0] = 104;
    r[1] = 4;
    const uint64_t account = 0x0102030405060708ull;
    // Low byte first: r[6] is 0x08 and r[13] is 0x01.
    for (int i = 0; i < 8; ++i) r[6 + i] = uint8_t(account >> (8 * i));
    r[14] = 0x92;  // session id 4242
    r[15] = 0x10;
    // Copies at most 16 bytes, the whole field from 18 to 33, so a long address cannot run into
    // the port at 34. With 16 characters no terminator is left.
    std::memcpy(r.data() + 18, gateway, std::min<size_t>(strlen(gateway), 16));
    r[34] = 0x39;  // port 12345
    r[35] = 0x30;
    // Each byte of the key area has a different value, 0xC0 to 0xF9, so a key read from the wrong
    // position does not match.
    for (size_t i = 36; i < 94; ++i) r[i] = uint8_t(0xC0 + (i - 36));
    r[94] = k;
    r.resize(size);
    return r;
}

}  // namespace

TEST(FlServerReply, SuccessTakesTheSessionKeyAtThePositionTheReplyGives) {
    const std::vector<uint8_t> r = successReply(10);
    const FlServerReply reply = FlServerReply::parse(r.data(), static_cast<uint32_t>(r.size()));
    ASSERT_EQ(reply.kind, FlServerReply::Kind::Success);
    EXPECT_EQ(reply.accountId, 0x0102030405060708ull);
    EXPECT_EQ(reply.sessionId, 4242u);
    EXPECT_EQ(reply.gatewayIp, "10.1.2.3");
    EXPECT_EQ(reply.gatewayPort, 12345);
    // Bytes 46 to 53.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(reply.sessionKey[i], r[46 + i]) << i;
}

// A reply marked as success but malformed must come out as a failure, so that the caller gets no
// half-filled gateway or key.
TEST(FlServerReply, ASuccessThatCannotBeUsedIsAFailedLoginWithReasonZero) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"key past the end", successReply(52)},  // 36 + 52 + 8 = 96 > 95
        {"key far past the end", successReply(255)},
        {"shorter than the key position", successReply(10, 94)},
        {"shorter than the gateway", successReply(10, 30)},
        {"address not dotted decimal", successReply(10, 95, "gateway.example")},
        {"address of 16 digits, unterminated", successReply(10, 95, "1234567890123456")},
        {"octet over 255", successReply(10, 95, "10.1.2.300")},
        {"empty address", successReply(10, 95, "")},
    };
    for (const Case& c : cases) {
        const FlServerReply reply =
            FlServerReply::parse(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()));
        EXPECT_EQ(reply.kind, FlServerReply::Kind::Failure) << c.what;
        EXPECT_EQ(reply.reason, 0) << c.what;
    }
    // The last key position that fits.
    const std::vector<uint8_t> edge = successReply(51);
    // 36 + 51 + 8 = 95, exactly the length of the reply; 52 is the first position that fails.
    EXPECT_EQ(FlServerReply::parse(edge.data(), 95).kind, FlServerReply::Kind::Success);
}

// The first two bytes decide the kind. A failure too short to hold a reason at offset 6 is still a
// failure and gets reason 0, while fewer than two bytes, or none with a null pointer, are ignored.
TEST(FlServerReply, FailureCarriesItsReasonAndOtherRepliesAreIgnored) {
    const uint8_t failure[] = {104, 3, 0, 0, 0, 0, 15};
    FlServerReply reply = FlServerReply::parse(failure, sizeof failure);
    EXPECT_EQ(reply.kind, FlServerReply::Kind::Failure);
    EXPECT_EQ(reply.reason, 15);

    const uint8_t shortFailure[] = {104, 3, 0};
    reply = FlServerReply::parse(shortFailure, sizeof shortFailure);
    EXPECT_EQ(reply.kind, FlServerReply::Kind::Failure);
    EXPECT_EQ(reply.reason, 0);

    const uint8_t notLogin[] = {105, 4, 0, 0, 0, 0, 1};
    EXPECT_EQ(FlServerReply::parse(notLogin, sizeof notLogin).kind, FlServerReply::Kind::Ignored);
    const uint8_t otherParam[] = {104, 9, 0, 0, 0, 0, 1};
    EXPECT_EQ(FlServerReply::parse(otherParam, sizeof otherParam).kind,
              FlServerReply::Kind::Ignored);
    const uint8_t oneByte[] = {104};
    EXPECT_EQ(FlServerReply::parse(oneByte, 1).kind, FlServerReply::Kind::Ignored);
    EXPECT_EQ(FlServerReply::parse(nullptr, 0).kind, FlServerReply::Kind::Ignored);
}
