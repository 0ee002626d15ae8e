#include "qar/base/filestream.h"

#include <sys/types.h>

namespace Qar {

FileStream::FileStream(const std::string& path, const char* mode) {
    if (!path.empty()) open(path, mode);
}

FileStream::~FileStream() {
    close();
}

bool FileStream::open(const std::string& path, const char* mode) {
    close();
    if (mode != nullptr) {
        _file = fopen(path.c_str(), mode);
    } else {
        _file = fopen(path.c_str(), "rb+");
        if (_file == nullptr) _file = fopen(path.c_str(), "wb+");
    }
    if (_file == nullptr) {
        _status = Failed;
        return false;
    }
    _path = path;
    _size = measure();
    fseeko(_file, 0, SEEK_SET);
    _status = Open;
    return true;
}

void FileStream::close() {
    if (_file != nullptr) fclose(_file);
    _file = nullptr;
    _size = 0;
    _status = Closed;
}

uint32_t FileStream::size() {
    return _size > 0xFFFFFFFFu ? 0xFFFFFFFFu : uint32_t(_size);
}

uint32_t FileStream::position() {
    if (_file == nullptr) return 0;
    off_t at = ftello(_file);
    if (at < 0) return 0;
    return uint64_t(at) > 0xFFFFFFFFu ? 0xFFFFFFFFu : uint32_t(at);
}

bool FileStream::seek(int64_t offset, SeekMode mode) {
    if (_file == nullptr) return false;
    int whence = SEEK_SET;
    if (mode == FromCurrent) whence = SEEK_CUR;
    if (mode == FromEnd) whence = SEEK_END;
    return fseeko(_file, static_cast<off_t>(offset), whence) == 0;
}

uint32_t FileStream::read(void* buffer, uint32_t count) {
    if (_file == nullptr || buffer == nullptr) return 0;
    return static_cast<uint32_t>(fread(buffer, 1, count, _file));
}

uint32_t FileStream::write(const void* buffer, uint32_t count) {
    if (_file == nullptr || buffer == nullptr) return 0;
    return static_cast<uint32_t>(fwrite(buffer, 1, count, _file));
}

bool FileStream::eof() {
    return _file == nullptr || feof(_file) != 0;
}

void FileStream::flush() {
    if (_file != nullptr) fflush(_file);
}

uint64_t FileStream::measure() {
    if (_file == nullptr) return 0;
    off_t here = ftello(_file);
    if (fseeko(_file, 0, SEEK_END) != 0) return 0;
    off_t end = ftello(_file);
    fseeko(_file, here < 0 ? 0 : here, SEEK_SET);
    return end < 0 ? 0 : uint64_t(end);
}

}  // namespace Qar
