// The receive ring: commands per second handed from a producer thread (the receive thread's
// role) to a consumer (the game thread's), through the bare ring and through the connection's
// msg_parse and socket_proc; with small commands only, which all fit a slot, and with the
// size mix of the packet pipeline benchmark (40% over 100 bytes), in turns within each
// iteration. The goal is over 5 M commands/s for both mixes; the small-command case is the
// baseline the mixed one is read against, and a bare hand-over of each between the same two
// threads (one copy, no ring), run in the same iterations, is the floor each is read against.
// Two rows on one thread show what the mix costs without a hand-over: reading the bodies alone,
// and one copy then the read.
//
// The producer sends from a set of 2,000 distinct commands of the mix's sizes, each in a
// buffer of its own (2.2 MB for the mixed set, as a burst of replies and pushes brings), in
// turn, not from one buffer that stays in its cache; the consumer reads every byte of each
// command's body, as a handler parsing it does, and the sum it reads is checked against the
// set's.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "net/clientsocket.h"
#include "net/msgqueue.h"

namespace {

constexpr uint32_t kPerIteration = 1 << 20;

// Command sizes of the small fixed-layout replies only, which all fit a slot.
uint32_t smallSize(uint32_t n) {
    return 14 + n % 50;
}

// The size mix of the packet pipeline benchmark, as replies and pushes arrive: 60% small
// fixed commands, 30% medium, 9% large, 1% very large.
uint32_t mixedSize(uint32_t n) {
    static const std::vector<uint32_t> sizes = [] {
        std::mt19937 random(20150629);
        std::vector<uint32_t> table;
        for (int i = 0; i < 2000; ++i) {
            const uint32_t kind = random() % 100;
            if (kind < 60) {
                table.push_back(14 + random() % 50);
            } else if (kind < 90) {
                table.push_back(100 + random() % 1400);
            } else if (kind < 99) {
                table.push_back(2000 + random() % 6000);
            } else {
                table.push_back(20000 + random() % 40000);
            }
        }
        return table;
    }();
    return sizes[n % sizes.size()];
}

using SizeOf = uint32_t (*)(uint32_t);

// What the consumer reads of a command: every byte of the body, eight at a time, and its size.
uint64_t readBody(const uint8_t* data, uint32_t size) {
    uint64_t sum = size;
    uint32_t at = 0;
    for (; at + 8 <= size; at += 8) {
        uint64_t word;
        std::memcpy(&word, data + at, 8);
        sum += word;
    }
    for (; at < size; ++at) sum += data[at];
    return sum;
}

// The commands the producer sends in turn: 2,000 of the sizes `sizeOf` gives, random bytes,
// each in a block of its own; and the sum a consumer reads from the kPerIteration commands
// of one iteration.
class CommandSet {
public:
    static constexpr uint32_t kCommands = 2000;

    explicit CommandSet(SizeOf sizeOf) {
        std::mt19937 random(20261228);
        std::vector<uint64_t> sums;
        for (uint32_t i = 0; i < kCommands; ++i) {
            const uint32_t size = sizeOf(i);
            std::unique_ptr<uint8_t[]> body(new uint8_t[size]);
            for (uint32_t b = 0; b < size; ++b) body[b] = static_cast<uint8_t>(random());
            sums.push_back(readBody(body.get(), size));
            sizes_.push_back(size);
            bodies_.push_back(std::move(body));
        }
        for (uint32_t n = 0; n < kPerIteration; ++n) expectedSum_ += sums[n % kCommands];
    }

    const uint8_t* body(uint32_t n) const { return bodies_[n % kCommands].get(); }
    uint32_t size(uint32_t n) const { return sizes_[n % kCommands]; }
    uint64_t expectedSum() const { return expectedSum_; }

private:
    std::vector<std::unique_ptr<uint8_t[]>> bodies_;
    std::vector<uint32_t> sizes_;
    uint64_t expectedSum_ = 0;
};

// The receive thread's part: kPerIteration commands of the set, in turn, through `deliver`.
// A producer far ahead of the consumer waits rather than filling the overflow list to its
// bound.
template <class Queue, class Deliver>
std::thread produce(Queue& queue, const CommandSet& commands, Deliver deliver) {
    return std::thread([&queue, &commands, deliver] {
        for (uint32_t n = 0; n < kPerIteration; ++n) {
            while (queue.overflow_count() > 256) {
                queue.flush();
                std::this_thread::yield();
            }
            deliver(commands.body(n), commands.size(n));
        }
        while (queue.overflow_count() != 0) {
            queue.flush();
            std::this_thread::yield();
        }
    });
}

// One pass: kPerIteration commands of the set from a producer thread through the bare ring to
// this thread. True when the consumer read what was sent.
bool ringPass(Qar::MsgQueue<1024>& ring, const CommandSet& commands) {
    std::thread producer = produce(ring, commands, [&ring](const uint8_t* command, uint32_t size) {
        ring.put(command, size);
    });
    uint32_t handled = 0;
    uint64_t checksum = 0;
    while (handled < kPerIteration) {
        handled += static_cast<uint32_t>(ring.drain(
            [&](const uint8_t* data, uint32_t size) { checksum += readBody(data, size); }));
    }
    producer.join();
    return checksum == commands.expectedSum();
}

class Connection : public ClientSocket {
public:
    Connection() {
        stop_threads();
        set_state(SOCKET_CONNECTED);
    }
    int cmd_msg_parse(const uint8_t* cmd, uint32_t size) override {
        checksum += readBody(cmd, size);
        ++handled;
        return 1;
    }
    size_t overflow_count() const { return queue_.overflow_count(); }
    void flush() { queue_.flush(); }
    uint64_t checksum = 0;
    uint32_t handled = 0;
};

// One pass through the connection: the producer thread's msg_parse, this thread's
// socket_proc. True when the consumer read what was sent.
bool connectionPass(Connection& connection, const CommandSet& commands) {
    connection.handled = 0;
    connection.checksum = 0;
    std::thread producer =
        produce(connection, commands, [&connection](const uint8_t* command, uint32_t size) {
            connection.msg_parse(command, static_cast<int>(size));
        });
    while (connection.handled < kPerIteration) connection.socket_proc();
    producer.join();
    return connection.checksum == commands.expectedSum();
}

// Baseline for the two-thread passes: the least any hand-over that copies must do. A producer
// thread copies each command of the set into a 1 MiB circular buffer and publishes where it
// ends; this thread reads each body there and publishes how far it has read. No slots, no
// flags, no overflow list: the cost is the copy and the cache lines that move from the
// producer's core to the consumer's. True when the consumer read what was sent.
bool barePass(const CommandSet& commands) {
    static constexpr uint32_t kBuffer = 1 << 20;
    static std::unique_ptr<uint8_t[]> buffer(new uint8_t[kBuffer]);
    struct alignas(64) Position {
        std::atomic<uint64_t> at{0};
    };
    Position written, read;
    // Where the command at position p starts: at p, or at the buffer's start when it does not
    // fit before the buffer's end; both sides skip alike.
    auto place = [](uint64_t position, uint32_t size) {
        const uint64_t at = position % kBuffer;
        return at + size > kBuffer ? position + (kBuffer - at) : position;
    };
    std::thread producer([&] {
        uint64_t position = 0, seen = 0;
        for (uint32_t n = 0; n < kPerIteration; ++n) {
            const uint32_t size = commands.size(n);
            const uint64_t start = place(position, size);
            while (start + size - seen > kBuffer) seen = read.at.load(std::memory_order_acquire);
            std::memcpy(buffer.get() + start % kBuffer, commands.body(n), size);
            position = start + size;
            written.at.store(position, std::memory_order_release);
        }
    });
    uint64_t position = 0, seen = 0, checksum = 0;
    for (uint32_t n = 0; n < kPerIteration; ++n) {
        const uint32_t size = commands.size(n);
        const uint64_t start = place(position, size);
        while (seen < start + size) seen = written.at.load(std::memory_order_acquire);
        checksum += readBody(buffer.get() + start % kBuffer, size);
        position = start + size;
        read.at.store(position, std::memory_order_release);
    }
    producer.join();
    return checksum == commands.expectedSum();
}

// Each iteration runs one pass of the small commands and one of the mix, and, when a baseline
// is given, one of each through it; timed apart, in turns (the pass that goes first rotates),
// so a change in the machine's load moves them alike. Counters: "small_Mps" and "mixed_Mps",
// millions of commands a second (goal: over 5 for both), and "ratio", the mix's rate over the
// small commands'; with a baseline, "bare_Mps" and "bare_small_Mps", its rates on the mix and
// on the small commands, and "over_bare" and "small_over_bare", the pass's rates over them.
// The bare hand-over of the small commands is little more than two threads exchanging a
// position per command: the floor of the hand-over itself, with almost nothing to move.
template <class Pass>
void smallAgainstMixed(benchmark::State& state, Pass pass,
                       bool (*bare)(const CommandSet&) = nullptr) {
    using Clock = std::chrono::steady_clock;
    const CommandSet small(smallSize);
    const CommandSet mixed(mixedSize);
    Clock::duration time[4]{};
    bool allRead = true;
    const int turns = bare != nullptr ? 4 : 2;
    int first = 0;
    for (auto _ : state) {
        for (int turn = 0; turn < turns; ++turn) {
            const int which = (first + turn) % turns;
            const Clock::time_point start = Clock::now();
            if (which >= 2) {
                allRead = bare(which == 2 ? mixed : small) && allRead;
            } else {
                allRead = pass(which == 0 ? small : mixed) && allRead;
            }
            time[which] += Clock::now() - start;
        }
        first = (first + 1) % turns;
    }
    if (!allRead) state.SkipWithError("the consumer read other bytes than were sent");
    const double commands = static_cast<double>(state.iterations()) * kPerIteration;
    auto rate = [commands](Clock::duration spent) {
        return commands / std::chrono::duration<double>(spent).count() / 1e6;
    };
    state.counters["small_Mps"] = rate(time[0]);
    state.counters["mixed_Mps"] = rate(time[1]);
    state.counters["ratio"] = rate(time[1]) / rate(time[0]);
    if (bare != nullptr) {
        state.counters["bare_Mps"] = rate(time[2]);
        state.counters["over_bare"] = rate(time[1]) / rate(time[2]);
        state.counters["bare_small_Mps"] = rate(time[3]);
        state.counters["small_over_bare"] = rate(time[0]) / rate(time[3]);
    }
}

// Baseline: what reading the bodies costs by itself, on one thread, with no hand-over: the
// consumer's loop over the same commands in the same order, straight from the producer's
// buffers. No ring can hand the mix over faster than this.
bool readPass(const CommandSet& commands) {
    uint64_t checksum = 0;
    for (uint32_t n = 0; n < kPerIteration; ++n)
        checksum += readBody(commands.body(n), commands.size(n));
    return checksum == commands.expectedSum();
}

// Baseline: one copy of each command into a buffer the size of the ring's command area part
// that stays in cache, then the read, on one thread: what a ring that copies costs without a
// second core and without any bookkeeping.
bool copyReadPass(const CommandSet& commands) {
    static constexpr uint32_t kBuffer = 128 << 10;
    static std::unique_ptr<uint8_t[]> buffer(new uint8_t[kBuffer + 65536]);
    uint64_t checksum = 0;
    uint32_t at = 0;
    for (uint32_t n = 0; n < kPerIteration; ++n) {
        const uint32_t size = commands.size(n);
        if (at + size > kBuffer) at = 0;
        std::memcpy(buffer.get() + at, commands.body(n), size);
        checksum += readBody(buffer.get() + at, size);
        at += (size + 15) & ~15u;
    }
    return checksum == commands.expectedSum();
}

void BM_Ring_ReadBodiesOnly(benchmark::State& state) {
    smallAgainstMixed(state, readPass);
}

void BM_Ring_CopyThenReadOneThread(benchmark::State& state) {
    smallAgainstMixed(state, copyReadPass);
}

void BM_Ring_ProducerToConsumer(benchmark::State& state) {
    Qar::MsgQueue<1024> ring;
    smallAgainstMixed(
        state, [&ring](const CommandSet& commands) { return ringPass(ring, commands); }, barePass);
}

void BM_Ring_MsgParseToSocketProc(benchmark::State& state) {
    Connection connection;
    smallAgainstMixed(
        state,
        [&connection](const CommandSet& commands) { return connectionPass(connection, commands); },
        barePass);
}

// Eight passes of each set: about 3 s per benchmark.
BENCHMARK(BM_Ring_ReadBodiesOnly)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_Ring_CopyThenReadOneThread)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_Ring_ProducerToConsumer)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_Ring_MsgParseToSocketProc)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
