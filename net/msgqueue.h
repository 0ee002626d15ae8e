// A ring of N slots of owned command copies, handed from one producer thread to one consumer
// thread without a lock, with an overflow list for commands that find the ring full. The
// receive ring of the connection (N = 1024) and its offline command queue use it.
//
// Threads: put(), flush() and the producer's overflow list belong to exactly one producer
// thread; drain(), front() and pop() to exactly one consumer thread (the same thread may be
// both); overflow_count() may be read from any thread; clear() and destruction need both
// sides idle. A slot's size and data are written before its occupied flag is published with
// release ordering and read after it is seen with acquire ordering.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <new>
#include <utility>

#include "qar/base/trace.h"

namespace Qar {

template <uint32_t N>
class MsgQueue {
    static_assert(N >= 2 && (N & (N - 1)) == 0, "the ring size is a power of two");

public:
    // The overflow list holds at most this many commands, and at most this many bytes; a
    // command beyond either bound is refused. A consumer that keeps up never comes near them.
    static constexpr size_t kMaxOverflowCommands = 16384;
    static constexpr size_t kMaxOverflowBytes = size_t{32} << 20;

    MsgQueue() = default;
    virtual ~MsgQueue() { clear(); }
    MsgQueue(const MsgQueue&) = delete;
    MsgQueue& operator=(const MsgQueue&) = delete;

    // Producer: stores a copy of the command behind everything that came before it, in the
    // ring when it has room and nothing waits in the overflow list, else at the end of the
    // list. False (log line, nothing kept) when no memory can be had or the list is full.
    bool put(const void* data, uint32_t size) {
        flush();
        if (overflow_.empty() && !slots_[write_].occupied.load(std::memory_order_acquire)) {
            Slot& slot = slots_[write_];
            uint8_t* copy = size <= kInlineBytes ? slot.inline_ : allocate(size);
            if (copy == nullptr) return false;
            if (size != 0) std::memcpy(copy, data, size);
            store(copy, size);
            return true;
        }
        if (overflow_.size() >= kMaxOverflowCommands || overflowBytes_ + size > kMaxOverflowBytes) {
            TRACE("[MsgQueue] the overflow list is full (%zu commands, %zu bytes)",
                  overflow_.size(), overflowBytes_);
            return false;
        }
        uint8_t* copy = allocate(size);
        if (copy == nullptr) return false;
        if (size != 0) std::memcpy(copy, data, size);
        try {
            overflow_.emplace_back(size, copy);
        } catch (const std::bad_alloc&) {
            TRACE("[MsgQueue] no memory to keep a command of %u bytes waiting", size);
            std::free(copy);
            return false;
        }
        overflowBytes_ += size;
        overflowCount_.store(overflow_.size(), std::memory_order_release);
        return true;
    }

    // Producer: moves waiting commands from the overflow list into free slots, in order.
    void flush() {
        while (!overflow_.empty() && !slots_[write_].occupied.load(std::memory_order_acquire)) {
            const auto waiting = overflow_.front();
            overflow_.pop_front();
            overflowBytes_ -= waiting.first;
            store(waiting.second, waiting.first);
            overflowCount_.store(overflow_.size(), std::memory_order_release);
        }
    }

    // Any thread: commands waiting in the overflow list. Once a consumer has read 0, every
    // command put before that moment is in the ring.
    size_t overflow_count() const { return overflowCount_.load(std::memory_order_acquire); }

    // Consumer: the oldest command in the ring, if any; valid until pop().
    bool front(const uint8_t*& data, uint32_t& size) const {
        const Slot& slot = slots_[read_];
        if (!slot.occupied.load(std::memory_order_acquire)) return false;
        data = slot.data;
        size = slot.size;
        return true;
    }

    // Consumer: releases the oldest command and frees its slot.
    void pop() {
        Slot& slot = slots_[read_];
        if (!slot.occupied.load(std::memory_order_acquire)) return;
        if (slot.data != slot.inline_) std::free(slot.data);
        slot.data = nullptr;
        slot.occupied.store(0, std::memory_order_release);
        read_ = (read_ + 1) & (N - 1);
    }

    // Consumer: hands the commands in the ring, oldest first, to handle(data, size), releasing
    // each after its call; at most `limit` of them, so that one call ends even while the
    // producer keeps filling. Returns how many were handled.
    template <class Handle>
    size_t drain(Handle&& handle, size_t limit = N) {
        size_t handled = 0;
        const uint8_t* data = nullptr;
        uint32_t size = 0;
        while (handled < limit && front(data, size)) {
            handle(data, size);
            pop();
            ++handled;
        }
        return handled;
    }

    // Both sides idle: releases every command in the ring and the overflow list.
    void clear() {
        while (slots_[read_].occupied.load(std::memory_order_acquire)) pop();
        for (auto& waiting : overflow_) std::free(waiting.second);
        overflow_.clear();
        overflowBytes_ = 0;
        overflowCount_.store(0, std::memory_order_release);
        read_ = write_ = 0;
    }

private:
    // Most commands are short: those of up to kInlineBytes are copied into the slot itself,
    // so that handing them over allocates nothing; longer ones get a block of their own.
    static constexpr uint32_t kInlineBytes = 112;

    // A slot fills two cache lines of its own, so that the producer filling one slot and the
    // consumer emptying another never share a line.
    struct alignas(64) Slot {
        std::atomic<uint8_t> occupied{0};
        uint32_t size = 0;
        uint8_t* data = nullptr;  // inline_, or a block of the general allocator
        uint8_t inline_[kInlineBytes];
    };

    static uint8_t* allocate(uint32_t size) {
        auto* block = static_cast<uint8_t*>(std::malloc(size == 0 ? 1 : size));
        if (block == nullptr) TRACE("[MsgQueue] no memory for a command of %u bytes", size);
        return block;
    }

    // Producer: the slot at the write index is free.
    void store(uint8_t* data, uint32_t size) {
        Slot& slot = slots_[write_];
        slot.size = size;
        slot.data = data;
        slot.occupied.store(1, std::memory_order_release);
        write_ = (write_ + 1) & (N - 1);
    }

    Slot slots_[N];
    // The producer's fields and the consumer's index sit on separate cache lines.
    alignas(64) std::deque<std::pair<uint32_t, uint8_t*>> overflow_;  // producer only
    size_t overflowBytes_ = 0;                                        // producer only
    uint32_t write_ = 0;                                              // producer only
    alignas(64) std::atomic<size_t> overflowCount_{0};  // written by the producer, read by anyone
    alignas(64) uint32_t read_ = 0;                     // consumer only
};

}  // namespace Qar
