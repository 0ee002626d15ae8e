/*
 * Keeps a cursor over one heap buffer whose size is fixed at construction. Reads and writes both
 * ask transferable how much fits before the end, copy that much and advance the shared cursor, so
 * a short count is normal.
 */
#include "qar/base/memstream.h"

#include <cstring>
#include <new>

#include "qar/base/trace.h"

namespace Qar {

namespace {
constexpr uint32_t kRefused = 0xFFFFFFFF;
}  // namespace

MemStream::MemStream(uint32_t size) {
    // The bytes are not zeroed, so they must be written before they are read.
    _data = new (std::nothrow) uint8_t[size];
    if (_data == nullptr) {
        TRACE("[MemStream::MemStream]内存不足 size=%u", size);
        _status = Failed;
        return;
    }
    _size = size;
    _status = Open;
}

MemStream::~MemStream() {
    close();
}

void MemStream::close() {
    if (_autoRelease) delete[] _data;
    _data = nullptr;
    _size = 0;
    _position = 0;
    _status = Closed;
}

bool MemStream::seek(int64_t offset, SeekMode mode) {
    int64_t target = offset;
    if (mode == FromCurrent) target = static_cast<int64_t>(_position) + offset;
    // An offset from the end is normally negative: with size 10, -3 lands on 7.
    if (mode == FromEnd) target = static_cast<int64_t>(_size) + offset;
    if (target < 0 || target > static_cast<int64_t>(_size)) return false;
    _position = static_cast<uint32_t>(target);
    _status = _position == _size ? Failed : Open;
    return true;
}

uint32_t MemStream::transferable(uint32_t count) const {
    // The cursor may stand past the end after set_position; without this test, 10 - 12 would wrap
    // to a huge unsigned count.
    if (_position >= _size) return 0;
    uint32_t left = _size - _position;
    return count < left ? count : left;
}

uint32_t MemStream::read(void* buffer, uint32_t count) {
    if (_status == Closed || buffer == nullptr) return kRefused;
    uint32_t n = transferable(count);
    if (n == 0) return 0;
    std::memcpy(buffer, _data + _position, n);
    _position += n;
    return n;
}

uint32_t MemStream::write(const void* buffer, uint32_t count) {
    if (_status == Closed || buffer == nullptr) return kRefused;
    uint32_t n = transferable(count);
    if (n == 0) return 0;
    std::memcpy(_data + _position, buffer, n);
    _position += n;
    return n;
}

}  // namespace Qar
