// Every field of a received command is read against the size that arrived: a read that does
// not fit fails with one log line, yields 0 or nothing, and never touches a byte past the end.
#include "net/cmdreader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "proto/corps.pb.h"

namespace {

using Qar::CmdReader;

// The command's bytes in a block of exactly their size, so that AddressSanitizer catches a
// read one byte past the end.
class Exact {
public:
    // The block is one byte long for an empty vector, yet size() still reports 0, because size_
    // comes from the vector and not from the allocation.
    explicit Exact(std::vector<uint8_t> bytes)
        : size_(bytes.size()), block_(new uint8_t[bytes.size() ? bytes.size() : 1]) {
        // An empty vector may hand out a null data(), and memcpy must not be given a null pointer
        // even for zero bytes, so the copy is skipped then.
        if (!bytes.empty()) std::memcpy(block_.get(), bytes.data(), bytes.size());
    }
    const uint8_t* data() const { return block_.get(); }
    uint32_t size() const { return uint32_t(size_); }
    // Every call builds a new reader that has not failed yet, so checks on separate cmd.reader()
    // calls cannot affect each other. A body found by a reader points into block_, so this object
    // has to outlive its use.
    CmdReader reader() const { return CmdReader(data(), size()); }

private:
    size_t size_;
    std::unique_ptr<uint8_t[]> block_;
};

// Command 10089 (0x2769), each byte from offset 2 on holding its own offset.
std::vector<uint8_t> counting(size_t n) {
    // The two checks on n let commands too short for a whole id be built as well. The id is stored
    // low byte first: 0x69 then 0x27 gives 0x2769. Offsets above 255 would wrap in the byte.
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = uint8_t(i);
    if (n > 0) bytes[0] = 0x69;
    if (n > 1) bytes[1] = 0x27;
    return bytes;
}

// In each row at + width is exactly 16, so the read at `at` uses the last byte and the read at
// `at` + 1 needs one byte too many. A new row has to keep that sum.
struct Bound {
    const char* field;
    uint32_t at;
    uint32_t width;
    uint64_t expected;  // on a 16-byte command
};

// Each field read at the last offset where it fits, and one byte further.
const Bound kBounds[] = {
    {"u8", 15, 1, 0x0F},
    {"u16", 14, 2, 0x0F0E},
    {"u32", 12, 4, 0x0F0E0D0C},
    {"u64", 8, 8, 0x0F0E0D0C0B0A0908},
};

// Widens each result to 64 bits so one table can hold all the expected values. A name that matches
// none of the three comparisons is read as a u64, so a new width needs its own branch here.
uint64_t readField(CmdReader& reader, const std::string& field, uint32_t at) {
    if (field == "u8") return reader.u8(at);
    if (field == "u16") return reader.u16(at);
    if (field == "u32") return reader.u32(at);
    return reader.u64(at);
}

TEST(CmdReader, FieldsAreLittleEndianAndEndAtTheReceivedSize) {
    Exact cmd(counting(16));
    for (const Bound& bound : kBounds) {
        CmdReader fits = cmd.reader();
        EXPECT_EQ(readField(fits, bound.field, bound.at), bound.expected) << bound.field;
        EXPECT_TRUE(fits.ok()) << bound.field;

        // A new reader is needed because a failure stays with the reader that met it; this one
        // starts clean, so its failure comes from this read alone.
        CmdReader past = cmd.reader();
        testing::internal::CaptureStderr();
        EXPECT_EQ(readField(past, bound.field, bound.at + 1), 0u) << bound.field;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(past.ok()) << bound.field;
        EXPECT_NE(log.find("received command 10089 (stReturnEnterFuben, 16 bytes)"),
                  std::string::npos)
            << log;
        // The line names the field kind and the offset that was asked for, for example "u32 at 13"
        // for the read that needs bytes 13 to 16.
        EXPECT_NE(log.find(std::string(bound.field) + " at " + std::to_string(bound.at + 1)),
                  std::string::npos)
            << log;
    }
}

TEST(CmdReader, OffsetsNearTheTopOfTheRangeDoNotWrap) {
    Exact cmd(counting(16));
    testing::internal::CaptureStderr();
    // In 32-bit arithmetic 0xFFFFFFFC + 4 is 0 and 0xFFFFFFFF + 4 is 3, which would both look
    // smaller than 16. 0x80000000 does not wrap with a width of 4, but turns negative if it is
    // handled as a signed number.
    for (uint32_t at : {0xFFFFFFFFu, 0xFFFFFFFCu, 0x80000000u}) {
        CmdReader reader = cmd.reader();
        EXPECT_EQ(reader.u32(at), 0u);
        EXPECT_FALSE(reader.ok());
        EXPECT_FALSE(cmd.reader().has(at, 8));
        // The size is chosen so that offset plus size is 2^32 + 1 for each offset, which wraps to
        // 1. For 0xFFFFFFFF it is 2, for 0x80000000 it is 0x80000001.
        EXPECT_EQ(cmd.reader().text(at, 0xFFFFFFFFu - at + 2), "");
    }
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(cmd.reader().has(16, 0)) << "an empty field at the very end fits";
}

TEST(CmdReader, FirstFailureIsLoggedOnceAndStays) {
    Exact cmd(counting(8));
    CmdReader reader = cmd.reader();
    testing::internal::CaptureStderr();
    // Needs bytes 6 to 9 of an 8-byte command, so this is the failure that gets logged; the one at
    // offset 20 must add no second line.
    reader.u32(6);
    reader.u64(0);  // fits: read, but the reader stays failed
    reader.u16(20);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(reader.ok());
    EXPECT_EQ(log.find("refused"), log.rfind("refused")) << "one line: " << log;
}

TEST(CmdReader, RequireNamesTheLayout) {
    Exact cmd(counting(10));
    CmdReader reader = cmd.reader();
    EXPECT_TRUE(reader.require(10));
    testing::internal::CaptureStderr();
    // Uses the same reader as the check for 10 bytes: a requirement that is met leaves it usable,
    // and one byte more makes it fail.
    EXPECT_FALSE(reader.require(11));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("shorter than its 11-byte layout"),
              std::string::npos);
}

TEST(CmdReader, NullAndTinyCommandsReadAsEmpty) {
    // The stated size of 100 is not kept for a null pointer. The size becomes 0, so the ordinary
    // bounds check refuses the read at offset 0.
    CmdReader null(nullptr, 100);
    EXPECT_EQ(null.size(), 0u);
    testing::internal::CaptureStderr();
    EXPECT_EQ(null.u8(0), 0u);
    Exact one({0x02});
    CmdReader tiny = one.reader();
    EXPECT_EQ(tiny.u16(0), 0u);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(null.ok());
    EXPECT_FALSE(tiny.ok());
    // One byte is too short to hold a command id, so the log line gives the size alone.
    EXPECT_NE(log.find("received command of 1 bytes"), std::string::npos) << log;
}

TEST(CmdReader, SignedByte) {
    Exact cmd({0x20, 0x27, 0, 0, 0, 0, 0xFF});
    EXPECT_EQ(cmd.reader().i8(6), -1);
}

struct TextCase {
    std::vector<uint8_t> field;  // bytes from offset 6 to the end of the command
    // The width passed to text(), which may differ from the number of bytes in `field`: five bytes
    // against a width of 4 leave one unread, three bytes against 4 make the read fail.
    uint32_t fieldSize;
    bool ok;
    std::string expected;
};

TEST(CmdReader, TextFieldsAreCutAtTheirSizeOrFirstZero) {
    const TextCase cases[] = {
        {{'a', 'b', 0, 'c'}, 4, true, "ab"},
        {{'a', 'b', 'c', 'd'}, 4, true, "abcd"},       // full field, no terminator
        {{'a', 'b', 'c', 'd', 'e'}, 4, true, "abcd"},  // the byte after is not read
        {{'a', 'b', 'c'}, 4, false, ""},               // the field is cut short
        {{0, 'x'}, 2, true, ""},
    };
    for (const TextCase& c : cases) {
        std::vector<uint8_t> bytes = counting(6);
        bytes.insert(bytes.end(), c.field.begin(), c.field.end());
        Exact cmd(bytes);
        CmdReader reader = cmd.reader();
        testing::internal::CaptureStderr();
        EXPECT_EQ(reader.text(6, c.fieldSize), c.expected);
        testing::internal::GetCapturedStderr();
        // An empty result alone is ambiguous: {0, 'x'} gives "" from a good read and the cut-short
        // field gives "" from a failed one. The reader's state tells them apart.
        EXPECT_EQ(reader.ok(), c.ok) << c.expected;
    }
}

TEST(CmdReader, TextToEndStopsAtTheEndWithoutATerminator) {
    std::vector<uint8_t> bytes = counting(10);
    for (char c : std::string("Kesra")) bytes.push_back(uint8_t(c));
    Exact unterminated(bytes);
    EXPECT_EQ(unterminated.reader().textToEnd(10), "Kesra");
    bytes.push_back(0);
    bytes.push_back('!');
    Exact terminated(bytes);
    EXPECT_EQ(terminated.reader().textToEnd(10), "Kesra");

    // The text would start at offset 10, which is also the size. Unlike has(16, 0) on a 16-byte
    // command, textToEnd needs at least one byte there, so an empty rest counts as a failure.
    Exact empty(counting(10));
    CmdReader reader = empty.reader();
    testing::internal::CaptureStderr();
    EXPECT_EQ(reader.textToEnd(10), "");
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(reader.ok()) << "no byte of the text arrived";
}

// A command with a u16 or u32 length at 6 and then `body`, its length field set to `length`.
std::vector<uint8_t> withBody(CmdReader::LengthField width, uint32_t length,
                              const std::string& body, size_t padding = 0) {
    std::vector<uint8_t> bytes = counting(6);
    // The enumerator's value is the number of length bytes, written low byte first: a length of
    // 300 becomes 2C 01, followed by two zeros for Length32. `length` need not match the body,
    // which lets the tests state a false one.
    for (uint32_t i = 0; i < width; ++i) bytes.push_back(uint8_t(length >> (8 * i)));
    bytes.insert(bytes.end(), body.begin(), body.end());
    bytes.insert(bytes.end(), padding, 0xAA);
    return bytes;
}

TEST(CmdReader, EmbeddedBodyMustNotRunPastTheEnd) {
    struct Case {
        CmdReader::LengthField width;
        uint32_t length;
        size_t bodyBytes;
        bool ok;
    };
    // With Length32 the body starts at 10, so five bytes make a 15-byte command. A length of 6 is
    // one too many, and 0xFFFFFFFF added to 10 would wrap to 9 in 32 bits and seem to fit.
    const Case cases[] = {
        {CmdReader::Length32, 5, 5, true},       {CmdReader::Length32, 6, 5, false},
        {CmdReader::Length32, 0, 0, true},       {CmdReader::Length32, 0xFFFFFFFF, 5, false},
        {CmdReader::Length16, 5, 5, true},       {CmdReader::Length16, 6, 5, false},
        {CmdReader::Length16, 0xFFFF, 5, false},
    };
    for (const Case& c : cases) {
        Exact cmd(withBody(c.width, c.length, std::string(c.bodyBytes, 'b')));
        CmdReader reader = cmd.reader();
        const uint8_t* body = nullptr;
        // Starts at a value that no case uses, so the check for 0 after a refusal shows that
        // body() itself resets the length.
        uint32_t length = 99;
        testing::internal::CaptureStderr();
        EXPECT_EQ(reader.body(6, c.width, body, length), c.ok) << c.length;
        testing::internal::GetCapturedStderr();
        if (c.ok) {
            // The pointer leads into the received bytes just behind the length field; the body is
            // not copied.
            EXPECT_EQ(body, cmd.data() + 6 + c.width);
            EXPECT_EQ(length, c.length);
        } else {
            EXPECT_EQ(body, nullptr);
            EXPECT_EQ(length, 0u);
        }
    }

    Exact noLength(counting(8));  // a u32 length at 6 needs 10 bytes
    const uint8_t* body;
    uint32_t length;
    CmdReader reader = noLength.reader();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(reader.body(6, CmdReader::Length32, body, length));
    // When the length field itself does not fit, the log names the length and its offset instead
    // of a body whose size is unknown.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("body length at 6"), std::string::npos);
}

TEST(CmdReader, EmbeddedMessageParsesExactlyItsLengthAndIgnoresPadding) {
    corps::RetCorpsList list;
    list.set_count(7);
    list.add_list()->set_name("Wolves");
    const std::string body = list.SerializeAsString();

    // Five 0xAA bytes follow the message. Parsing must stop at the stated length, or they would be
    // taken for further protobuf fields.
    Exact padded(withBody(CmdReader::Length32, uint32_t(body.size()), body, 5));
    corps::RetCorpsList parsed;
    CmdReader reader = padded.reader();
    ASSERT_TRUE(reader.message(6, CmdReader::Length32, parsed));
    EXPECT_EQ(parsed.count(), 7u);
    EXPECT_EQ(parsed.list(0).name(), "Wolves");

    Exact u16(withBody(CmdReader::Length16, uint32_t(body.size()), body));
    corps::RetCorpsList again;
    EXPECT_TRUE(u16.reader().message(6, CmdReader::Length16, again));
    EXPECT_EQ(again.count(), 7u);
}

TEST(CmdReader, EmbeddedMessageThatDoesNotParseFails) {
    // Each 0xFF has the continuation bit of a varint set, so the first tag does not end within the
    // three bytes. The length fits the command; the parse is what fails.
    Exact garbage(withBody(CmdReader::Length32, 3, "\xFF\xFF\xFF"));
    corps::RetCorpsList parsed;
    CmdReader reader = garbage.reader();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(reader.message(6, CmdReader::Length32, parsed));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(reader.ok());
    // Offset 10 is where the body starts, 6 plus the four length bytes, not the offset of 6 that
    // the caller passed.
    EXPECT_NE(log.find("the corps.RetCorpsList at 10 (3 bytes) does not parse"), std::string::npos)
        << log;

    // A required field missing: the bytes are well formed but the record is not whole.
    Exact partial(withBody(CmdReader::Length32, 0, ""));
    corps::ReturnSetFightList result;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(partial.reader().message(6, CmdReader::Length32, result));
    testing::internal::GetCapturedStderr();
}

}  // namespace
