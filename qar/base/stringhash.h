// Names the entries of a pack file by the MPQ one-way string hash, and keeps the pack's two
// slot tables: the building table a writer enters names in, and the image of the file's
// slot table that readers search. Not thread-safe; its pack's owner serialises use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Qar {

class StringHash {
public:
    static constexpr int kTableSize = 5000;
    static constexpr int kCryptTableSize = 0x500;  // 5 rows of 256

    // A slot of the building table.
    struct BuildRecord {
        uint32_t pos = 0;    // kind-0 hash
        uint32_t hashA = 0;  // kind 1
        uint32_t hashB = 0;  // kind 2
        bool used = false;
    };
    // A slot of the file's slot table; all zero when empty.
    struct SlotRecord {
        uint32_t hashA = 0;
        uint32_t hashB = 0;
    };

    StringHash();

    // The MPQ hash of `text` over crypt-table row `kind` (0 position, 1 and 2 the two name
    // hashes; rows 3 and 4 exist too). ASCII letters count without case. A kind above 4 is
    // logged and gives 0.
    static uint32_t hashString(const std::string& text, uint32_t kind);
    static uint32_t cryptTableValue(int index);

    // The slot a name's walk starts from.
    static int homeSlot(const std::string& name);

    // Enters a name in the building table (and its hashes in the slot table) and returns its
    // slot. A name already entered, or already present in the slot table, keeps its slot, so
    // rewriting an entry never takes a second one. -1 when the table is full. `node` is
    // unused.
    int createHashTable(const std::string& name, const void* node = nullptr);
    // The building-table slot of a name, or -1.
    int getHashTablePos(const std::string& name) const;
    // The slot-table slot of a name, or -1; walks every slot, as readers of a file do.
    int getHashSaveTablePos(const std::string& name) const;

    const std::vector<BuildRecord>& buildingTable() const { return _building; }
    std::vector<SlotRecord>& slotTable() { return _slots; }
    const std::vector<SlotRecord>& slotTable() const { return _slots; }
    // Marks every non-empty slot of the slot table used in the building table, so that
    // names entered from now on never take a slot the file already gives to another name.
    void adoptSlotTable();

private:
    // '/' and '\\' name the same entry.
    static std::string entryKey(const std::string& name);

    std::vector<BuildRecord> _building;
    std::vector<SlotRecord> _slots;
};

}  // namespace Qar
