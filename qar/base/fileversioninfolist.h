// The resource file list ("flist.dat") held in memory: a u32 record count, then that many
// 144-byte Qar::FileVersion records. The list file stays open from construction to
// destruction. Load and Save block on the file system and can fail; one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "qar/base/filestream.h"
#include "qar/base/fileversion.h"

namespace Qar {

class FileVersionInfoList {
public:
    // Opens the list file for reading and writing, creating it when missing; the list is
    // empty until Load.
    explicit FileVersionInfoList(const std::string& path);
    virtual ~FileVersionInfoList();

    // Far beyond any real list; a count above it is refused so that a damaged or hostile
    // file cannot make Load allocate gigabytes.
    static constexpr uint32_t kMaxRecords = 1u << 20;

    // Replaces the list with the file's records. An empty file is an empty list. A file
    // shorter than its count (or than the count itself) reads as if zero-filled: a record cut
    // short keeps its bytes and is zero after them, missing records are zero; this is logged.
    // A count above kMaxRecords is refused with a log line, leaving the list empty.
    virtual bool Load();
    // Whether the open file is exactly as long as its count says (4 + 144 × count, the count
    // at most kMaxRecords). Load itself reads a short file as zero-filled; a reader of lists
    // from outside asks this first, so that a count its bytes cannot hold allocates nothing.
    bool FitsItsCount();
    // The same check on a whole list file held in memory.
    static bool FitsItsCount(const uint8_t* bytes, size_t size);
    // The list file's size for `count` records.
    static constexpr uint64_t SizeFor(uint32_t count) {
        return 4 + uint64_t(count) * FileVersion::kSize;
    }
    // Writes the count and every record from offset 0; bytes after the last record stay.
    virtual bool Save();

    void Clear() { _records.clear(); }
    bool IsEmpty() const { return _records.empty(); }
    // The first record whose name equals `name`, or null. The pointer lives until the list
    // changes.
    FileVersion* GetFileVersionRecord(const std::string& name);
    // Replaces a record of the same name (all but its last two bytes), or appends.
    void AddFileVersionRecord(const FileVersion& record);
    void RemoveFileVersionRecord(const std::string& name);
    // Ascending update flag.
    void Sort();

    const std::vector<FileVersion>& GetRecords() const { return _records; }

private:
    std::vector<FileVersion> _records;
    FileStream _stream;
};

}  // namespace Qar
