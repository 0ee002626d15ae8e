#include "net/msgqueue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

namespace {

using Ring = Qar::MsgQueue<1024>;

// Commands numbered by their first four bytes.
void putNumbered(Ring& ring, uint32_t number, uint32_t size = 8) {
    std::vector<uint8_t> bytes(size, 0);
    std::memcpy(bytes.data(), &number, sizeof number);
    ASSERT_TRUE(ring.put(bytes.data(), size));
}

std::vector<uint32_t> drained(Ring& ring) {
    std::vector<uint32_t> numbers;
    ring.drain([&](const uint8_t* data, uint32_t size) {
        uint32_t number = 0;
        if (size >= 4) std::memcpy(&number, data, 4);
        numbers.push_back(number);
    });
    return numbers;
}

std::vector<uint32_t> range(uint32_t first, uint32_t last) {
    std::vector<uint32_t> numbers;
    for (uint32_t n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

TEST(MsgQueue, ElevenHundredCommandsBeforeTheFirstPollFillTheRingAndWaitInOrder) {
    Ring ring;
    for (uint32_t n = 1; n <= 1100; ++n) putNumbered(ring, n);
    EXPECT_EQ(ring.overflow_count(), 76u);
    EXPECT_EQ(drained(ring), range(1, 1024));
    EXPECT_EQ(ring.overflow_count(), 76u);  // only the producer moves them

    // The 1101st command first moves the 76 into the ring, then follows them.
    putNumbered(ring, 1101);
    EXPECT_EQ(ring.overflow_count(), 0u);
    EXPECT_EQ(drained(ring), range(1025, 1101));
}

TEST(MsgQueue, AFlushMovesWaitingCommandsWithoutANewOne) {
    Ring ring;
    for (uint32_t n = 1; n <= 1100; ++n) putNumbered(ring, n);
    EXPECT_EQ(drained(ring), range(1, 1024));
    ring.flush();
    EXPECT_EQ(ring.overflow_count(), 0u);
    EXPECT_EQ(drained(ring), range(1025, 1100));
}

TEST(MsgQueue, ANewCommandJoinsTheEndOfTheListWhileCommandsStillWait) {
    Ring ring;
    for (uint32_t n = 1; n <= 1026; ++n) putNumbered(ring, n);  // two wait
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    ASSERT_TRUE(ring.front(data, size));
    ring.pop();  // one slot free
    putNumbered(ring, 1027);
    // 1025 moved into the free slot; 1026 still waits, so 1027 goes behind it.
    EXPECT_EQ(ring.overflow_count(), 2u);
    std::vector<uint32_t> all = drained(ring);
    ring.flush();
    std::vector<uint32_t> rest = drained(ring);
    all.insert(all.end(), rest.begin(), rest.end());
    EXPECT_EQ(all, range(2, 1027));
}

TEST(MsgQueue, TheOverflowListIsBoundedByCountAndBytes) {
    {
        Ring ring;
        for (uint32_t n = 0; n < 1024 + Ring::kMaxOverflowCommands; ++n) putNumbered(ring, n);
        uint32_t extra = 1;
        EXPECT_FALSE(ring.put(&extra, sizeof extra));
        EXPECT_EQ(ring.overflow_count(), Ring::kMaxOverflowCommands);
    }
    {
        Ring ring;
        for (uint32_t n = 0; n < 1024; ++n) putNumbered(ring, n);
        const std::vector<uint8_t> large(1u << 20, 0xAB);
        for (size_t n = 0; n < Ring::kMaxOverflowBytes / large.size(); ++n) {
            ASSERT_TRUE(ring.put(large.data(), static_cast<uint32_t>(large.size())));
        }
        EXPECT_FALSE(ring.put(large.data(), static_cast<uint32_t>(large.size())));
        // Draining makes room again.
        drained(ring);
        ring.flush();
        EXPECT_TRUE(ring.put(large.data(), static_cast<uint32_t>(large.size())));
    }
}

TEST(MsgQueue, TheDrainOfOneCallStopsAtItsLimit) {
    Ring ring;
    for (uint32_t n = 1; n <= 10; ++n) putNumbered(ring, n);
    std::vector<uint32_t> seen;
    EXPECT_EQ(ring.drain([&](const uint8_t*, uint32_t) { seen.push_back(0); }, 4), 4u);
    EXPECT_EQ(drained(ring), range(5, 10));
}

TEST(MsgQueue, CommandsCrossFromOneProducerThreadToOneConsumerIntactAndInOrder) {
    Ring ring;
    constexpr uint32_t kCount = 200000;
    std::thread producer([&] {
        for (uint32_t n = 1; n <= kCount; ++n) {
            std::vector<uint8_t> bytes(5 + n % 60, static_cast<uint8_t>(n));
            std::memcpy(bytes.data(), &n, 4);
            while (!ring.put(bytes.data(), static_cast<uint32_t>(bytes.size()))) {
                std::this_thread::yield();
            }
        }
        while (ring.overflow_count() != 0) {
            ring.flush();
            std::this_thread::yield();
        }
    });
    uint32_t expected = 1;
    bool intact = true;
    while (expected <= kCount) {
        ring.drain([&](const uint8_t* data, uint32_t size) {
            uint32_t number = 0;
            std::memcpy(&number, data, 4);
            intact = intact && number == expected && size == 5 + expected % 60 &&
                     data[size - 1] == static_cast<uint8_t>(expected);
            ++expected;
        });
    }
    producer.join();
    EXPECT_TRUE(intact);
    EXPECT_EQ(expected, kCount + 1);
}

}  // namespace
