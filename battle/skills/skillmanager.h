// Turns one use of a skill into a running script. A hero names its skill by its assets id and
// the slot it chose; the skill table gives the script class of that key (the normal attack for
// a key it does not list). Aura and released skills run as a plain WarriorSkillScript whose
// effects apply at once.
//
// The manager holds a reference to every script it starts. A script is let go once none of its
// timers runs any more (SkillScript::isSkillRunning; a bullet in flight holds its script
// itself), through the autorelease pool, so that a script never goes while one of its own
// callbacks is on the stack and a long battle does not pile scripts up; the rest go at
// removeAllSkillScript. One process-wide instance, never destroyed. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/ref.h"

class SkillScript;
class Table_skillData;

class SkillManager : public engine::Ref {
public:
    // The manager, created on first use (which also enters the script classes' makers).
    static SkillManager* sharedDirector();
    const char* getClassName() const override { return "SkillManager"; }

    // Enters the maker of every script class of the skill table that has none yet.
    static void registerSkillScriptCreators();

    // Runs the table's script for (assetsID, slot). False for a null row (nothing is made),
    // a class without a maker (logged), or when excute refused.
    bool excuteSkill(int32_t assetsID, const Table_skillData* row, int32_t slot,
                     uint64_t attackerID, uint64_t targetID, bool isDeadSkill);
    // Starts a given script (the manager takes over the caller's reference): death-skill flag,
    // initSkill, excute; the script is kept whatever excute answered. False for a null script
    // or when excute refused.
    bool excuteSkill(SkillScript* script, const Table_skillData* row, int32_t casterAssetsID,
                     uint64_t attackerID, uint64_t targetID, bool isDeadSkill);
    // A plain WarriorSkillScript whose effects apply once, at once (also when excute refused:
    // entries centred on the attacker still reach their units). The answer is excute's; false
    // for a null row.
    bool excuteAuraSkill(const Table_skillData* row, int32_t casterAssetsID, uint64_t attackerID,
                         uint64_t targetID);
    bool excuteReleaseSkill(const Table_skillData* row, int32_t casterAssetsID, uint64_t attackerID,
                            uint64_t targetID);

    // Releases every script held and empties the list (the battle has stopped).
    void removeAllSkillScript();
    // Hands the scripts of which nothing runs any more to the autorelease pool.
    void releaseEndedSkillScripts();

    const std::vector<SkillScript*>& getSkillScriptList() const { return scripts_; }

private:
    SkillManager() = default;
    bool excuteOnceSkill(const Table_skillData* row, int32_t casterAssetsID, uint64_t attackerID,
                         uint64_t targetID);

    // One reference each.
    std::vector<SkillScript*> scripts_;
};
