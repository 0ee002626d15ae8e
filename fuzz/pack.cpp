// The pack reader over a pack held in memory: header, slot table, entry listing and the open
// of every listed entry (whole, raw and partial).
//
// An input of at least 680024 bytes is a pack as it is. A shorter input is a compact form,
// expanded into a pack so that lookups can succeed:
//   byte 0: bit 0 sets the magic and slot count 5000 in the header, bit 1 keeps the slot
//           hashes of the entries as given instead of the hashes of their names;
//   byte 1: number of entries (mod 9);
//   then the 24-byte header, the 128-byte entries, and the rest is the data region.
// Each entry goes to the slot its name's walk finds, as a writer would put it.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "qar/base/bytes.h"
#include "qar/base/filepack.h"
#include "qar/base/stream.h"

namespace {

using Qar::FilePack;
using Qar::ObjHead;

std::vector<uint8_t> expand(const uint8_t* data, size_t size) {
    std::vector<uint8_t> pack(FilePack::kDataRegionOffset, 0);
    size_t at = 0;
    uint8_t flags = at < size ? data[at++] : 0;
    uint8_t entries = at < size ? data[at++] % 9 : 0;
    size_t header = std::min<size_t>(FilePack::kHeaderSize, size - at);
    std::memcpy(pack.data(), data + at, header);
    at += header;
    if (flags & 1) {
        Qar::writeU32(&pack[0], FilePack::kMagic);
        Qar::writeU32(&pack[16], FilePack::kSlotCount);
    }
    std::vector<bool> taken(FilePack::kSlotCount, false);
    for (uint8_t i = 0; i < entries && at + ObjHead::kSize <= size; ++i, at += ObjHead::kSize) {
        ObjHead head = ObjHead::parse(data + at);
        std::string name = head.getName();
        int slot = Qar::StringHash::homeSlot(name);
        while (taken[slot]) slot = (slot + 1) % int(FilePack::kSlotCount);
        taken[slot] = true;
        uint32_t hashA = head.hashA, hashB = head.hashB;
        if (!(flags & 2)) {
            std::string key = name;
            for (char& c : key)
                if (c == '/') c = '\\';
            hashA = Qar::StringHash::hashString(key, 1);
            hashB = Qar::StringHash::hashString(key, 2);
        }
        Qar::writeU32(&pack[FilePack::kSlotTableOffset + slot * 8], hashA);
        Qar::writeU32(&pack[FilePack::kSlotTableOffset + slot * 8 + 4], hashB);
        std::memcpy(&pack[FilePack::kEntryTableOffset + uint64_t(slot) * ObjHead::kSize], data + at,
                    ObjHead::kSize);
    }
    pack.insert(pack.end(), data + at, data + size);
    return pack;
}

void readAll(const uint8_t* bytes, size_t size) {
    FilePack pack("fuzz.pack", true);
    if (!pack.cache(bytes, uint32_t(size))) return;
    pack.loadHeader(false);
    std::vector<ObjHead> entries;
    pack.getAllfiles(entries);
    for (const ObjHead& listed : entries) {
        std::string name = listed.getName();
        std::string safe;
        listed.safeName(safe);
        pack.exists(name);
        ObjHead head = pack.getFileHeader(name);
        if (pack.open(name, false, 0, FilePack::kToEntryEnd)) {
            Qar::Stream* stream = pack.getCurrent();
            bool unpacked = head.compressType == ObjHead::kZlib;
            // What open hands back is exactly the entry, unpacked or as stored.
            if (stream->size() != (unpacked ? head.unpackSize : head.size)) __builtin_trap();
            volatile uint8_t sink = 0;
            for (uint32_t i = 0; i < stream->size(); ++i) sink = sink ^ stream->data()[i];
        }
        pack.open(name, true, 0, FilePack::kToEntryEnd);
        pack.open(name, false, 1, 7);
        pack.open(name, false, head.size == 0 ? 0 : head.size - 1, FilePack::kToEntryEnd);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0xFFFFFFFFu) return 0;
    if (size >= FilePack::kDataRegionOffset) {
        readAll(data, size);
        return 0;
    }
    readAll(data, size);  // a short pack must be refused cleanly too
    std::vector<uint8_t> pack = expand(data, size);
    readAll(pack.data(), pack.size());
    return 0;
}
