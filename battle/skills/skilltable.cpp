/*
 * Finds the script kind of a skill by a binary search over the generated, sorted key table, with a
 * default kind for unlisted keys.
 */
#include "battle/skills/skilltable.h"

#include <algorithm>
#include <iterator>

std::string makeSkillKey(int32_t assetsID, int32_t slot) {
    return std::to_string(assetsID) + "_" + std::to_string(slot);
}

bool findSkillScriptKind(std::string_view key, SkillScriptKind& kind) {
    const auto* begin = std::begin(skilltable::kEntries);
    const auto* end = std::end(skilltable::kEntries);
    // The order must be the table's own, by bytes: "10011_1" comes before "1001_1", because "1" is
    // below "_".
    const auto* found = std::lower_bound(
        begin, end, key, [](const skilltable::SkillTableEntry& entry, std::string_view wanted) {
            return std::string_view(entry.key) < wanted;
        });
    if (found == end || std::string_view(found->key) != key) return false;
    kind = found->kind;
    return true;
}

SkillScriptKind getSkillScriptKind(int32_t assetsID, int32_t slot) {
    // Set beforehand, since a failed lookup leaves it untouched.
    SkillScriptKind kind = kDefaultSkillScriptKind;
    findSkillScriptKind(makeSkillKey(assetsID, slot), kind);
    return kind;
}

const char* getSkillScriptClassName(SkillScriptKind kind) {
    if (kind < 0 || kind >= kSkillScriptKindCount) return nullptr;
    return skilltable::kClassNames[kind];
}
