// The packet pipeline both ways over a realistic mix of command sizes: the socket's framing,
// compression, batching, padding and enciphering, then deciphering, unframing and inflating,
// against the same bytes through zlib's compress and uncompress plus OpenSSL's DES in ECB mode
// alone. Each iteration runs one pass of each side over the whole mix, timed apart, in turns
// (the side that goes first alternates), so a change in the machine's load moves both sides
// alike. The counter "ratio" is our time over the baseline's (goal: at most 1.0);
// "ours_ms" and "baseline_ms" are the passes' times.
#include <benchmark/benchmark.h>
#include <errno.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <random>
#include <vector>

#include "heap_thresholds.h"
#include "net/cencrypt.h"
#include "qar/base/tcpsocket.h"

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>

namespace {

using Bytes = std::vector<uint8_t>;

const uint8_t kKey[8] = {0x3a, 0x1f, 0x5c, 0x7e, 0x9b, 0x2d, 0x40, 0x68};

// A command shaped like the gateway's: a 6-byte header, then fixed fields and, in the larger
// ones, protobuf-like records (small tags and numbers, ids, short names from a vocabulary).
Bytes makeCommand(std::mt19937& random, size_t size) {
    static const char* const kNames[] = {"hero",  "sword", "shield", "potion", "dragon", "tower",
                                         "guild", "arena", "rune",   "gold",   "stone",  "mail"};
    Bytes command;
    command.reserve(size);
    const uint16_t id = static_cast<uint16_t>(10001 + random() % 225);
    command.push_back(static_cast<uint8_t>(id));
    command.push_back(static_cast<uint8_t>(id >> 8));
    for (int i = 0; i < 4; ++i) command.push_back(static_cast<uint8_t>(random()));
    while (command.size() < size) {
        switch (random() % 4) {
            case 0:  // a field tag and a small number
                command.push_back(static_cast<uint8_t>(8 * (1 + random() % 12)));
                command.push_back(static_cast<uint8_t>(random() % 100));
                break;
            case 1: {  // a 64-bit id, mostly zero bytes
                const uint32_t value = 100000 + random() % 900000;
                for (int i = 0; i < 8; ++i)
                    command.push_back(i < 4 ? static_cast<uint8_t>(value >> (8 * i)) : 0);
                break;
            }
            case 2: {  // a name
                const char* name = kNames[random() % 12];
                command.push_back(static_cast<uint8_t>(std::strlen(name)));
                command.insert(command.end(), name, name + std::strlen(name));
                break;
            }
            default:  // a counter
                for (int i = 0; i < 4; ++i) command.push_back(static_cast<uint8_t>(random()));
                break;
        }
    }
    command.resize(size);
    return command;
}

// 60% small fixed commands, 30% medium, 9% large, 1% very large, as replies and pushes mix.
const std::vector<Bytes>& commandMix() {
    static const std::vector<Bytes> mix = [] {
        std::mt19937 random(20150629);
        std::vector<Bytes> commands;
        for (int i = 0; i < 2000; ++i) {
            const uint32_t kind = random() % 100;
            size_t size;
            if (kind < 60) {
                size = 14 + random() % 50;
            } else if (kind < 90) {
                size = 100 + random() % 1400;
            } else if (kind < 99) {
                size = 2000 + random() % 6000;
            } else {
                size = 20000 + random() % 40000;
            }
            commands.push_back(makeCommand(random, size));
        }
        return commands;
    }();
    return mix;
}

size_t mixBytes() {
    size_t total = 0;
    for (const Bytes& command : commandMix()) total += command.size();
    return total;
}

// A socket whose wire is a byte vector: what the send turns write is what receives read.
class Pipe : public Qar::TCPSocket {
public:
    Pipe() { stop_threads(); }
    bool connected() const override { return true; }
    int send(const void* bytes, int n) override {
        const auto* from = static_cast<const uint8_t*>(bytes);
        wire.insert(wire.end(), from, from + n);
        return n;
    }
    int recv(void* space, int n) override {
        if (readAt == wire.size()) {
            errno = EAGAIN;
            return -1;
        }
        const size_t count = std::min(wire.size() - readAt, static_cast<size_t>(n));
        std::memcpy(space, wire.data() + readAt, count);
        readAt += count;
        return static_cast<int>(count);
    }
    Bytes wire;
    size_t readAt = 0;
};

// Our pipeline: the sending socket's turns write the wire, the receiving socket reads it
// back command by command.
class OurPipeline {
public:
    explicit OurPipeline(uint32_t mask) : mask_(mask), area_(Qar::TCPSocket::kRecvAreaSize) {
        for (CEncrypt* cipher : {&sendCipher_, &receiveCipher_}) {
            cipher->setEncMethod(CEncrypt::ENCDEC_DES);
            cipher->set_key_des(kKey);
        }
        sender_.set_cipher(&sendCipher_);
        receiver_.set_cipher(&receiveCipher_);
    }

    // One pass over the mix; answers the commands that came through.
    size_t run() {
        const std::vector<Bytes>& commands = commandMix();
        sendCipher_.setEncMask(mask_);
        receiveCipher_.setDecMask(mask_);
        sender_.wire.clear();
        // Batches of one to four commands, as a frame's sends meet one send turn.
        for (size_t i = 0; i < commands.size(); ++i) {
            sender_.sendcmd(commands[i].data(), static_cast<int>(commands[i].size()));
            if (i % 4 == i / 4 % 4) sender_.sync();
        }
        sender_.sync();
        receiver_.wire.swap(sender_.wire);
        receiver_.readAt = 0;
        size_t received = 0;
        while (receiver_.recv_to_cmd(area_.data(), false) > 0) ++received;
        benchmark::DoNotOptimize(area_.data());
        return received;
    }

private:
    const uint32_t mask_;
    CEncrypt sendCipher_;
    CEncrypt receiveCipher_;
    Pipe sender_;
    Pipe receiver_;
    std::vector<uint8_t> area_;
};

// The same bytes through zlib and OpenSSL's DES alone: each command compressed when over 32
// bytes, padded to whole blocks, every block enciphered; then every block deciphered and the
// body inflated.
class Baseline {
public:
    Baseline() : packet_(80000), inflated_(70000) {
        DES_cblock key;
        std::memcpy(key, kKey, 8);
        DES_set_key_unchecked(&key, &schedule_);
    }

    // One pass over the mix; answers the commands that came back whole.
    size_t run() {
        size_t received = 0;
        for (const Bytes& command : commandMix()) {
            uLongf length = packet_.size() - 8;
            if (command.size() > 32) {
                compress(packet_.data() + 4, &length, command.data(), command.size());
            } else {
                std::memcpy(packet_.data() + 4, command.data(), command.size());
                length = command.size();
            }
            const size_t total = (4 + length + 7) / 8 * 8;
            for (size_t at = 0; at < total; at += 8) {
                DES_ecb_encrypt(reinterpret_cast<const_DES_cblock*>(packet_.data() + at),
                                reinterpret_cast<DES_cblock*>(packet_.data() + at), &schedule_,
                                DES_ENCRYPT);
            }
            for (size_t at = 0; at < total; at += 8) {
                DES_ecb_encrypt(reinterpret_cast<const_DES_cblock*>(packet_.data() + at),
                                reinterpret_cast<DES_cblock*>(packet_.data() + at), &schedule_,
                                DES_DECRYPT);
            }
            uLongf size = command.size();
            if (command.size() > 32) {
                size = inflated_.size();
                uncompress(inflated_.data(), &size, packet_.data() + 4, length);
            } else {
                std::memcpy(inflated_.data(), packet_.data() + 4, length);
            }
            benchmark::DoNotOptimize(inflated_.data());
            received += size == command.size();
        }
        return received;
    }

private:
    DES_key_schedule schedule_;
    Bytes packet_;
    Bytes inflated_;
};

void pipelineAgainstBaseline(benchmark::State& state, uint32_t mask) {
    using Clock = std::chrono::steady_clock;
    const size_t expected = commandMix().size();
    OurPipeline ours(mask);
    Baseline baseline;
    // One untimed pass of each: the heap and the caches are the same for both from here on.
    if (ours.run() != expected || baseline.run() != expected) {
        state.SkipWithError("not every command came through");
        return;
    }
    Clock::duration oursTime{}, baselineTime{};
    bool oursFirst = true;
    size_t received = expected;
    for (auto _ : state) {
        for (int side = 0; side < 2; ++side) {
            const Clock::time_point start = Clock::now();
            if ((side == 0) == oursFirst) {
                received = std::min(received, ours.run());
                oursTime += Clock::now() - start;
            } else {
                received = std::min(received, baseline.run());
                baselineTime += Clock::now() - start;
            }
        }
        oursFirst = !oursFirst;
    }
    if (received != expected) state.SkipWithError("not every command came through");
    const double passes = static_cast<double>(state.iterations());
    const double oursMs = std::chrono::duration<double, std::milli>(oursTime).count() / passes;
    const double baselineMs =
        std::chrono::duration<double, std::milli>(baselineTime).count() / passes;
    state.counters["ours_ms"] = oursMs;
    state.counters["baseline_ms"] = baselineMs;
    state.counters["ratio"] = oursMs / baselineMs;
    state.counters["mix_MB"] = static_cast<double>(mixBytes()) / 1e6;
}

void BM_PipelineAgainstBaseline_EveryBlockEnciphered(benchmark::State& state) {
    pipelineAgainstBaseline(state, 0xFFFFFFFFu);
}

void BM_PipelineAgainstBaseline_SessionMask(benchmark::State& state) {
    pipelineAgainstBaseline(state, 0xA5u);  // a session key's byte 2: 4 of every 32 blocks
}

// Eight passes of each side: about 3 s per benchmark.
BENCHMARK(BM_PipelineAgainstBaseline_EveryBlockEnciphered)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);
BENCHMARK(BM_PipelineAgainstBaseline_SessionMask)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
