/*
 * Turns entry names into hashes and places them in a fixed table by open addressing. The kind-0
 * hash picks the slot where a walk starts, and kinds 1 and 2 together stand for the name, which is
 * itself not stored. Entering a name looks in the building table, then in the slot table, and only
 * then claims a free slot in both.
 */
#include "qar/base/stringhash.h"

#include <array>

#include "qar/base/systemutil.h"
#include "qar/base/trace.h"

namespace Qar {

namespace {

using CryptTable = std::array<uint32_t, StringHash::kCryptTableSize>;

CryptTable buildCryptTable() {
    CryptTable table{};
    uint32_t seed = 0x00100001;
    for (uint32_t column = 0; column < 0x100; ++column) {
        for (uint32_t row = 0; row < 5; ++row) {
            // Two steps of the generator make one entry, 16 bits each. The five rows of a column
            // are filled in turn, so entry 0 is followed by entry 256; another order would change
            // every hash.
            seed = (seed * 125 + 3) % 0x2AAAAB;
            uint32_t high = (seed & 0xFFFF) << 16;
            seed = (seed * 125 + 3) % 0x2AAAAB;
            uint32_t low = seed & 0xFFFF;
            table[row * 0x100 + column] = high | low;
        }
    }
    return table;
}

const CryptTable& cryptTable() {
    static const CryptTable table = buildCryptTable();
    return table;
}

}  // namespace

StringHash::StringHash() : _building(kTableSize), _slots(kTableSize) {}

uint32_t StringHash::cryptTableValue(int index) {
    if (index < 0 || index >= kCryptTableSize) return 0;
    return cryptTable()[index];
}

uint32_t StringHash::hashString(const std::string& text, uint32_t kind) {
    if (kind > 4) {
        TRACE("[StringHash::hashString]无效的哈希类型 %u", kind);
        return 0;
    }
    const CryptTable& table = cryptTable();
    uint32_t seed1 = 0x7FED7FED;
    uint32_t seed2 = 0xEEEEEEEE;
    // Read as unsigned so that bytes from 0x80 up stay inside their row of 256; 'a' of kind 1
    // becomes 65 and reads entry 321.
    for (unsigned char c : text) {
        uint32_t ch = (c >= 'a' && c <= 'z') ? c - ('a' - 'A') : c;
        seed1 = table[(kind << 8) + ch] ^ (seed1 + seed2);
        seed2 = ch + seed1 + seed2 + (seed2 << 5) + 3;
    }
    return seed1;
}

std::string StringHash::entryKey(const std::string& name) {
    return SystemUtil::replaceSlash(name);
}

int StringHash::homeSlot(const std::string& name) {
    int32_t position = static_cast<int32_t>(hashString(entryKey(name), 0));
    // The magnitude read as unsigned, so that the most negative hash stays defined.
    uint32_t magnitude =
        position < 0 ? 0u - static_cast<uint32_t>(position) : static_cast<uint32_t>(position);
    return static_cast<int>(magnitude % kTableSize);
}

int StringHash::createHashTable(const std::string& name, const void*) {
    int entered = getHashTablePos(name);
    if (entered >= 0) return entered;
    std::string key = entryKey(name);
    // Finds names the slot table holds but the building table does not show, such as one beyond an
    // unused slot where the first search stopped.
    int listed = getHashSaveTablePos(name);
    if (listed >= 0) {
        BuildRecord& record = _building[listed];
        record.used = true;
        record.pos = hashString(key, 0);
        record.hashA = _slots[listed].hashA;
        record.hashB = _slots[listed].hashB;
        return listed;
    }
    int home = homeSlot(name);
    int slot = home;
    while (_building[slot].used) {
        // Slot 4999 is followed by 0; coming back to the home slot means that all are taken.
        slot = (slot + 1) % kTableSize;
        if (slot == home) return -1;
    }
    BuildRecord& record = _building[slot];
    record.used = true;
    record.pos = hashString(key, 0);
    record.hashA = hashString(key, 1);
    record.hashB = hashString(key, 2);
    _slots[slot].hashA = record.hashA;
    _slots[slot].hashB = record.hashB;
    return slot;
}

int StringHash::getHashTablePos(const std::string& name) const {
    std::string key = entryKey(name);
    uint32_t hashA = hashString(key, 1);
    uint32_t hashB = hashString(key, 2);
    int home = homeSlot(name);
    int slot = home;
    // An unused slot ends the search, because entering a name takes the first unused slot from its
    // home and no record is released again.
    while (_building[slot].used) {
        if (_building[slot].hashA == hashA && _building[slot].hashB == hashB) return slot;
        slot = (slot + 1) % kTableSize;
        if (slot == home) break;
    }
    return -1;
}

int StringHash::getHashSaveTablePos(const std::string& name) const {
    std::string key = entryKey(name);
    uint32_t hashA = hashString(key, 1);
    uint32_t hashB = hashString(key, 2);
    int home = homeSlot(name);
    for (int step = 0; step < kTableSize; ++step) {
        int slot = (home + step) % kTableSize;
        if (_slots[slot].hashA == hashA && _slots[slot].hashB == hashB) return slot;
    }
    return -1;
}

void StringHash::adoptSlotTable() {
    for (int slot = 0; slot < kTableSize; ++slot) {
        const SlotRecord& file = _slots[slot];
        if (file.hashA == 0 && file.hashB == 0) continue;
        BuildRecord& record = _building[slot];
        record.used = true;
        // pos is left alone, since a slot record carries only the two name hashes.
        record.hashA = file.hashA;
        record.hashB = file.hashB;
    }
}

}  // namespace Qar
