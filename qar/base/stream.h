// The framework's byte stream: a cursor over bytes with a status, implemented over a file
// (Qar::FileStream) or over an owned buffer (Qar::MemStream). Streams are not thread-safe;
// one thread uses a stream at a time.
#pragma once

#include <cstdint>

#include "qar/base/noncopyable.h"

namespace Qar {

class Stream : private Noncopyable {
public:
    // 1 also marks a memory stream whose cursor stands at its end.
    enum Status : uint8_t { Open = 0, Failed = 1, Closed = 2 };
    enum SeekMode : uint8_t { FromStart = 0, FromCurrent = 1, FromEnd = 2 };

    virtual ~Stream() = default;

    virtual void close() { _status = Closed; }
    // The bytes behind the stream (null for a file), and the bytes at the cursor.
    virtual uint8_t* data() = 0;
    virtual uint8_t* pointer() = 0;
    virtual uint32_t size() = 0;
    virtual uint32_t position() = 0;
    // False when the target lies outside what the stream can reach; the cursor is then kept.
    virtual bool seek(int64_t offset, SeekMode mode) = 0;
    // Both return the number of bytes moved, never more than the stream holds.
    virtual uint32_t read(void* buffer, uint32_t count) = 0;
    virtual uint32_t write(const void* buffer, uint32_t count) = 0;
    virtual bool eof() { return true; }
    virtual void flush() {}
    virtual void setAutoRelease(bool) {}

    Status getStatus() const { return _status; }

protected:
    Status _status = Closed;
};

}  // namespace Qar
