#include "net/msgqueue.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// With the ring full and 300 commands waiting, the consumer frees `freed` slots: a flush
// moves exactly that many waiting commands into the ring, never one into a slot still
// occupied, whether the freed slots end before, at or past a run of free slots the producer
// can take at once, and whether the ring's indices start at 0 or wrap on the way; the ring
// keeps the order throughout.
TEST(MsgQueue, WaitingCommandsTakeExactlyTheSlotsTheConsumerFreed) {
    const uint32_t kFreed[] = {1, 2, 63, 64, 65, 127, 128, 129, 500, 1023, 1024};
    for (const uint32_t start : {0u, 1000u}) {
        for (const uint32_t freed : kFreed) {
            SCOPED_TRACE(testing::Message() << "indices at " << start << ", " << freed << " freed");
            Ring ring;
            for (uint32_t n = 1; n <= start; ++n) putNumbered(ring, n);
            ASSERT_EQ(drained(ring), range(1, start));
            for (uint32_t n = start + 1; n <= start + 1324; ++n) putNumbered(ring, n);
            std::vector<uint32_t> seen;
            ring.drain(
                [&](const uint8_t* data, uint32_t) {
                    uint32_t number = 0;
                    std::memcpy(&number, data, 4);
                    seen.push_back(number);
                },
                freed);
            ASSERT_EQ(seen, range(start + 1, start + freed));
            const size_t waiting = 300 - std::min(freed, 300u);
            ring.flush();
            EXPECT_EQ(ring.overflow_count(), waiting);
            ring.flush();  // finds no more free slots
            EXPECT_EQ(ring.overflow_count(), waiting);
            EXPECT_EQ(drained(ring), range(start + freed + 1, start + 1324 - waiting));
        }
    }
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

// ---- Commands longer than a slot ----------------------------------------------------------

// The bytes of command `number` of `size` bytes: its number in the first four bytes (when it
// has them), then a pattern that differs from one command to the next.
std::vector<uint8_t> patterned(uint32_t number, uint32_t size) {
    std::vector<uint8_t> bytes(size);
    for (uint32_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(number * 31 + i * 7);
    if (size >= 4) std::memcpy(bytes.data(), &number, 4);
    return bytes;
}

// Sizes around the slot's own room (112 bytes), long ones, and ones over a quarter of a MiB.
const uint32_t kSizes[] = {0, 1, 112, 113, 200, 1500, 4096, 9000, 60000, 65532, 300000, 4, 70};
uint32_t sizeOf(uint32_t number) {
    return kSizes[number % (sizeof kSizes / sizeof kSizes[0])];
}

// Drains the ring, checking that it hands over commands first..last whole and in order.
void expectDrained(Ring& ring, uint32_t first, uint32_t last) {
    uint32_t expected = first;
    size_t wrong = 0;
    ring.drain([&](const uint8_t* data, uint32_t size) {
        const std::vector<uint8_t> bytes = patterned(expected, sizeOf(expected));
        if (size != bytes.size() || (size != 0 && std::memcmp(data, bytes.data(), size) != 0)) {
            ++wrong;
        }
        ++expected;
    });
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(expected, last + 1);
}

void putPatterned(Ring& ring, uint32_t number) {
    const std::vector<uint8_t> bytes = patterned(number, sizeOf(number));
    ASSERT_TRUE(ring.put(bytes.data(), static_cast<uint32_t>(bytes.size())));
}

TEST(MsgQueue, LongCommandsComeBackWholeAndInOrderRoundAfterRound) {
    Ring ring;
    // A full ring of this mix holds far more than the long commands' shared room, so some of
    // each round get blocks of their own; five rounds go round that room several times.
    for (uint32_t round = 0; round < 5; ++round) {
        const uint32_t first = round * 1024 + 1;
        for (uint32_t n = first; n < first + 1024; ++n) putPatterned(ring, n);
        EXPECT_EQ(ring.overflow_count(), 0u);
        expectDrained(ring, first, first + 1023);
    }
}

TEST(MsgQueue, LongCommandsInterleavedWithDrainsKeepTheirOrder) {
    Ring ring;
    uint32_t put = 0;
    uint32_t handed = 0;
    // Put three, take two or four in turn, so that the long commands' room is filled and
    // given back at points that move across it.
    for (uint32_t step = 0; step < 3000; ++step) {
        for (uint32_t i = 0; i < 3; ++i) putPatterned(ring, ++put);
        std::vector<uint8_t> expected;
        uint32_t wrong = 0;
        ring.drain(
            [&](const uint8_t* data, uint32_t size) {
                ++handed;
                const std::vector<uint8_t> bytes = patterned(handed, sizeOf(handed));
                if (size != bytes.size() ||
                    (size != 0 && std::memcmp(data, bytes.data(), size) != 0)) {
                    ++wrong;
                }
            },
            step % 2 == 0 ? 2 : 4);
        ASSERT_EQ(wrong, 0u) << "at step " << step;
    }
    ring.flush();
    expectDrained(ring, handed + 1, put);
}

TEST(MsgQueue, LongCommandsWaitingInTheOverflowListMoveIntoTheRingInOrder) {
    Ring ring;
    // 1024 fill the ring, 300 wait.
    for (uint32_t n = 1; n <= 1324; ++n) putPatterned(ring, n);
    EXPECT_EQ(ring.overflow_count(), 300u);
    expectDrained(ring, 1, 1024);
    ring.flush();
    EXPECT_EQ(ring.overflow_count(), 0u);
    // A new one joins behind those that waited.
    putPatterned(ring, 1325);
    expectDrained(ring, 1025, 1325);
}

TEST(MsgQueue, ClearReleasesLongCommandsAndTheRingStartsAfresh) {
    Ring ring;
    for (uint32_t n = 1; n <= 1100; ++n) putPatterned(ring, n);
    ring.clear();
    EXPECT_EQ(ring.overflow_count(), 0u);
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    EXPECT_FALSE(ring.front(data, size));
    for (uint32_t n = 1; n <= 100; ++n) putPatterned(ring, n);
    expectDrained(ring, 1, 100);
}

TEST(MsgQueue, LongCommandsCrossFromOneProducerThreadToOneConsumerIntact) {
    Ring ring;
    constexpr uint32_t kCount = 20000;
    std::thread producer([&] {
        for (uint32_t n = 1; n <= kCount; ++n) {
            const std::vector<uint8_t> bytes = patterned(n, sizeOf(n));
            // Wait rather than fill the overflow list to its bound.
            while (ring.overflow_count() > 64) {
                ring.flush();
                std::this_thread::yield();
            }
            ASSERT_TRUE(ring.put(bytes.data(), static_cast<uint32_t>(bytes.size())));
        }
        while (ring.overflow_count() != 0) {
            ring.flush();
            std::this_thread::yield();
        }
    });
    uint32_t expected = 1;
    uint32_t wrong = 0;
    while (expected <= kCount) {
        ring.drain([&](const uint8_t* data, uint32_t size) {
            const std::vector<uint8_t> bytes = patterned(expected, sizeOf(expected));
            if (size != bytes.size() || (size != 0 && std::memcmp(data, bytes.data(), size) != 0)) {
                ++wrong;
            }
            ++expected;
        });
    }
    producer.join();
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(expected, kCount + 1);
}

}  // namespace
