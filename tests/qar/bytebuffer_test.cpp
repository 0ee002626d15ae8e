/*
 * Checks the read and write positions of the byte buffers and the rules for when storage grows or
 * content moves. Bytes enter through put, or by moving the write position with wr_flip, and leave
 * by moving the read position with rd_flip. The growing form starts at 64 KiB, while the fixed
 * form refuses what does not fit.
 */
#include "qar/base/bytebuffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint8_t> content(Qar::ByteBufferVector& buffer) {
    return std::vector<uint8_t>(buffer.rd_buf(), buffer.rd_buf() + buffer.rd_size());
}

TEST(ByteBuffer, GrowsByWholeSixtyFourKiBStepsOnlyWhenTheRoomIsShort) {
    struct Case {
        uint32_t written;  // content already in the buffer
        uint32_t reserve;
        uint32_t capacityAfter;
    };
    // A reserve of n needs n + 8 free bytes. The growth is n + 65543, that is n + 8 + 65535,
    // rounded down to a multiple of 65536, so it covers n + 8 without counting the room still
    // free.
    const Case cases[] = {
        {0, 65528, 65536},     // exactly n + 8 free: nothing grows
        {0, 65529, 196608},    // ((65529 + 65543) >> 16) << 16 = 131072 more
        {65000, 600, 131072},  // 536 free < 608: one step of 64 KiB
        {65000, 528, 65536},   // 536 free = 528 + 8
        {10, 200000, 327680},  // ((200000 + 65543) >> 16) << 16 = 262144 more
    };
    for (const Case& c : cases) {
        Qar::ByteBufferVector buffer;
        ASSERT_EQ(buffer.capacity(), 65536u);
        std::vector<uint8_t> bytes(c.written, 0x5A);
        // The cases with nothing written pass length 0, where data() of the empty vector may be
        // null; put has to accept that.
        ASSERT_TRUE(buffer.put(bytes.data(), c.written));
        EXPECT_TRUE(buffer.write_reserve(c.reserve)) << c.written << "+" << c.reserve;
        EXPECT_EQ(buffer.capacity(), c.capacityAfter) << c.written << "+" << c.reserve;
        EXPECT_EQ(content(buffer), bytes);
    }
}

TEST(ByteBuffer, ConsumingCompactsOnlyWhenTheRemainderIsNoLongerThanTheConsumedPart) {
    Qar::ByteBufferVector buffer;
    std::vector<uint8_t> bytes(100);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i);
    ASSERT_TRUE(buffer.put(bytes.data(), 100));

    // 40 consumed, 60 remain: nothing moves, the free room stays what it was.
    ASSERT_TRUE(buffer.rd_flip(40));
    // The 40 consumed bytes in front do not count as free room until the content is moved.
    EXPECT_EQ(buffer.wr_size(), 65536u - 100);
    EXPECT_EQ(content(buffer), std::vector<uint8_t>(bytes.begin() + 40, bytes.end()));

    // 70 consumed in all, 30 remain: the remainder moves to the start.
    ASSERT_TRUE(buffer.rd_flip(30));
    EXPECT_EQ(buffer.wr_size(), 65536u - 30);
    EXPECT_EQ(content(buffer), std::vector<uint8_t>(bytes.begin() + 70, bytes.end()));

    // Everything consumed: both positions back at 0.
    ASSERT_TRUE(buffer.rd_flip(30));
    EXPECT_EQ(buffer.rd_size(), 0u);
    EXPECT_EQ(buffer.wr_size(), 65536u);
}

TEST(ByteBuffer, RefusesPositionsPastTheStorageAndChangesNothing) {
    Qar::ByteBufferVector buffer;
    const uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(buffer.put(bytes, 8));
    EXPECT_FALSE(buffer.rd_flip(9));
    EXPECT_FALSE(buffer.wr_flip(65536 - 8 + 1));
    EXPECT_FALSE(buffer.write_reserve(Qar::ByteBufferVector::kMaxReserve + 1));
    EXPECT_FALSE(buffer.put(nullptr, 4));
    EXPECT_EQ(content(buffer), std::vector<uint8_t>(bytes, bytes + 8));
    EXPECT_EQ(buffer.capacity(), 65536u);
}

TEST(ByteBuffer, TheFixedFormNeverGrows) {
    Qar::ByteBufferFixed<64> buffer;
    EXPECT_EQ(buffer.capacity(), 64u);
    EXPECT_TRUE(buffer.write_reserve(56));
    EXPECT_FALSE(buffer.write_reserve(57));
    std::vector<uint8_t> bytes(60, 7);
    EXPECT_FALSE(buffer.put(bytes.data(), 60));  // 60 + 8 > 64
    EXPECT_EQ(buffer.rd_size(), 0u);
    // wr_flip is bound by the storage alone, so it may fill all 64 bytes; the 8 spare bytes are
    // demanded only by write_reserve and put.
    EXPECT_TRUE(buffer.wr_flip(64));
    EXPECT_EQ(buffer.rd_size(), 64u);
    EXPECT_FALSE(buffer.wr_flip(1));
}

}  // namespace
