// The material slots of the growth, compose and guild screens: a requirement list written in a
// table cell as "kind_id_count" entries joined by ":" (each entry's three numbers joined by
// "_"), what the player owns of each entry against what it needs, the count of a slot in its
// pair of labels ("txt_num" in white when there is enough, "txt_num_red" when short), the red
// or white colour of a price, and the "enough" flag over the whole list. Game thread only.
//
// How a screen uses it:
//
//   const std::vector<materialslots::Material> list = materialslots::parseList(row->materials);
//   const materialslots::Check check = materialslots::check(list, materialslots::kGuildKinds);
//   for (size_t i = 0; i < check.entries.size(); ++i) {
//       const materialslots::Requirement& entry = check.entries[i];
//       ... fill slot i's icon from entry.material.kind and entry.material.id ...
//       materialslots::showCount(slot, materialslots::countText(entry.owned,
//       entry.material.needed),
//                                entry.enough, materialslots::Other::Hidden);
//   }
//   materialslots::showPrice(goldLabel, cost, money >= cost);
//   ...
//   if (!check.enough) { reminder 72; return; }   // at the OK touch
//
// A single entry ("kind_id_count" alone) is `parseEntry`. Screens that count owned materials
// in their own way (soul stones, the family of a hero) build a `Requirement` themselves and
// still use `countText`, `showCount` and `showPrice`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace engine {
class Node;
}
namespace nak2000 {
class NAK_UIContainer;
}

namespace materialslots {

// One requirement as its entry writes it: the kind, the id and the count needed.
struct Material {
    int kind = 0;
    uint32_t id = 0;
    uint32_t needed = 0;
};

// One "kind_id_count" entry; nothing unless it splits at "_" into exactly three parts. Each
// part reads as a decimal number the way the table cells read (non-numeric text reads 0).
std::optional<Material> parseEntry(std::string_view entry);

// The entries of a list joined by ":", in order; an entry without exactly three parts is
// left out. An empty text is an empty list.
std::vector<Material> parseList(std::string_view text);

// Which kind numbers of a list stand for heroes (counted by base id), items (pieces not worn)
// and props (the stack's count). A kind that is none of them owns 0; -1 marks a kind the
// list never uses.
struct Kinds {
    int hero = -1;
    int item = -1;
    int prop = -1;
};
// The guild house upgrades and the bank's day task: 1 heroes, 3 items, 4 props.
constexpr Kinds kGuildKinds{1, 3, 4};
// The equipment compose: 3 items, 2 props.
constexpr Kinds kComposeKinds{-1, 3, 2};

// What the player owns of the material, by its kind (MainCharacter's bags).
uint32_t owned(const Material& material, const Kinds& kinds);

// Owned is enough when it reaches the count needed.
inline bool isEnough(uint32_t owned, uint32_t needed) {
    return owned >= needed;
}

// One entry of a check: the material, what the player owns of it, and whether that is enough.
struct Requirement {
    Material material;
    uint32_t owned = 0;
    bool enough = false;
};

// The entries with their owned counts, and the flag that every entry is enough (true for an
// empty list).
struct Check {
    std::vector<Requirement> entries;
    bool enough = true;
};
Check check(const std::vector<Material>& list, const Kinds& kinds);

// "first/second" in decimal. Most slots write owned/needed; the soul-up slots write the count
// needed first.
std::string countText(uint32_t first, uint32_t second);

// What the label that does not carry the count becomes.
enum class Other {
    Emptied,  // both labels emptied, then the count written into one; visibility untouched
    Hidden,   // the carrying label shown with the count, the other one hidden
};

// Writes `text` into the slot's "txt_num" when `enough`, else into "txt_num_red" (each a
// plain or an image-font label, found among the slot's direct children); a label the slot
// lacks is skipped, and a null slot changes nothing.
void showCount(nak2000::NAK_UIContainer* slot, const std::string& text, bool enough, Other other);

// Empties both count labels of the slot.
void clearCount(nak2000::NAK_UIContainer* slot);

// The colour of a count or an amount: white (255, 255, 255) when there is enough, red
// (255, 0, 0) when short.
engine::Color3B colourFor(bool enough);

// A price or cost label: `amount` in decimal, white when `enough`, red otherwise. Nothing for
// a null label; a node that is not a label only takes no text.
void showPrice(engine::Node* label, uint32_t amount, bool enough);

// The i-th of the six material slots "mc_eathero_0" ... "mc_eathero_5" of a layout's
// "mc_material" panel (each layout generates its own panel class); null for a null panel or an
// index outside 0 to 5.
template <class Panel>
nak2000::NAK_UIContainer* eatheroSlot(Panel* panel, int i) {
    if (!panel) return nullptr;
    switch (i) {
        case 0:
            return panel->getMc_eathero_0();
        case 1:
            return panel->getMc_eathero_1();
        case 2:
            return panel->getMc_eathero_2();
        case 3:
            return panel->getMc_eathero_3();
        case 4:
            return panel->getMc_eathero_4();
        case 5:
            return panel->getMc_eathero_5();
        default:
            return nullptr;
    }
}

}  // namespace materialslots
