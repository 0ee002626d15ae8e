// The skill table: which script class runs a hero's skill, by the key "assetsID_slot" (assets
// id 10011, slot 1: "10011_1"). The keys and classes come from battle/skilltable.def; a key the
// table does not list runs the default class (WarriorNormalAttackSkill). Read-only data; any
// thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/skills/skillscriptkind.h"

// The key of a hero's skill slot: both numbers in decimal, joined by "_".
std::string makeSkillKey(int32_t assetsID, int32_t slot);

// The kind the table lists for `key`; false, changing nothing, for a key it does not list.
bool findSkillScriptKind(std::string_view key, SkillScriptKind& kind);

// The kind that runs the skill of (assetsID, slot): the table's, or the default kind.
SkillScriptKind getSkillScriptKind(int32_t assetsID, int32_t slot);

// The class name of a kind ("WarriorSkill_10002_2"); null for a value that is no kind.
const char* getSkillScriptClassName(SkillScriptKind kind);

namespace skilltable {

struct SkillTableEntry {
    const char* key;
    SkillScriptKind kind;
};

// The generated data: the class names by kind, and every key with its kind, sorted by the
// keys' bytes.
extern const char* const kClassNames[kSkillScriptKindCount];
extern const SkillTableEntry kEntries[kSkillTableKeyCount];

}  // namespace skilltable
