// The receive ring: commands per second handed from a producer thread (the receive thread's
// role) to a consumer (the game thread's), through the bare ring and through the connection's
// msg_parse and socket_proc; once with small commands only, which all fit a slot, and once
// with the size mix of the packet pipeline benchmark (40% over 100 bytes). The goal is over
// 5 M commands/s for both mixes; the small-command case is the baseline the mixed one is
// read against.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>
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
constexpr uint32_t kLargestCommand = 60000;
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

// The receive thread's part: kPerIteration numbered commands through `deliver`. A producer
// far ahead of the consumer waits rather than filling the overflow list to its bound.
template <class Queue, class Deliver>
std::thread produce(Queue& queue, SizeOf sizeOf, Deliver deliver) {
    return std::thread([&queue, sizeOf, deliver] {
        std::vector<uint8_t> command(kLargestCommand);
        for (uint32_t n = 0; n < kPerIteration; ++n) {
            while (queue.overflow_count() > 256) {
                queue.flush();
                std::this_thread::yield();
            }
            std::memcpy(command.data(), &n, sizeof n);
            deliver(command.data(), sizeOf(n));
        }
        while (queue.overflow_count() != 0) {
            queue.flush();
            std::this_thread::yield();
        }
    });
}

void ringProducerToConsumer(benchmark::State& state, SizeOf sizeOf) {
    Qar::MsgQueue<1024> ring;
    for (auto _ : state) {
        std::thread producer =
            produce(ring, sizeOf,
                    [&ring](const uint8_t* command, uint32_t size) { ring.put(command, size); });
        uint32_t handled = 0;
        uint64_t checksum = 0;
        while (handled < kPerIteration) {
            handled += static_cast<uint32_t>(ring.drain(
                [&](const uint8_t* data, uint32_t size) { checksum += data[0] + size; }));
        }
        producer.join();
        benchmark::DoNotOptimize(checksum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kPerIteration);
}

class Connection : public ClientSocket {
public:
    Connection() {
        stop_threads();
        set_state(SOCKET_CONNECTED);
    }
    int cmd_msg_parse(const uint8_t* cmd, uint32_t size) override {
        checksum += cmd[0] + size;
        ++handled;
        return 1;
    }
    size_t overflow_count() const { return queue_.overflow_count(); }
    void flush() { queue_.flush(); }
    uint64_t checksum = 0;
    uint32_t handled = 0;
};

void ringMsgParseToSocketProc(benchmark::State& state, SizeOf sizeOf) {
    Connection connection;
    for (auto _ : state) {
        connection.handled = 0;
        std::thread producer =
            produce(connection, sizeOf, [&connection](const uint8_t* command, uint32_t size) {
                connection.msg_parse(command, static_cast<int>(size));
            });
        while (connection.handled < kPerIteration) connection.socket_proc();
        producer.join();
        benchmark::DoNotOptimize(connection.checksum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kPerIteration);
}

void BM_Ring_ProducerToConsumer(benchmark::State& state) {
    ringProducerToConsumer(state, smallSize);
}
void BM_Ring_ProducerToConsumer_Mixed(benchmark::State& state) {
    ringProducerToConsumer(state, mixedSize);
}
void BM_Ring_MsgParseToSocketProc(benchmark::State& state) {
    ringMsgParseToSocketProc(state, smallSize);
}
void BM_Ring_MsgParseToSocketProc_Mixed(benchmark::State& state) {
    ringMsgParseToSocketProc(state, mixedSize);
}

BENCHMARK(BM_Ring_ProducerToConsumer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Ring_ProducerToConsumer_Mixed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Ring_MsgParseToSocketProc)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Ring_MsgParseToSocketProc_Mixed)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
