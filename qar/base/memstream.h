// A fixed-size stream over a buffer it allocates itself; also used as a plain owned buffer
// (construct with a size, fill through data(), read back). The buffer never grows: reads and
// writes stop at its end. Construction fails (status Failed, size 0) when the buffer cannot
// be allocated.
#pragma once

#include "qar/base/stream.h"

namespace Qar {

class MemStream : public Stream {
public:
    explicit MemStream(uint32_t size);
    ~MemStream() override;

    // Frees the buffer unless auto-release was turned off; then whoever took data() frees it
    // with delete[].
    void close() override;
    uint8_t* data() override { return _data; }
    uint8_t* pointer() override { return _data == nullptr ? nullptr : _data + _position; }
    uint32_t size() override { return _size; }
    uint32_t position() override { return _position; }
    bool seek(int64_t offset, SeekMode mode) override;
    // 0xFFFFFFFF when the stream is closed or `buffer` is null.
    uint32_t read(void* buffer, uint32_t count) override;
    uint32_t write(const void* buffer, uint32_t count) override;
    bool eof() override { return _position >= _size; }
    void setAutoRelease(bool flag) override { _autoRelease = flag; }

    // Moves the cursor without checks; reads and writes past the end then move nothing.
    void set_position(uint32_t position) { _position = position; }

private:
    uint32_t transferable(uint32_t count) const;

    uint32_t _position = 0;
    uint8_t* _data = nullptr;
    uint32_t _size = 0;
    bool _autoRelease = true;
};

}  // namespace Qar
