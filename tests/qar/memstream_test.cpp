/*
 * Checks the memory stream and the file stream through the calls they share: seek, read, write,
 * position and status. The memory tests use a small fixed buffer and concentrate on its end, where
 * transfers become short. The file tests concentrate on what opening does with an empty path, a
 * missing file and a mode. A short or empty transfer is told apart from a refused one by the
 * returned count.
 */
#include "qar/base/memstream.h"

#include <gtest/gtest.h>

#include <cstring>

#include "qar/base/filestream.h"
#include "qar/packfixtures.h"

namespace {

using Qar::Stream;

TEST(MemStream, SeekStaysInsideTheBuffer) {
    struct Case {
        uint32_t from;
        int64_t offset;
        Stream::SeekMode mode;
        bool ok;
        uint32_t position;
        Stream::Status status;
    };
    // A target from 0 to 10 inclusive is accepted: 4 + 3 = 7 and 10 - 2 = 8 move the cursor, while
    // 4 - 5 = -1 and 4 + 7 = 11 are refused and leave it at 4. Landing exactly on 10 succeeds, yet
    // the status becomes Failed.
    for (const Case& c : std::vector<Case>{
             {0, 10, Stream::FromStart, true, 10, Stream::Failed},  // at the end
             {0, 11, Stream::FromStart, false, 0, Stream::Open},
             {0, -1, Stream::FromStart, false, 0, Stream::Open},
             {4, 3, Stream::FromCurrent, true, 7, Stream::Open},
             {4, -5, Stream::FromCurrent, false, 4, Stream::Open},
             {4, 7, Stream::FromCurrent, false, 4, Stream::Open},
             {4, -2, Stream::FromEnd, true, 8, Stream::Open},
             {4, 0, Stream::FromEnd, true, 10, Stream::Failed},
             {4, 1, Stream::FromEnd, false, 4, Stream::Open},
         }) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.offset << " " << int(c.mode));
        Qar::MemStream stream(10);
        stream.set_position(c.from);
        EXPECT_EQ(stream.seek(c.offset, c.mode), c.ok);
        EXPECT_EQ(stream.position(), c.position);
        EXPECT_EQ(stream.getStatus(), c.status);
    }
}

TEST(MemStream, ReadAndWriteStopAtTheEnd) {
    Qar::MemStream stream(10);
    for (uint8_t i = 0; i < 10; ++i) stream.data()[i] = i;
    char buffer[20] = {};
    ASSERT_TRUE(stream.seek(4, Stream::FromStart));
    // From position 4 only 10 - 4 = 6 of the 20 bytes asked for exist, so the count is cut instead
    // of the call failing.
    EXPECT_EQ(stream.read(buffer, 20), 6u);
    EXPECT_EQ(buffer[0], 4);
    EXPECT_EQ(buffer[5], 9);
    EXPECT_TRUE(stream.eof());
    EXPECT_EQ(stream.read(buffer, 20), 0u);
    EXPECT_EQ(stream.read(buffer, 0), 0u);

    ASSERT_TRUE(stream.seek(7, Stream::FromStart));
    // Three bytes are left from position 7, so "abc" is stored and "def" dropped.
    EXPECT_EQ(stream.write("abcdef", 6), 3u);
    EXPECT_EQ(std::memcmp(stream.data() + 7, "abc", 3), 0);
    EXPECT_EQ(stream.position(), 10u);
}

// No bytes are left at 50 in a buffer of 10. Computing the rest as an unsigned 10 - 50 would wrap
// to a huge count and copy outside the buffer, so both calls have to give 0.
TEST(MemStream, CursorPutPastTheEndMovesNothing) {
    Qar::MemStream stream(10);
    stream.set_position(50);
    char buffer[4];
    EXPECT_EQ(stream.read(buffer, 4), 0u);
    EXPECT_EQ(stream.write("abcd", 4), 0u);
}

TEST(MemStream, ClosedOrNullBufferIsRefused) {
    Qar::MemStream stream(10);
    // A refused call returns all ones, which can't be mistaken for the 0 that means nothing was
    // left to read.
    EXPECT_EQ(stream.read(nullptr, 4), 0xFFFFFFFFu);
    stream.close();
    char buffer[4];
    EXPECT_EQ(stream.getStatus(), Stream::Closed);
    EXPECT_EQ(stream.read(buffer, 4), 0xFFFFFFFFu);
    EXPECT_EQ(stream.write(buffer, 4), 0xFFFFFFFFu);
    EXPECT_EQ(stream.data(), nullptr);
}

TEST(MemStream, BufferKeptWhenAutoReleaseIsOff) {
    uint8_t* kept;
    {
        Qar::MemStream stream(3);
        std::memcpy(stream.data(), "xyz", 3);
        // With auto release off the destructor leaves the array allocated, and the caller becomes
        // its owner. It must then be freed with delete[], as at the end of this test.
        stream.setAutoRelease(false);
        kept = stream.data();
    }
    EXPECT_EQ(std::memcmp(kept, "xyz", 3), 0);
    delete[] kept;
}

TEST(FileStream, EmptyPathOpensNothing) {
    Qar::FileStream stream("");
    EXPECT_EQ(stream.getStatus(), Stream::Closed);
    char buffer[4];
    EXPECT_EQ(stream.read(buffer, 4), 0u);
    EXPECT_FALSE(stream.seek(0, Stream::FromStart));
    EXPECT_TRUE(stream.eof());
    EXPECT_EQ(stream.position(), 0u);
}

TEST(FileStream, NoModeCreatesAMissingFile) {
    packfixtures::TempDir dir;
    Qar::FileStream stream(dir.file("new.bin"));
    EXPECT_EQ(stream.getStatus(), Stream::Open);
    EXPECT_EQ(stream.size(), 0u);
    EXPECT_EQ(stream.write("hello", 5), 5u);
    // The write left the cursor at 5; going back to 1 leaves four bytes, "ello", and the zeroed
    // buffer supplies the terminator.
    ASSERT_TRUE(stream.seek(1, Stream::FromStart));
    char buffer[8] = {};
    EXPECT_EQ(stream.read(buffer, 8), 4u);
    EXPECT_STREQ(buffer, "ello");
    EXPECT_EQ(stream.size(), 0u) << "the size is the one measured at open";
    // Unlike size(), measure() sees the bytes written since the open.
    EXPECT_EQ(stream.measure(), 5u);
    stream.close();

    Qar::FileStream again(dir.file("new.bin"), "rb");
    EXPECT_EQ(again.size(), 5u);
    EXPECT_EQ(again.position(), 0u);
    EXPECT_FALSE(again.seek(-1, Stream::FromStart)) << "a failed move is reported";
}

TEST(FileStream, ModeOnMissingFileFails) {
    packfixtures::TempDir dir;
    // "rb" doesn't create the file, so the open fails. The status is Failed here, but Closed for
    // an empty path.
    Qar::FileStream stream(dir.file("missing.bin"), "rb");
    EXPECT_EQ(stream.getStatus(), Stream::Failed);
    EXPECT_EQ(stream.data(), nullptr);
}

}  // namespace
