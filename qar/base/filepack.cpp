#include "qar/base/filepack.h"

#include <cstring>

#include "qar/base/bytes.h"
#include "qar/base/entryname.h"
#include "qar/base/filestream.h"
#include "qar/base/memstream.h"
#include "qar/base/systemutil.h"
#include "qar/base/trace.h"

namespace Qar {

namespace {

// Deflate never expands more than 1032 to 1; a larger claimed size is a corrupt entry.
constexpr uint64_t kMaxInflateRatio = 1032;

bool readAt(Stream& stream, uint64_t offset, void* buffer, uint32_t count) {
    if (!stream.seek(static_cast<int64_t>(offset), Stream::FromStart)) return false;
    return count == 0 || stream.read(buffer, count) == count;
}

bool writeAt(FileStream& stream, uint64_t offset, const void* buffer, uint32_t count) {
    if (!stream.seek(static_cast<int64_t>(offset), Stream::FromStart)) return false;
    return count == 0 || stream.write(buffer, count) == count;
}

}  // namespace

// ---- ObjHead -------------------------------------------------------------------------------

std::string ObjHead::getName() const {
    return EntryName::fromField(name, kNameSize);
}

bool ObjHead::safeName(std::string& out) const {
    return EntryName::checked(name, kNameSize, "ObjHead::safeName", out);
}

bool ObjHead::setName(const std::string& text) {
    return EntryName::toField(name, kNameSize, text);
}

ObjHead ObjHead::parse(const uint8_t* bytes) {
    ObjHead head;
    head.hashA = readU32(bytes);
    head.hashB = readU32(bytes + 4);
    std::memcpy(head.name, bytes + 8, kNameSize);
    std::memcpy(head.reserved, bytes + 72, sizeof head.reserved);
    head.offset = readU32(bytes + 108);
    head.size = readU32(bytes + 112);
    head.unpackSize = readU32(bytes + 116);
    head.compressType = bytes[120];
    std::memcpy(head.reserved2, bytes + 121, sizeof head.reserved2);
    head.reserved3 = readU32(bytes + 124);
    return head;
}

void ObjHead::serialize(uint8_t* bytes) const {
    writeU32(bytes, hashA);
    writeU32(bytes + 4, hashB);
    std::memcpy(bytes + 8, name, kNameSize);
    std::memcpy(bytes + 72, reserved, sizeof reserved);
    writeU32(bytes + 108, offset);
    writeU32(bytes + 112, size);
    writeU32(bytes + 116, unpackSize);
    bytes[120] = compressType;
    std::memcpy(bytes + 121, reserved2, sizeof reserved2);
    writeU32(bytes + 124, reserved3);
}

// ---- FilePack ------------------------------------------------------------------------------

FilePack::FilePack(const std::string& path, bool ownsCurrent)
    : _path(path), _ownsCurrent(ownsCurrent) {}

FilePack::~FilePack() {
    if (_ownsCurrent) release_stream();
    unCache();
}

uint8_t FilePack::getCompressType(const std::string& name) {
    static const char* const kStoredKinds[] = {"png", "fo",  "mp3",     "jpeg",
                                               "jpg", "ccz", "orvdata", "webp"};
    std::string::size_type dot = name.rfind('.');
    std::string kind = dot == std::string::npos ? name : name.substr(dot + 1);
    for (const char* stored : kStoredKinds)
        if (kind == stored) return ObjHead::kStored;
    return ObjHead::kZlib;
}

Stream* FilePack::openSource(FileStream& file) {
    if (_cached != nullptr) return _cached;
    if (!file.open(_path, "rb")) {
        TRACE("[FilePack]无法打开文件 %s", _path.c_str());
        return nullptr;
    }
    return &file;
}

uint64_t FilePack::dataRegionStart() const {
    return kEntryTableOffset + uint64_t(_header.slotCount) * ObjHead::kSize;
}

bool FilePack::readHeader(Stream& source) {
    Header header;
    uint8_t bytes[kHeaderSize];
    uint64_t length = source.size();
    bool ok = length >= kHeaderSize && readAt(source, 0, bytes, kHeaderSize);
    if (ok) {
        header.magic = readU32(bytes);
        header.word4 = readU32(bytes + 4);
        header.word8 = readU32(bytes + 8);
        header.flag = bytes[12];
        std::memcpy(header.reserved, bytes + 13, sizeof header.reserved);
        header.slotCount = readU32(bytes + 16);
        header.word20 = readU32(bytes + 20);
    }
    std::vector<StringHash::SlotRecord>& slots = _hash.slotTable();
    std::vector<uint8_t> table;
    if (!ok) {
        TRACE("[FilePack::loadHeader]文件头不完整 %s length=%llu", _path.c_str(),
              static_cast<unsigned long long>(length));
    } else if (header.slotCount > kSlotCount) {
        TRACE("[FilePack::loadHeader]槽位数超过%u %s slotCount=%u", kSlotCount, _path.c_str(),
              header.slotCount);
        ok = false;
    } else if (length < kEntryTableOffset + uint64_t(header.slotCount) * ObjHead::kSize) {
        TRACE("[FilePack::loadHeader]文件过短,容不下条目表 %s length=%llu", _path.c_str(),
              static_cast<unsigned long long>(length));
        ok = false;
    } else {
        table.resize(size_t(header.slotCount) * kSlotSize);
        ok = readAt(source, kSlotTableOffset, table.data(), uint32_t(table.size()));
        if (!ok) TRACE("[FilePack::loadHeader]读取槽位表失败 %s", _path.c_str());
    }
    if (!ok) {
        _header = Header();
        slots.assign(slots.size(), StringHash::SlotRecord());
        return false;
    }
    _header = header;
    for (uint32_t slot = 0; slot < kSlotCount; ++slot) {
        StringHash::SlotRecord record;
        if (slot < header.slotCount) {
            record.hashA = readU32(&table[slot * kSlotSize]);
            record.hashB = readU32(&table[slot * kSlotSize + 4]);
        }
        slots[slot] = record;
    }
    return true;
}

bool FilePack::entryInside(const ObjHead& head, uint64_t sourceSize, int slot) {
    uint64_t end = dataRegionStart() + head.offset + head.size;
    if (end <= sourceSize) return true;
    TRACE("[FilePack]条目数据越界 %s slot=%d offset=%u size=%u length=%llu", _path.c_str(), slot,
          head.offset, head.size, static_cast<unsigned long long>(sourceSize));
    return false;
}

bool FilePack::readEntry(Stream& source, int slot, ObjHead& out) {
    uint8_t bytes[ObjHead::kSize];
    if (!readAt(source, kEntryTableOffset + uint64_t(slot) * ObjHead::kSize, bytes,
                ObjHead::kSize)) {
        TRACE("[FilePack]读取条目失败 %s slot=%d", _path.c_str(), slot);
        return false;
    }
    ObjHead head = ObjHead::parse(bytes);
    if (!entryInside(head, source.size(), slot)) return false;
    out = head;
    return true;
}

bool FilePack::loadHeader(bool force) {
    if (_header.slotCount != 0 && !force) return true;
    FileStream file;
    Stream* source = openSource(file);
    return source != nullptr && readHeader(*source);
}

bool FilePack::exists(const std::string& name) {
    if (!loadHeader(false)) return false;
    return _hash.getHashSaveTablePos(name) >= 0;
}

ObjHead FilePack::getFileHeader(const std::string& name) {
    ObjHead head;
    FileStream file;
    Stream* source = openSource(file);
    if (source == nullptr) return head;
    if (_header.slotCount == 0 && !readHeader(*source)) return head;
    int slot = _hash.getHashSaveTablePos(name);
    if (slot >= 0) readEntry(*source, slot, head);
    return head;
}

void FilePack::setCurrent(Stream* stream) {
    if (_ownsCurrent && _current != stream) release_stream();
    _current = stream;
}

bool FilePack::open(const std::string& name, bool raw, uint32_t start, uint32_t length) {
    FileStream file;
    Stream* source = openSource(file);
    if (source == nullptr || !readHeader(*source)) return false;
    int slot = _hash.getHashSaveTablePos(name);
    if (slot < 0) return false;
    ObjHead head;
    if (!readEntry(*source, slot, head)) return false;
    if (start >= head.size) return false;
    uint32_t count = head.size - start;
    if (length != kToEntryEnd && length < count) count = length;
    if (count == 0) return false;

    MemStream* bytes = new MemStream(count);
    if (bytes->getStatus() != Stream::Open ||
        !readAt(*source, dataRegionStart() + head.offset + start, bytes->data(), count)) {
        TRACE("[FilePack::open]读取数据失败 %s name=%s", _path.c_str(), name.c_str());
        delete bytes;
        return false;
    }
    bool whole = start == 0 && count == head.size;
    if (head.compressType != ObjHead::kZlib || raw || !whole) {
        setCurrent(bytes);
        return true;
    }

    if (head.unpackSize > kMaxUnpackedSize ||
        head.unpackSize > uint64_t(head.size) * kMaxInflateRatio) {
        TRACE("[FilePack::open]解压大小异常 %s name=%s size=%u unpackSize=%u", _path.c_str(),
              name.c_str(), head.size, head.unpackSize);
        delete bytes;
        return false;
    }
    MemStream* unpacked = new MemStream(head.unpackSize);
    uint32_t produced = head.unpackSize;
    bool ok = unpacked->getStatus() == Stream::Open &&
              SystemUtil::zlibUncompress(bytes->data(), count, unpacked->data(), produced) &&
              produced == head.unpackSize;
    delete bytes;
    if (!ok) {
        TRACE("[FilePack::open]解压失败 %s name=%s", _path.c_str(), name.c_str());
        delete unpacked;
        return false;
    }
    setCurrent(unpacked);
    return true;
}

bool FilePack::writeSkeleton(FileStream& file) {
    std::vector<uint8_t> skeleton(kDataRegionOffset, 0);
    writeU32(&skeleton[0], kMagic);
    skeleton[12] = 1;
    writeU32(&skeleton[16], kSlotCount);
    const std::vector<StringHash::BuildRecord>& building = _hash.buildingTable();
    for (uint32_t slot = 0; slot < kSlotCount; ++slot) {
        if (!building[slot].used) continue;
        writeU32(&skeleton[kSlotTableOffset + slot * kSlotSize], building[slot].hashA);
        writeU32(&skeleton[kSlotTableOffset + slot * kSlotSize + 4], building[slot].hashB);
    }
    return writeAt(file, 0, skeleton.data(), uint32_t(skeleton.size()));
}

bool FilePack::packFile(const std::string& name, const void* data, uint32_t size, ObjHead& head) {
    const char* path = _path.c_str();
    if (size != 0 && size != head.size) {
        TRACE("[FilePack::packFile]数据大小与条目不符 %s name=%s size=%u head.size=%u", path,
              name.c_str(), size, head.size);
        return false;
    }
    if (size != 0 && data == nullptr) {
        TRACE("[FilePack::packFile]数据为空 %s name=%s size=%u", path, name.c_str(), size);
        return false;
    }
    FileStream file(_path);
    if (file.getStatus() != Stream::Open) {
        TRACE("[FilePack::packFile]无法打开文件 %s", path);
        return false;
    }
    uint64_t length = file.measure();
    bool fresh = length == 0;
    if (!fresh) {
        // Another object may have written this pack: take its slots before choosing one.
        if (length < kDataRegionOffset || !readHeader(file) || _header.magic != kMagic ||
            _header.slotCount != kSlotCount) {
            TRACE("[FilePack::packFile]不是有效的包文件,拒绝写入 %s length=%llu", path,
                  static_cast<unsigned long long>(length));
            return false;
        }
        _hash.adoptSlotTable();
    }
    int slot = _hash.createHashTable(name);
    if (slot < 0) {
        TRACE("[FilePack::packFile]槽位已满 %s name=%s", path, name.c_str());
        return false;
    }
    const StringHash::BuildRecord& record = _hash.buildingTable()[slot];
    head.hashA = record.hashA;
    head.hashB = record.hashB;
    if (size == 0) head.size = 0;

    bool ok = true;
    if (fresh) {
        ok = writeSkeleton(file);
        length = kDataRegionOffset;
    }
    uint8_t slotBytes[kSlotSize];
    writeU32(slotBytes, head.hashA);
    writeU32(slotBytes + 4, head.hashB);
    ok = ok && writeAt(file, kSlotTableOffset + uint64_t(slot) * kSlotSize, slotBytes, kSlotSize);

    uint8_t entryBytes[ObjHead::kSize];
    uint64_t entryAt = kEntryTableOffset + uint64_t(slot) * ObjHead::kSize;
    ok = ok && readAt(file, entryAt, entryBytes, ObjHead::kSize);
    if (!ok) {
        TRACE("[FilePack::packFile]写入包结构失败 %s name=%s", path, name.c_str());
        return false;
    }
    ObjHead present = ObjHead::parse(entryBytes);
    uint64_t presentEnd = kDataRegionOffset + uint64_t(present.offset) + present.size;
    if (size <= present.size && presentEnd <= length) {
        head.offset = present.offset;
    } else {
        uint64_t offset = length - kDataRegionOffset;
        if (offset + size > 0xFFFFFFFFu) {
            TRACE("[FilePack::packFile]包文件已满 %s name=%s", path, name.c_str());
            return false;
        }
        head.offset = uint32_t(offset);
    }
    ok = writeAt(file, kDataRegionOffset + head.offset, data, size);
    head.serialize(entryBytes);
    ok = ok && writeAt(file, entryAt, entryBytes, ObjHead::kSize);
    file.flush();
    if (!ok) TRACE("[FilePack::packFile]写入数据失败 %s name=%s", path, name.c_str());
    return ok;
}

void FilePack::getAllfiles(std::vector<ObjHead>& list) {
    list.clear();
    FileStream file;
    Stream* source = openSource(file);
    if (source == nullptr || !readHeader(*source)) return;
    std::vector<uint8_t> table(size_t(_header.slotCount) * ObjHead::kSize);
    if (!readAt(*source, kEntryTableOffset, table.data(), uint32_t(table.size()))) {
        TRACE("[FilePack::getAllfiles]读取条目表失败 %s", _path.c_str());
        return;
    }
    uint64_t length = source->size();
    for (uint32_t slot = 0; slot < _header.slotCount; ++slot) {
        ObjHead head = ObjHead::parse(&table[size_t(slot) * ObjHead::kSize]);
        if (head.size != 0 && entryInside(head, length, int(slot))) list.push_back(head);
    }
}

bool FilePack::cache(const void* data, uint32_t size) {
    unCache();
    if (data != nullptr) {
        _cached = new MemStream(size);
        if (_cached->getStatus() == Stream::Open) {
            if (size != 0) std::memcpy(_cached->data(), data, size);
            return true;
        }
    } else {
        FileStream file(_path, "rb");
        uint64_t length = file.measure();
        if (file.getStatus() != Stream::Open || length > 0xFFFFFFFFu) {
            TRACE("[FilePack::cache]无法读取文件 %s", _path.c_str());
            return false;
        }
        _cached = new MemStream(uint32_t(length));
        if (_cached->getStatus() == Stream::Open &&
            readAt(file, 0, _cached->data(), uint32_t(length)))
            return true;
        TRACE("[FilePack::cache]读取文件失败 %s", _path.c_str());
    }
    unCache();
    return false;
}

void FilePack::unCache() {
    delete _cached;
    _cached = nullptr;
}

void FilePack::release_stream() {
    if (_current != nullptr) {
        _current->close();
        delete _current;
    }
    _current = nullptr;
}

Stream* FilePack::takeCurrent() {
    Stream* stream = _current;
    _current = nullptr;
    return stream;
}

}  // namespace Qar
