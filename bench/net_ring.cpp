// The receive ring: commands per second handed from a producer thread (the receive thread's
// role) to a consumer (the game thread's), through the bare ring and through the connection's
// msg_parse and socket_proc.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "net/clientsocket.h"
#include "net/msgqueue.h"

namespace {

constexpr uint32_t kPerIteration = 1 << 20;

// Command sizes of the small fixed-layout replies that make up most of the traffic.
uint32_t commandSize(uint32_t n) {
    return 14 + n % 50;
}

// The receive thread's part: kPerIteration numbered commands through `deliver`. A producer
// far ahead of the consumer waits rather than filling the overflow list to its bound.
template <class Queue, class Deliver>
std::thread produce(Queue& queue, Deliver deliver) {
    return std::thread([&queue, deliver] {
        uint8_t command[64] = {};
        for (uint32_t n = 0; n < kPerIteration; ++n) {
            while (queue.overflow_count() > 256) {
                queue.flush();
                std::this_thread::yield();
            }
            std::memcpy(command, &n, sizeof n);
            deliver(command, commandSize(n));
        }
        while (queue.overflow_count() != 0) {
            queue.flush();
            std::this_thread::yield();
        }
    });
}

void BM_Ring_ProducerToConsumer(benchmark::State& state) {
    Qar::MsgQueue<1024> ring;
    for (auto _ : state) {
        std::thread producer = produce(
            ring, [&ring](const uint8_t* command, uint32_t size) { ring.put(command, size); });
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

void BM_Ring_MsgParseToSocketProc(benchmark::State& state) {
    Connection connection;
    for (auto _ : state) {
        connection.handled = 0;
        std::thread producer =
            produce(connection, [&connection](const uint8_t* command, uint32_t size) {
                connection.msg_parse(command, static_cast<int>(size));
            });
        while (connection.handled < kPerIteration) connection.socket_proc();
        producer.join();
        benchmark::DoNotOptimize(connection.checksum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kPerIteration);
}

BENCHMARK(BM_Ring_ProducerToConsumer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Ring_MsgParseToSocketProc)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
