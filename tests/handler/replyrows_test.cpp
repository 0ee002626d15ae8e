// The generated reply readers' rows of values, texts to the end and messages parsed on demand,
// against byte layouts written out here from the protocol's reply tables: every field read
// from where the table puts it, and a reply shorter than its layout (or than the rows it
// counts) refused with one log line naming the layout.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "handler/handlerfixture.h"
#include "net/layouts.h"
#include "proto/message.pb.h"

namespace replyrows {

using testsupport::CmdBytes;

// The reply's bytes in a block of exactly their size, so that AddressSanitizer catches a read
// one byte past the end.
class ExactBytes {
public:
    explicit ExactBytes(const std::vector<uint8_t>& bytes)
        : size_(uint32_t(bytes.size())), block_(new uint8_t[bytes.size()]) {
        std::memcpy(block_.get(), bytes.data(), bytes.size());
    }
    const uint8_t* data() const { return block_.get(); }
    uint32_t size() const { return size_; }

private:
    uint32_t size_;
    std::unique_ptr<uint8_t[]> block_;
};

// A reply's bytes and either what reading it must give or the refusal it must log.
template <class Reply>
struct Case {
    const char* what;
    CmdBytes cmd;
    const char* refusal;  // nullptr: the reply reads
    std::function<void(const Reply&)> check;
};

template <class Reply>
void expectCases(const std::vector<Case<Reply>>& cases) {
    for (const Case<Reply>& c : cases) {
        SCOPED_TRACE(c.what);
        const ExactBytes bytes(c.cmd.bytes());
        Reply reply;
        testing::internal::CaptureStderr();
        const bool read = reply.read(bytes.data(), bytes.size());
        const std::string log = testing::internal::GetCapturedStderr();
        if (c.refusal == nullptr) {
            EXPECT_TRUE(read) << log;
            EXPECT_EQ(log, "");
            if (read && c.check) c.check(reply);
        } else {
            EXPECT_FALSE(read);
            EXPECT_NE(log.find(c.refusal), std::string::npos) << log;
            EXPECT_EQ(log.find("refused"), log.rfind("refused")) << "one line: " << log;
        }
    }
}

// The command with a 32-bit length at `lengthAt` and the serialized message right after it.
CmdBytes withMessage(CmdBytes cmd, size_t lengthAt, const google::protobuf::MessageLite& message) {
    const std::string body = message.SerializeAsString();
    cmd.u32(lengthAt, uint32_t(body.size()));
    return cmd.raw(lengthAt + 4, std::vector<uint8_t>(body.begin(), body.end()));
}

// Parsing a message on demand: false, with its log line, when it does not fit.
template <class Parse>
bool parsedQuietly(Parse parse, std::string& log) {
    testing::internal::CaptureStderr();
    const bool parsed = parse();
    log = testing::internal::GetCapturedStderr();
    return parsed;
}

TEST(ReplyRows, FixedRowsReadEachValueAtItsOffset) {
    // 10117: six 32-bit values at 6, 10, 14, 18, 22 and 26.
    expectCases<Ret::stReturnPvpInfo>({
        {"six values",
         CmdBytes(10117).u32(6, 11).u32(10, 12).u32(14, 13).u32(18, 14).u32(22, 15).u32(26, 16),
         nullptr,
         [](const Ret::stReturnPvpInfo& r) {
             EXPECT_EQ(r.values, (std::array<uint32_t, 6>{11, 12, 13, 14, 15, 16}));
         }},
        {"the last value cut", CmdBytes(10117, 29), "shorter than its 30-byte layout", nullptr},
    });
    // 10038: the six line-up places' 64-bit hero ids from 6, in place order.
    expectCases<Ret::stReturnBattleMemberUserCmd>({
        {"six hero ids",
         CmdBytes(10038)
             .u64(6, 0x0102030405060708)
             .u64(14, 2)
             .u64(22, 0)
             .u64(30, 4)
             .u64(38, 5)
             .u64(46, 0xF00000000000000F),
         nullptr,
         [](const Ret::stReturnBattleMemberUserCmd& r) {
             EXPECT_EQ(r.heroes, (std::array<uint64_t, 6>{0x0102030405060708, 2, 0, 4, 5,
                                                          0xF00000000000000F}));
         }},
        {"the last id cut", CmdBytes(10038, 53), "shorter than its 54-byte layout", nullptr},
    });
    // 10179: five 32-bit values at 6 to 22, the body's length at 26, the body at 30.
    expectCases<Ret::stClickServerOpen>({
        {"five values and an empty body",
         CmdBytes(10179).u32(6, 1).u32(10, 2).u32(14, 3).u32(18, 4).u32(22, 5).u32(26, 0), nullptr,
         [](const Ret::stClickServerOpen& r) {
             EXPECT_EQ(r.values, (std::array<uint32_t, 5>{1, 2, 3, 4, 5}));
         }},
        {"the body length cut", CmdBytes(10179, 29), "shorter than its 30-byte layout", nullptr},
    });
    // 10200: four 32-bit values at 6 to 18, the body's length at 22, the body at 26.
    expectCases<Ret::stRetBaoZiPuData>({
        {"four values", CmdBytes(10200).u32(6, 7).u32(10, 8).u32(14, 9).u32(18, 10).u32(22, 0),
         nullptr,
         [](const Ret::stRetBaoZiPuData& r) {
             EXPECT_EQ(r.values, (std::array<uint32_t, 4>{7, 8, 9, 10}));
         }},
        {"the body length cut", CmdBytes(10200, 25), "shorter than its 26-byte layout", nullptr},
    });
    // 10166: the exchange record (32-bit at 6, 32-bit at 10, a byte at 14), points at 15.
    expectCases<Ret::stClickExchange>({
        {"the record's bytes as sent and the points",
         CmdBytes(10166).u32(6, 0x04030201).u32(10, 0x08070605).u8(14, 9).u32(15, 321), nullptr,
         [](const Ret::stClickExchange& r) {
             EXPECT_EQ(r.record, (std::array<uint8_t, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
             EXPECT_EQ(r.points, 321u);
         }},
        {"the points cut", CmdBytes(10166, 18), "shorter than its 19-byte layout", nullptr},
    });
}

TEST(ReplyRows, ACountedRowIsReadWholeOrRefused) {
    // 10044: a flag at 6, the card kind (32-bit) at 7, the 16-bit id count at 11, the 64-bit
    // ids from 13.
    const CmdBytes head = CmdBytes(10044).u8(6, 1).u32(7, 4);
    expectCases<Ret::stBatchRemoveCardCmd>({
        {"no ids", CmdBytes(head).u16(11, 0), nullptr,
         [](const Ret::stBatchRemoveCardCmd& r) {
             EXPECT_EQ(r.flag, 1);
             EXPECT_EQ(r.kind, 4u);
             EXPECT_TRUE(r.ids.empty());
         }},
        {"three ids", CmdBytes(head).u16(11, 3).u64(13, 0x1122334455667788).u64(21, 2).u64(29, 3),
         nullptr,
         [](const Ret::stBatchRemoveCardCmd& r) {
             EXPECT_EQ(r.ids, (std::vector<uint64_t>{0x1122334455667788, 2, 3}));
         }},
        {"three counted, two there", CmdBytes(head).u16(11, 3).u64(13, 1).u64(21, 2),
         "shorter than its 37-byte layout", nullptr},
        {"the last id one byte short", CmdBytes(head).u16(11, 1).resize(20),
         "shorter than its 21-byte layout", nullptr},
        {"the count cut", CmdBytes(head).resize(12), "shorter than its 13-byte layout", nullptr},
    });
}

TEST(ReplyRows, ATextToTheEndMayBeCutOrMissing) {
    // 10067: the notice kind (32-bit) at 6, the text from 10 up to its first zero.
    expectCases<Ret::stMessNotify>({
        {"the text up to its zero",
         CmdBytes(10067).u32(6, 102).text(10, "Server restarts").u8(25, 0).text(26, "junk"),
         nullptr,
         [](const Ret::stMessNotify& r) {
             EXPECT_EQ(r.kind, 102u);
             EXPECT_EQ(r.text, "Server restarts");
         }},
        {"the text to the end without a zero", CmdBytes(10067).u32(6, 5).text(10, "abc"), nullptr,
         [](const Ret::stMessNotify& r) { EXPECT_EQ(r.text, "abc"); }},
        {"no text", CmdBytes(10067).u32(6, 5), nullptr,
         [](const Ret::stMessNotify& r) {
             EXPECT_EQ(r.kind, 5u);
             EXPECT_EQ(r.text, "");
         }},
        {"the kind cut", CmdBytes(10067, 9), "shorter than its 10-byte layout", nullptr},
    });
    // 10202: the text from 8 (bytes 6 and 7 are not read).
    expectCases<Ret::stCommScrollNotify>({
        {"the text from 8", CmdBytes(10202).u16(6, 0x4141).text(8, "hi").u8(10, 0), nullptr,
         [](const Ret::stCommScrollNotify& r) { EXPECT_EQ(r.text, "hi"); }},
        {"nothing after 8", CmdBytes(10202, 8), nullptr,
         [](const Ret::stCommScrollNotify& r) { EXPECT_EQ(r.text, ""); }},
        {"7 bytes", CmdBytes(10202, 7), "shorter than its 8-byte layout", nullptr},
    });
}

TEST(ReplyRows, AMessageIsParsedOnDemandIntoTheTypePicked) {
    msg::pack_hero heroes;
    heroes.add_card()->set_dwbaseid(2001);
    heroes.add_card()->set_dwbaseid(2002);
    // 10039: the reason at 6, the card kind (32-bit) at 7, the body's length at 11, the body
    // from 15.
    expectCases<Ret::stAddCardUserCmd>({
        {"heroes", withMessage(CmdBytes(10039).u8(6, 6).u32(7, 1), 11, heroes), nullptr,
         [](const Ret::stAddCardUserCmd& r) {
             EXPECT_EQ(r.reason, 6);
             EXPECT_EQ(r.kind, 1u);
             msg::pack_hero parsed;
             EXPECT_TRUE(r.parse_cards(parsed));
             ASSERT_EQ(parsed.card_size(), 2);
             EXPECT_EQ(parsed.card(1).dwbaseid(), 2002u);
         }},
        {"a length past the end is read, and refused only when parsed",
         CmdBytes(10039).u8(6, 0).u32(7, 9).u32(11, 1000), nullptr,
         [](const Ret::stAddCardUserCmd& r) {
             EXPECT_EQ(r.kind, 9u);
             msg::pack_item items;
             std::string log;
             EXPECT_FALSE(parsedQuietly([&] { return r.parse_cards(items); }, log));
             EXPECT_NE(log.find("body at 15 (1000 bytes) runs past the end"), std::string::npos)
                 << log;
         }},
        {"the length cut", CmdBytes(10039, 14), "shorter than its 15-byte layout", nullptr},
    });

    msg::CompeterHeroInfo opponent;
    opponent.set_charid(66);
    // 10164: the opponent-valid byte at 6, the body's length at 7, the body from 11; a refusal
    // may end with its byte.
    expectCases<Ret::stRetCompeteOnePlayer>({
        {"a refusal of 7 bytes", CmdBytes(10164, 7), nullptr,
         [](const Ret::stRetCompeteOnePlayer& r) {
             EXPECT_EQ(r.valid, 0);
             msg::CompeterHeroInfo parsed;
             std::string log;
             EXPECT_FALSE(parsedQuietly([&] { return r.parse_opponent(parsed); }, log));
             EXPECT_NE(log.find("body length at 7 (4 bytes) runs past the end"), std::string::npos)
                 << log;
         }},
        {"the opponent", withMessage(CmdBytes(10164).u8(6, 1), 7, opponent), nullptr,
         [](const Ret::stRetCompeteOnePlayer& r) {
             EXPECT_EQ(r.valid, 1);
             msg::CompeterHeroInfo parsed;
             EXPECT_TRUE(r.parse_opponent(parsed));
             EXPECT_EQ(parsed.charid(), 66u);
         }},
        {"the header alone", CmdBytes(10164), "shorter than its 7-byte layout", nullptr},
    });

    msg::CompeterPlayerInfo list;
    list.add_competerinfos();
    list.add_competerinfos();
    // 10162: the list kind (16-bit) at 6, 32-bit values at 8, 12 and 16, the body's length at
    // 20, the body from 24.
    expectCases<Ret::stClickTotalCompete>({
        {"the numbers alone", CmdBytes(10162, 24).u16(6, 4).u32(8, 15).u32(12, 4).u32(16, 2),
         nullptr,
         [](const Ret::stClickTotalCompete& r) {
             EXPECT_EQ(r.kind, 4);
             EXPECT_EQ(r.rank, 15u);
             EXPECT_EQ(r.left, 4u);
             EXPECT_EQ(r.bought, 2u);
         }},
        {"the list", withMessage(CmdBytes(10162).u16(6, 1), 20, list), nullptr,
         [](const Ret::stClickTotalCompete& r) {
             msg::CompeterPlayerInfo parsed;
             EXPECT_TRUE(r.parse_list(parsed));
             EXPECT_EQ(parsed.competerinfos_size(), 2);
         }},
        {"the length cut", CmdBytes(10162, 23), "shorter than its 24-byte layout", nullptr},
    });
}

}  // namespace replyrows
