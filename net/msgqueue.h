// A ring of N slots of owned command copies, handed from one producer thread to one consumer
// thread without a lock, with an overflow list for commands that find the ring full. The
// receive ring of the connection (N = 1024) and its offline command queue use it.
//
// Threads: put(), flush() and the producer's overflow list belong to exactly one producer
// thread; drain(), front() and pop() to exactly one consumer thread (the same thread may be
// both); overflow_count() may be read from any thread; clear() and destruction need both
// sides idle. A slot's size and data are written before its occupied flag is published with
// release ordering and read after it is seen with acquire ordering.
//
// Storage: a command of up to kInlineBytes is copied into its slot. A longer one is copied
// into the command area, a circular block of kAreaBytes that the producer fills in ring order
// and the consumer gives back in the same order by publishing how far it has released, every
// few commands and at the end of each drain (release ordering, read by the producer with
// acquire ordering before it reuses the space); so handing a command over allocates nothing
// on either side. Only a command that finds the area full (or is over a quarter of it) gets a
// block of its own from the general allocator, which the consumer frees. Commands in the
// overflow list are blocks of the producer's, which it frees itself once it has copied them
// into the ring.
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
    virtual ~MsgQueue() {
        clear();
        std::free(area_);
    }
    MsgQueue(const MsgQueue&) = delete;
    MsgQueue& operator=(const MsgQueue&) = delete;

    // Producer: stores a copy of the command behind everything that came before it, in the
    // ring when it has room and nothing waits in the overflow list, else at the end of the
    // list. False (log line, nothing kept) when no memory can be had or the list is full.
    bool put(const void* data, uint32_t size) {
        flush();
        if (overflow_.empty() && writeSlotFree()) {
            uint8_t kind = kInline;
            uint8_t* copy = space(size, kind);
            if (copy == nullptr) return false;
            if (size != 0) std::memcpy(copy, data, size);
            store(copy, size, kind);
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
        while (!overflow_.empty() && writeSlotFree()) {
            const auto waiting = overflow_.front();
            // The waiting block is the producer's: copied into the slot or the area and freed
            // here when there is room, else handed over as a block of its own.
            uint8_t kind = kInline;
            uint8_t* copy =
                waiting.first <= kInlineBytes ? slots_[write_].inline_ : areaSpace(waiting.first);
            if (copy != nullptr) {
                if (waiting.first > kInlineBytes) kind = kArea;
                if (waiting.first != 0) std::memcpy(copy, waiting.second, waiting.first);
                std::free(waiting.second);
            } else {
                copy = waiting.second;
                kind = kHeap;
            }
            overflow_.pop_front();
            overflowBytes_ -= waiting.first;
            store(copy, waiting.first, kind);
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
        release(slot);
        publishAreaReleased();
    }

    // Consumer: hands the commands in the ring, oldest first, to handle(data, size), releasing
    // each after its call; at most `limit` of them, so that one call ends even while the
    // producer keeps filling. Returns how many were handled.
    template <class Handle>
    size_t drain(Handle&& handle, size_t limit = N) {
        size_t handled = 0;
        while (handled < limit) {
            Slot& slot = slots_[read_];
            if (!slot.occupied.load(std::memory_order_acquire)) break;
            handle(static_cast<const uint8_t*>(slot.data), slot.size);
            release(slot);
            ++handled;
            // The area's room goes back to the producer in batches: each publication moves
            // the line to the producer's core and back.
            if (handled % kReleaseBatch == 0) publishAreaReleased();
        }
        publishAreaReleased();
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
        writeFree_ = 0;
        areaPublished_ = 0;
        areaWrite_ = areaSeen_ = areaRead_ = 0;
        areaReleased_.store(0, std::memory_order_release);
    }

private:
    // Most commands are short: those of up to kInlineBytes are copied into the slot itself.
    static constexpr uint32_t kInlineBytes = 112;
    // The command area holds a full ring of commands of the usual size mix (about 1 KiB on
    // average); it is a power of two so that positions in it wrap with a mask. Commands in it
    // start on 16-byte boundaries, as blocks of the general allocator do.
    static constexpr uint32_t kAreaBytes = uint32_t{1} << 20;
    static constexpr uint32_t kAreaLargest = kAreaBytes / 4;
    static constexpr uint32_t kRestartAfter = 128 << 10;
    // The producer looks this many slots ahead for free ones; the consumer gives the area's
    // room back after this many commands (and at the end of each drain).
    static constexpr uint32_t kLookAhead = 64;
    static constexpr uint32_t kReleaseBatch = 32;
    static_assert(kLookAhead <= N, "the producer looks ahead within the ring");
    static_assert((kAreaBytes & (kAreaBytes - 1)) == 0, "the area size is a power of two");

    // Where a slot's command is.
    static constexpr uint8_t kInline = 0;
    static constexpr uint8_t kArea = 1;
    static constexpr uint8_t kHeap = 2;

    static constexpr uint32_t rounded(uint32_t size) { return (size + 15) & ~uint32_t{15}; }

    // A slot fills two cache lines of its own, so that the producer filling one slot and the
    // consumer emptying another never share a line.
    struct alignas(64) Slot {
        std::atomic<uint8_t> occupied{0};
        uint8_t kind = kInline;
        uint32_t size = 0;
        uint8_t* data = nullptr;  // inline_, in the area, or a block of the general allocator
        uint8_t inline_[kInlineBytes];
    };

    static uint8_t* allocate(uint32_t size) {
        auto* block = static_cast<uint8_t*>(std::malloc(size == 0 ? 1 : size));
        if (block == nullptr) TRACE("[MsgQueue] no memory for a command of %u bytes", size);
        return block;
    }

    // Producer: room for a command of `size` bytes for the free slot at the write index, and
    // where it is; null (log line) when no memory can be had.
    uint8_t* space(uint32_t size, uint8_t& kind) {
        kind = kInline;
        if (size <= kInlineBytes) return slots_[write_].inline_;
        kind = kArea;
        if (uint8_t* room = areaSpace(size)) return room;
        kind = kHeap;
        return allocate(size);
    }

    // Producer: `size` bytes at the area's write position (or at its start when they do not
    // fit before its end), taken; null when the area is full or the command too large for it.
    uint8_t* areaSpace(uint32_t size) {
        if (size > kAreaLargest) return nullptr;
        if (area_ == nullptr) {
            if (areaRefused_) return nullptr;
            area_ = static_cast<uint8_t*>(std::malloc(kAreaBytes));
            if (area_ == nullptr) {
                TRACE("[MsgQueue] no memory for the command area: long commands get blocks");
                areaRefused_ = true;
                return nullptr;
            }
        }
        const uint32_t need = rounded(size);
        if ((areaWrite_ & (kAreaBytes - 1)) >= kRestartAfter) {
            // Past the first part of the area: when the consumer has released everything, the
            // next command starts the area over, so that a consumer that keeps up keeps the
            // copies within a small part of the area that stays in cache.
            areaSeen_ = areaReleased_.load(std::memory_order_acquire);
            if (areaSeen_ == areaWrite_)
                areaWrite_ = areaSeen_ = (areaWrite_ | (kAreaBytes - 1)) + 1;
        }
        const uint32_t at = areaWrite_ & (kAreaBytes - 1);
        const uint32_t skip = at + need > kAreaBytes ? kAreaBytes - at : 0;
        // The consumer's released position is read again only when the one seen last leaves
        // too little room, so that the producer does not pull its line at every command.
        if (areaWrite_ - areaSeen_ + skip + need > kAreaBytes) {
            areaSeen_ = areaReleased_.load(std::memory_order_acquire);
            if (areaWrite_ - areaSeen_ + skip + need > kAreaBytes) return nullptr;
        }
        areaWrite_ += skip + need;
        return area_ + (skip != 0 ? 0 : at);
    }

    // Producer: whether the slot at the write index is free. The consumer empties slots in
    // ring order and publishes each with release ordering, so when the slot kLookAhead - 1
    // past the write index is seen free (acquire), every slot up to it is free as well: one
    // flag read then covers kLookAhead commands, and the producer does not pull the line of
    // each slot from the consumer's core before it writes it. When that slot is still
    // occupied, the slot at the write index itself decides.
    bool writeSlotFree() {
        if (writeFree_ != 0) return true;
        if (!slots_[(write_ + kLookAhead - 1) & (N - 1)].occupied.load(std::memory_order_acquire))
            writeFree_ = kLookAhead;
        else if (!slots_[write_].occupied.load(std::memory_order_acquire))
            writeFree_ = 1;
        return writeFree_ != 0;
    }

    // Consumer: releases the command in the slot at the read index (its block freed, its part
    // of the area counted as released but not yet published) and frees the slot.
    void release(Slot& slot) {
        if (slot.kind == kHeap) {
            std::free(slot.data);
        } else if (slot.kind == kArea) {
            // The command starts where the released part ends, or at the area's start when it
            // did not fit before the area's end; either way it ends its rounded size later.
            const uint32_t at = static_cast<uint32_t>(slot.data - area_);
            areaRead_ += ((at - areaRead_) & (kAreaBytes - 1)) + rounded(slot.size);
        }
        slot.occupied.store(0, std::memory_order_release);
        read_ = (read_ + 1) & (N - 1);
    }

    // Consumer: tells the producer how far the area is released, when that moved.
    void publishAreaReleased() {
        if (areaPublished_ == areaRead_) return;
        areaPublished_ = areaRead_;
        areaReleased_.store(areaRead_, std::memory_order_release);
    }

    // Producer: the slot at the write index is free (writeSlotFree() said so).
    void store(uint8_t* data, uint32_t size, uint8_t kind) {
        Slot& slot = slots_[write_];
        slot.kind = kind;
        slot.size = size;
        slot.data = data;
        slot.occupied.store(1, std::memory_order_release);
        write_ = (write_ + 1) & (N - 1);
        --writeFree_;
    }

    Slot slots_[N];
    // The producer's fields and the consumer's index sit on separate cache lines.
    alignas(64) std::deque<std::pair<uint32_t, uint8_t*>> overflow_;  // producer only
    size_t overflowBytes_ = 0;                                        // producer only
    uint32_t write_ = 0;                                              // producer only
    uint32_t writeFree_ = 0;    // producer only: slots from the write index known to be free
    uint8_t* area_ = nullptr;   // set once by the producer, before a slot points into it
    uint32_t areaWrite_ = 0;    // producer only: positions count up and wrap with the mask
    uint32_t areaSeen_ = 0;     // producer only: the consumer's released position, last read
    bool areaRefused_ = false;  // producer only
    alignas(64) std::atomic<size_t> overflowCount_{0};   // written by the producer, read by anyone
    alignas(64) std::atomic<uint32_t> areaReleased_{0};  // written by the consumer
    alignas(64) uint32_t read_ = 0;                      // consumer only
    uint32_t areaRead_ = 0;                              // consumer only
    uint32_t areaPublished_ = 0;                         // consumer only: areaReleased_'s value
};

}  // namespace Qar
