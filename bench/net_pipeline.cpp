// The packet pipeline both ways over a realistic mix of command sizes: the socket's framing,
// compression, batching, padding and enciphering, then deciphering, unframing and inflating,
// against the same bytes through zlib's compress and uncompress plus OpenSSL's DES in ECB mode
// alone. The figure to quote is the ratio of the two times.
#include <benchmark/benchmark.h>
#include <errno.h>
#include <malloc.h>
#include <zlib.h>

#include <climits>
#include <cstring>
#include <random>
#include <vector>

#include "net/cencrypt.h"
#include "qar/base/tcpsocket.h"

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>

namespace {

using Bytes = std::vector<uint8_t>;

// zlib's compress and uncompress allocate and free their state (a few hundred KiB) on every
// call. With glibc's default thresholds those blocks are mapped and unmapped, or the heap top
// trimmed and refaulted, each time, and whether that happens depends on which benchmark ran
// before. Fixed thresholds, set once before any benchmark, keep those blocks in the heap for
// both sides, so a benchmark measures the same whether it runs alone or after the others.
const bool kHeapThresholdsSet = [] {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    return true;
}();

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

void ourPipeline(benchmark::State& state, uint32_t mask) {
    const std::vector<Bytes>& commands = commandMix();
    CEncrypt sendCipher;
    CEncrypt receiveCipher;
    for (CEncrypt* cipher : {&sendCipher, &receiveCipher}) {
        cipher->setEncMethod(CEncrypt::ENCDEC_DES);
        cipher->set_key_des(kKey);
    }
    Pipe sender;
    Pipe receiver;
    sender.set_cipher(&sendCipher);
    receiver.set_cipher(&receiveCipher);
    std::vector<uint8_t> area(Qar::TCPSocket::kRecvAreaSize);
    size_t received = 0;
    for (auto _ : state) {
        sendCipher.setEncMask(mask);
        receiveCipher.setDecMask(mask);
        sender.wire.clear();
        // Batches of one to four commands, as a frame's sends meet one send turn.
        for (size_t i = 0; i < commands.size(); ++i) {
            sender.sendcmd(commands[i].data(), static_cast<int>(commands[i].size()));
            if (i % 4 == i / 4 % 4) sender.sync();
        }
        sender.sync();
        receiver.wire.swap(sender.wire);
        receiver.readAt = 0;
        received = 0;
        int length;
        while ((length = receiver.recv_to_cmd(area.data(), false)) > 0) ++received;
        benchmark::DoNotOptimize(area.data());
    }
    if (received != commands.size()) state.SkipWithError("not every command came through");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * mixBytes()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * commands.size()));
}

void BM_OurPipeline_EveryBlockEnciphered(benchmark::State& state) {
    ourPipeline(state, 0xFFFFFFFFu);
}

void BM_OurPipeline_SessionMask(benchmark::State& state) {
    ourPipeline(state, 0xA5u);  // a session key's byte 2: 4 of every 32 blocks
}

// The same bytes through zlib and OpenSSL's DES alone: each command compressed when over 32
// bytes, padded to whole blocks, every block enciphered; then every block deciphered and the
// body inflated.
void BM_Baseline_ZlibAndOpenSslDes(benchmark::State& state) {
    const std::vector<Bytes>& commands = commandMix();
    DES_cblock key;
    std::memcpy(key, kKey, 8);
    DES_key_schedule schedule;
    DES_set_key_unchecked(&key, &schedule);
    Bytes packet(80000);
    Bytes inflated(70000);
    for (auto _ : state) {
        for (const Bytes& command : commands) {
            uLongf length = packet.size() - 8;
            if (command.size() > 32) {
                compress(packet.data() + 4, &length, command.data(), command.size());
            } else {
                std::memcpy(packet.data() + 4, command.data(), command.size());
                length = command.size();
            }
            const size_t total = (4 + length + 7) / 8 * 8;
            for (size_t at = 0; at < total; at += 8) {
                DES_ecb_encrypt(reinterpret_cast<const_DES_cblock*>(packet.data() + at),
                                reinterpret_cast<DES_cblock*>(packet.data() + at), &schedule,
                                DES_ENCRYPT);
            }
            for (size_t at = 0; at < total; at += 8) {
                DES_ecb_encrypt(reinterpret_cast<const_DES_cblock*>(packet.data() + at),
                                reinterpret_cast<DES_cblock*>(packet.data() + at), &schedule,
                                DES_DECRYPT);
            }
            if (command.size() > 32) {
                uLongf size = inflated.size();
                uncompress(inflated.data(), &size, packet.data() + 4, length);
            } else {
                std::memcpy(inflated.data(), packet.data() + 4, length);
            }
            benchmark::DoNotOptimize(inflated.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * mixBytes()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * commands.size()));
}

BENCHMARK(BM_OurPipeline_EveryBlockEnciphered)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OurPipeline_SessionMask)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_ZlibAndOpenSslDes)->Unit(benchmark::kMillisecond);

}  // namespace
