// Makes the script of a skill kind. The script classes enter their maker here, one per kind,
// from one registration table of theirs; the skill manager then asks for the script of a key
// (battle/skilltable.h picks the kind). Until a kind's maker is entered, asking for it gives
// null with a log line. Game thread only.
#pragma once

#include <cstdint>

#include "battle/skills/skillscriptkind.h"

class SkillScript;

// Makes a new script; the caller owns the reference it returns.
using SkillScriptCreator = SkillScript* (*)();

class SkillScriptFactory {
public:
    // Enters the maker of `kind`. False, with a log line, for a value that is no kind, a null
    // maker, or a kind that has a maker already (the first one stays).
    static bool registerCreator(SkillScriptKind kind, SkillScriptCreator creator);
    static bool hasCreator(SkillScriptKind kind);
    // Forgets every maker (for tests that enter their own).
    static void clearCreators();

    // A new script of `kind`; null, with a log line, when the kind has no maker or the maker
    // made nothing.
    static SkillScript* createSkillScript(SkillScriptKind kind);
    // A new script of the kind the skill table gives (assetsID, slot), the default kind for
    // an unlisted key.
    static SkillScript* createSkillScript(int32_t assetsID, int32_t slot);
};
