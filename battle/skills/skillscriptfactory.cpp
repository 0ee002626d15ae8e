/*
 * Maps script kinds to maker functions and builds scripts from them. Makers have to be registered
 * before the first creation; a lookup by assets id and slot is first turned into a kind by the
 * skill table. Failures are logged and answered with false or null.
 */
#include "battle/skills/skillscriptfactory.h"

#include <array>

#include "battle/skills/skilltable.h"
#include "engine/base/log.h"

namespace {

// The empty braces start the slots as null, which hasCreator reads as no maker.
std::array<SkillScriptCreator, kSkillScriptKindCount>& creators() {
    static std::array<SkillScriptCreator, kSkillScriptKindCount> table{};
    return table;
}

// Guards the array index, since an enum variable can hold a number outside the listed kinds.
bool isKind(SkillScriptKind kind) {
    return kind >= 0 && kind < kSkillScriptKindCount;
}

}  // namespace

bool SkillScriptFactory::registerCreator(SkillScriptKind kind, SkillScriptCreator creator) {
    if (!isKind(kind)) {
        engine::log("SkillScriptFactory: %d is no script kind", static_cast<int>(kind));
        return false;
    }
    if (!creator) {
        engine::log("SkillScriptFactory: no maker given for %s", getSkillScriptClassName(kind));
        return false;
    }
    // The first maker stays; replacing one takes clearCreators, which drops them all.
    if (creators()[kind]) {
        engine::log("SkillScriptFactory: %s has a maker already", getSkillScriptClassName(kind));
        return false;
    }
    creators()[kind] = creator;
    return true;
}

bool SkillScriptFactory::hasCreator(SkillScriptKind kind) {
    return isKind(kind) && creators()[kind] != nullptr;
}

void SkillScriptFactory::clearCreators() {
    creators().fill(nullptr);
}

SkillScript* SkillScriptFactory::createSkillScript(SkillScriptKind kind) {
    if (!hasCreator(kind)) {
        // The kind may be out of range here, so the name can be null and must not reach %s.
        const char* name = getSkillScriptClassName(kind);
        engine::log("SkillScriptFactory: no maker for %s", name ? name : "an unknown kind");
        return nullptr;
    }
    SkillScript* script = creators()[kind]();
    if (!script)
        engine::log("SkillScriptFactory: the maker of %s made nothing",
                    getSkillScriptClassName(kind));
    return script;
}

SkillScript* SkillScriptFactory::createSkillScript(int32_t assetsID, int32_t slot) {
    return createSkillScript(getSkillScriptKind(assetsID, slot));
}
