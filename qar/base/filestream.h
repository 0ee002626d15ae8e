// A stream over a file of the device, through a buffered C file handle. open() can fail
// (status Failed); reads and writes block on the file system.
#pragma once

#include <cstdio>
#include <string>

#include "qar/base/stream.h"

namespace Qar {

class FileStream : public Stream {
public:
    // Opens `path` with `mode` unless the path is empty (then nothing is open, status Closed).
    explicit FileStream(const std::string& path = std::string(), const char* mode = nullptr);
    ~FileStream() override;

    // With a mode ("rb", "wt+" ...) opens in that mode; with none opens for reading and
    // writing, creating the file empty when it does not exist. Closes a file already open.
    bool open(const std::string& path, const char* mode = nullptr);
    void close() override;
    uint8_t* data() override { return nullptr; }
    uint8_t* pointer() override { return nullptr; }
    // The length measured at open, cut to 0xFFFFFFFF; writes do not change it.
    uint32_t size() override;
    uint32_t position() override;
    bool seek(int64_t offset, SeekMode mode) override;
    uint32_t read(void* buffer, uint32_t count) override;
    uint32_t write(const void* buffer, uint32_t count) override;
    bool eof() override;
    void flush() override;

    const std::string& getPath() const { return _path; }
    // The file's present length (seeks to the end and back); 0 when nothing is open.
    uint64_t measure();

private:
    FILE* _file = nullptr;
    std::string _path;
    uint64_t _size = 0;
};

}  // namespace Qar
