// A byte buffer of the framework: the bytes between a read and a write position over either a
// fixed array (the staging area of one outgoing packet) or a growable array (the socket's
// receive buffer, send queue and send buffer).
//
// Every operation that would move a position past the storage, or needs more room than the
// storage can give, refuses with a "[缓冲区异常]" log line and changes nothing. A buffer is not
// thread-safe: it belongs to one thread or is guarded by its owner's lock.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "qar/base/trace.h"

namespace Qar {

// Storage of exactly N bytes; it never grows.
template <uint32_t N>
class FixedStorage {
public:
    static constexpr uint32_t kInitialCapacity = N;
    static constexpr bool kGrows = false;

    uint8_t* data() { return bytes_; }
    const uint8_t* data() const { return bytes_; }
    bool resize(uint32_t capacity) { return capacity <= N; }

private:
    uint8_t bytes_[N];
};

// Storage that grows on demand and never shrinks; it starts at 64 KiB.
class GrowingStorage {
public:
    static constexpr uint32_t kInitialCapacity = 65536;
    static constexpr bool kGrows = true;

    uint8_t* data() { return bytes_.data(); }
    const uint8_t* data() const { return bytes_.data(); }
    bool resize(uint32_t capacity) {
        try {
            if (capacity > bytes_.size()) bytes_.resize(capacity);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }

private:
    std::vector<uint8_t> bytes_;
};

template <class Storage>
class ByteBuffer {
public:
    // The largest single reservation a buffer accepts; far above any packet, it keeps the
    // growth arithmetic from wrapping.
    static constexpr uint32_t kMaxReserve = 1u << 30;

    explicit ByteBuffer(uint32_t capacity = Storage::kInitialCapacity) {
        if (storage_.resize(capacity)) {
            capacity_ = capacity;
        } else {
            fault(__LINE__, capacity, 0);
        }
    }
    virtual ~ByteBuffer() = default;
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;

    // The content: rd_size() bytes from rd_buf().
    uint8_t* rd_buf() { return storage_.data() + readPos_; }
    const uint8_t* rd_buf() const { return storage_.data() + readPos_; }
    uint32_t rd_size() const { return writePos_ - readPos_; }
    // The free room after the content: wr_size() bytes from wr_buf().
    uint8_t* wr_buf() { return storage_.data() + writePos_; }
    uint32_t wr_size() const { return capacity_ - writePos_; }
    uint32_t capacity() const { return capacity_; }

    // Makes sure that at least n + 8 bytes of free room follow the content. The growable form
    // grows by the smallest multiple of 64 KiB that is at least n + 8; the fixed form only
    // checks. False (log line) when the room cannot be had.
    bool write_reserve(uint32_t n) {
        if (n > kMaxReserve) return fault(__LINE__, n, writePos_);
        if (capacity_ - writePos_ >= n + 8) return true;
        if (!Storage::kGrows) return fault(__LINE__, n, writePos_);
        const uint64_t grown = capacity_ + ((uint64_t{n} + 65543) >> 16 << 16);
        if (grown > 0xFFFFFFFFu || !storage_.resize(static_cast<uint32_t>(grown))) {
            return fault(__LINE__, n, capacity_);
        }
        capacity_ = static_cast<uint32_t>(grown);
        return true;
    }

    // Appends n bytes after the content, growing as write_reserve does.
    bool put(const void* bytes, uint32_t n) {
        if (n == 0) return true;
        if (bytes == nullptr || !write_reserve(n)) return false;
        std::memcpy(wr_buf(), bytes, n);
        writePos_ += n;
        return true;
    }

    // Counts n bytes written directly into wr_buf() as content.
    bool wr_flip(uint32_t n) {
        if (n > wr_size()) return fault(__LINE__, n, writePos_);
        writePos_ += n;
        return true;
    }

    // Consumes n bytes from the front. An emptied buffer starts again at 0; a remainder no
    // longer than the consumed part moves to the start, so that the room after it grows back.
    bool rd_flip(uint32_t n) {
        if (n > rd_size()) return fault(__LINE__, n, rd_size());
        readPos_ += n;
        if (readPos_ == writePos_) {
            readPos_ = writePos_ = 0;
        } else if (readPos_ >= writePos_ - readPos_) {
            const uint32_t remainder = writePos_ - readPos_;
            std::memmove(storage_.data(), storage_.data() + readPos_, remainder);
            readPos_ = 0;
            writePos_ = remainder;
        }
        return true;
    }

    // Empties the buffer; the storage stays.
    void reset() { readPos_ = writePos_ = 0; }

private:
    bool fault(unsigned line, uint32_t first, uint32_t second) const {
        TRACE("[缓冲区异常] %s, %u, %u, %u", "qar/base/bytebuffer.h", line, first, second);
        return false;
    }

    uint32_t capacity_ = 0;
    uint32_t readPos_ = 0;
    uint32_t writePos_ = 0;
    Storage storage_;
};

// The forms the socket uses: its growable buffers, and a fixed staging area.
using ByteBufferVector = ByteBuffer<GrowingStorage>;
template <uint32_t N>
using ByteBufferFixed = ByteBuffer<FixedStorage<N>>;

}  // namespace Qar
