/*
 * Keeps the list in a vector of records and moves it to and from one open stream as a whole. The
 * constructor opens the stream and logs a failure. Load and FitsItsCount start by seeking to
 * offset 0, as Save does, so they can be called in any order. The record methods change only the
 * vector, and nothing reaches the file until Save. Records are found by name with a linear scan.
 */
#include "qar/base/fileversioninfolist.h"

#include <algorithm>
#include <cstring>

#include "qar/base/bytes.h"
#include "qar/base/trace.h"

namespace Qar {

FileVersionInfoList::FileVersionInfoList(const std::string& path) {
    if (!_stream.open(path)) TRACE("[FileVersionInfoList]无法打开文件 %s", path.c_str());
}

FileVersionInfoList::~FileVersionInfoList() {
    _stream.close();
}

bool FileVersionInfoList::Load() {
    // Cleared before the first check, so a failed Load leaves an empty list and not the previous
    // one.
    _records.clear();
    const char* path = _stream.getPath().c_str();
    if (_stream.getStatus() != Stream::Open) {
        TRACE("[FileVersionInfoList::Load]文件未打开 %s", path);
        return false;
    }
    // A list shorter than its count reads as if zero-filled to its full length: the bytes that
    // are there are kept, the rest of a record cut short and every missing record are zero.
    uint8_t countBytes[4] = {};
    // Counts the bytes really read, count field included. A file holding only the two bytes 5 and
    // 0 gives count 5 and got 2: the record read is skipped, and five zero records are logged and
    // returned.
    uint32_t got = 0;
    if (_stream.seek(0, Stream::FromStart)) got = _stream.read(countBytes, sizeof countBytes);
    uint32_t count = readU32(countBytes);
    if (count > kMaxRecords) {
        TRACE("[FileVersionInfoList::Load]记录数过大 %s count=%u max=%u", path, count, kMaxRecords);
        return false;
    }
    // The cap was tested first, so this is at most 1048576 × 144 = 150994944 bytes, which also
    // fits the 32-bit length passed to read.
    std::vector<uint8_t> bytes(size_t(count) * FileVersion::kSize, 0);
    if (count != 0 && got == sizeof countBytes)
        got += _stream.read(bytes.data(), uint32_t(bytes.size()));
    // With count 2 and a file of 168 bytes, got is 168 against 4 + 288 = 292: the second record
    // keeps its first 20 bytes. An empty file has count 0 and got 0 and is not logged.
    if (got < sizeof countBytes + bytes.size() && (count != 0 || got != 0))
        TRACE("[FileVersionInfoList::Load]文件短于记录数, 缺少的部分按零读取 %s count=%u bytes=%u",
              path, count, got);
    _records.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        _records.push_back(FileVersion::parse(bytes.data() + size_t(i) * FileVersion::kSize));
    return true;
}

// Two records need exactly 292 bytes; 291 and 293 are both refused.
bool FileVersionInfoList::FitsItsCount(const uint8_t* bytes, size_t size) {
    if (size < 4) return false;
    uint32_t count = readU32(bytes);
    return count <= kMaxRecords && size == SizeFor(count);
}

bool FileVersionInfoList::FitsItsCount() {
    if (_stream.getStatus() != Stream::Open || !_stream.seek(0, Stream::FromStart)) return false;
    uint8_t countBytes[4] = {};
    if (_stream.read(countBytes, sizeof countBytes) != sizeof countBytes) return false;
    uint32_t count = readU32(countBytes);
    return count <= kMaxRecords && _stream.size() == SizeFor(count);
}

bool FileVersionInfoList::Save() {
    const char* path = _stream.getPath().c_str();
    if (_stream.getStatus() != Stream::Open || !_stream.seek(0, Stream::FromStart)) {
        TRACE("[FileVersionInfoList::Save]文件未打开 %s", path);
        return false;
    }
    // Count and records are built in one buffer and go out in a single write; an empty list writes
    // four zero bytes.
    std::vector<uint8_t> bytes(4 + _records.size() * FileVersion::kSize);
    writeU32(bytes.data(), uint32_t(_records.size()));
    for (size_t i = 0; i < _records.size(); ++i)
        _records[i].serialize(bytes.data() + 4 + i * FileVersion::kSize);
    bool whole = _stream.write(bytes.data(), uint32_t(bytes.size())) == bytes.size();
    _stream.flush();
    if (!whole) TRACE("[FileVersionInfoList::Save]写入失败 %s", path);
    return whole;
}

// The pointer refers into the vector, so appending, removing, sorting or loading can leave it
// dangling or on another record.
FileVersion* FileVersionInfoList::GetFileVersionRecord(const std::string& name) {
    for (FileVersion& record : _records)
        if (record.getName() == name) return &record;
    return nullptr;
}

void FileVersionInfoList::AddFileVersionRecord(const FileVersion& record) {
    FileVersion* listed = GetFileVersionRecord(record.getName());
    if (listed == nullptr) {
        _records.push_back(record);
        return;
    }
    // The assignment copies the whole record, padding included, so the listed padding is saved
    // first and put back after.
    uint8_t padding[2] = {listed->padding[0], listed->padding[1]};
    *listed = record;
    std::memcpy(listed->padding, padding, sizeof padding);
}

// Only the first match goes. Load does not merge duplicates, so a second record of that name would
// remain.
void FileVersionInfoList::RemoveFileVersionRecord(const std::string& name) {
    auto it = std::find_if(_records.begin(), _records.end(),
                           [&](const FileVersion& record) { return record.getName() == name; });
    if (it != _records.end()) _records.erase(it);
}

// Stable, so records with equal flags keep their order: flags 2, 0, 2, 1 become 0, 1, 2, 2 with
// the two 2s as they stood.
void FileVersionInfoList::Sort() {
    std::stable_sort(
        _records.begin(), _records.end(),
        [](const FileVersion& a, const FileVersion& b) { return a.updateFlag < b.updateFlag; });
}

}  // namespace Qar
