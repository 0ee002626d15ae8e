// The framework's pack file: up to 5000 named entries in one file, each stored as is or as
// one zlib stream, found by the MPQ hash of its name. Layout (little-endian): a 24-byte
// header (magic 198367, slot count 5000), 5000 slots of 8 bytes (name hashes A and B),
// 5000 entries of 128 bytes (Qar::ObjHead, entry i belongs to slot i), then the data region
// from offset 680024.
//
// Every read refuses, with a log line and a false or empty result, a pack that is too short
// for its header and tables, a slot count above 5000, an entry whose data lies outside the
// file, and an unpacked size above kMaxUnpackedSize or beyond what zlib can produce from the
// stored bytes. Reads and writes block on the file system. No lock: the owning archive
// serialises use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qar/base/noncopyable.h"
#include "qar/base/stringhash.h"

namespace Qar {

class FileStream;
class MemStream;
class Stream;

// One entry of the entry table (128 bytes in the file).
struct ObjHead {
    static constexpr uint32_t kSize = 128;
    static constexpr uint32_t kNameSize = 64;
    static constexpr uint8_t kZlib = 0;
    static constexpr uint8_t kStored = 9;  // any kind but 0 is stored; 9 is what is written

    uint32_t hashA = 0;
    uint32_t hashB = 0;
    char name[kNameSize] = {};  // zero-terminated unless the name fills the field
    uint8_t reserved[36] = {};
    uint32_t offset = 0;      // from the start of the data region
    uint32_t size = 0;        // stored bytes; 0 marks an empty entry
    uint32_t unpackSize = 0;  // bytes after unpacking a zlib entry
    uint8_t compressType = kStored;
    uint8_t reserved2[3] = {};
    uint32_t reserved3 = 0;

    // The name as text, cut at the field's end when it has no terminator.
    std::string getName() const;
    // The name, when it can be used as a path below a folder; a name that is absolute or
    // climbs out with ".." is logged and refused.
    bool safeName(std::string& out) const;
    // False (name unchanged) when `text` does not fit the field.
    bool setName(const std::string& text);

    static ObjHead parse(const uint8_t* bytes);  // reads kSize bytes
    void serialize(uint8_t* bytes) const;        // writes kSize bytes
};

class FilePack : private Noncopyable {
public:
    static constexpr uint32_t kMagic = 198367;
    static constexpr uint32_t kSlotCount = StringHash::kTableSize;
    static constexpr uint32_t kHeaderSize = 24;
    static constexpr uint32_t kSlotSize = 8;
    static constexpr uint64_t kSlotTableOffset = 24;
    static constexpr uint64_t kEntryTableOffset = 40024;
    static constexpr uint64_t kDataRegionOffset = 680024;
    static constexpr uint32_t kToEntryEnd = 0xFFFFFFFF;
    // The largest entry open() unpacks: far above any resource of the game, low enough that
    // a corrupt size never asks for an absurd buffer.
    static constexpr uint32_t kMaxUnpackedSize = 64u << 20;

    struct Header {
        uint32_t magic = 0;
        uint32_t word4 = 0;
        uint32_t word8 = 0;
        uint8_t flag = 1;
        uint8_t reserved[3] = {};
        uint32_t slotCount = 0;
        uint32_t word20 = 0;
    };

    // Reads nothing yet. With `ownsCurrent` the pack keeps and deletes the streams it opens;
    // otherwise whoever calls open() takes them over.
    FilePack(const std::string& path, bool ownsCurrent);
    virtual ~FilePack();

    // 9 (stored) for the kinds that gain nothing from zlib, by the exact, case-sensitive
    // text after the last '.' (the whole name without one); 0 (zlib) for every other name.
    static uint8_t getCompressType(const std::string& name);

    // Reads the header and slot table (from the memory copy when there is one). Without
    // `force`, a header already read is kept.
    bool loadHeader(bool force);
    bool exists(const std::string& name);
    // The name's entry; an empty entry when the pack cannot be read or lacks the name.
    ObjHead getFileHeader(const std::string& name);
    // Reads `length` bytes from `start` of the name's entry (kToEntryEnd or a length past
    // the end: to the entry's end) into a new memory stream, unpacking a whole zlib entry
    // unless `raw`. On success the stream is getCurrent(), positioned at 0.
    bool open(const std::string& name, bool raw, uint32_t start, uint32_t length);
    // Writes `size` bytes of `data` as the name's entry, described by `head` (stored size,
    // unpacked size, kind, name), which comes back with its hashes and data offset. Data no
    // larger than the entry's present data takes its place; larger data is appended. An
    // existing pack's slot table is read first, so entries of other writers are kept. A
    // size of 0 writes an empty entry. Refuses to write into a file that is not a pack.
    bool packFile(const std::string& name, const void* data, uint32_t size, ObjHead& head);
    // Every entry with data, in slot order; entries whose data lies outside the file are
    // left out with a log line. Empty when the pack cannot be read.
    void getAllfiles(std::vector<ObjHead>& list);

    // With data, keeps a copy of those bytes as the pack; without, reads the whole pack file
    // into memory. Reads then go to the copy (writes still go to the file).
    bool cache(const void* data, uint32_t size);
    void unCache();
    void release_stream();

    Stream* getCurrent() const { return _current; }
    // Hands the stream opened last to the caller and forgets it.
    Stream* takeCurrent();
    const std::string& getPath() const { return _path; }
    const Header& getHeader() const { return _header; }
    StringHash& getHash() { return _hash; }

private:
    // The stream reads go to: the memory copy, or `file` opened read-only.
    Stream* openSource(FileStream& file);
    bool readHeader(Stream& source);
    bool readEntry(Stream& source, int slot, ObjHead& out);
    bool entryInside(const ObjHead& head, uint64_t sourceSize, int slot);
    uint64_t dataRegionStart() const;
    void setCurrent(Stream* stream);
    bool writeSkeleton(FileStream& file);

    std::string _path;
    StringHash _hash;
    Stream* _current = nullptr;
    bool _ownsCurrent;
    Header _header;
    MemStream* _cached = nullptr;
};

}  // namespace Qar
