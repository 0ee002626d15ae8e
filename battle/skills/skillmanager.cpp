/*
 * Starts skill scripts and keeps a reference to them while they run. The entry points meet in the
 * overload of excuteSkill that takes a script: it sweeps ended scripts, sets the new one up, runs
 * it and lists it. Keyed starts get their script from SkillScriptFactory, so the makers must be
 * registered first, which sharedDirector sees to. Aura and released skills build a
 * WarriorSkillScript directly and call its effect right after the start.
 */
#include "battle/skills/skillmanager.h"

#include <utility>

#include "battle/skills/heroskillscripts.h"
#include "battle/skills/skillscriptfactory.h"
#include "battle/skills/warriornormalattackskill.h"
#include "battle/skills/warriornormalbulletskill.h"
#include "battle/skills/warriorskillscript.h"
#include "engine/base/log.h"

namespace {

// Gives each script class a plain function whose address fits the creator column of kCreators.
template <class Script>
SkillScript* createScript() {
    return new Script();
}

struct CreatorEntry {
    SkillScriptKind kind;
    SkillScriptCreator creator;
};

// The script classes of the skill table besides the hero scripts (registerHeroSkillScripts).
const CreatorEntry kCreators[] = {
    // The normal attacks.
    {kSkillScript_WarriorNormalAttackSkill, &createScript<WarriorNormalAttackSkill>},
    {kSkillScript_WarriorNormalBulletSkill, &createScript<WarriorNormalBulletSkill>},
};

}  // namespace

SkillManager* SkillManager::sharedDirector() {
    static SkillManager* manager = [] {
        registerSkillScriptCreators();
        return new SkillManager();
    }();
    return manager;
}

void SkillManager::registerSkillScriptCreators() {
    for (const CreatorEntry& entry : kCreators) {
        // Asking first keeps a maker registered earlier and makes a repeated call quiet, since
        // registerCreator refuses and logs a second maker.
        if (!SkillScriptFactory::hasCreator(entry.kind))
            SkillScriptFactory::registerCreator(entry.kind, entry.creator);
    }
    registerHeroSkillScripts();
}

bool SkillManager::excuteSkill(int32_t assetsID, const Table_skillData* row, int32_t slot,
                               uint64_t attackerID, uint64_t targetID, bool isDeadSkill) {
    if (!row) return false;
    SkillScript* script = SkillScriptFactory::createSkillScript(assetsID, slot);
    if (!script) {
        engine::log("[SkillManager.excuteSkill] no script for the skill key %d_%d", assetsID, slot);
        return false;
    }
    return excuteSkill(script, row, assetsID, attackerID, targetID, isDeadSkill);
}

bool SkillManager::excuteSkill(SkillScript* script, const Table_skillData* row,
                               int32_t casterAssetsID, uint64_t attackerID, uint64_t targetID,
                               bool isDeadSkill) {
    if (!script) return false;
    // The sweep runs before the new script is listed, so a script that starts no timer stays
    // listed until a later sweep or removeAllSkillScript.
    releaseEndedSkillScripts();
    // The creation reference goes to the pool here, and the retain below adds the list's own. In
    // between, the pool's reference keeps the script alive through excute, and a nested start
    // cannot sweep it because it is not listed yet.
    script->autorelease();
    script->setIsDeadSkill(isDeadSkill);
    script->initSkill(row, casterAssetsID);
    const bool started = script->excute(attackerID, targetID);
    script->retain();
    scripts_.push_back(script);
    return started;
}

bool SkillManager::excuteOnceSkill(const Table_skillData* row, int32_t casterAssetsID,
                                   uint64_t attackerID, uint64_t targetID) {
    if (!row) return false;
    auto* script = new WarriorSkillScript();
    // The pool's reference keeps it through effect() even if the list lets it go meanwhile.
    const bool started = excuteSkill(script, row, casterAssetsID, attackerID, targetID, false);
    script->effect();
    return started;
}

bool SkillManager::excuteAuraSkill(const Table_skillData* row, int32_t casterAssetsID,
                                   uint64_t attackerID, uint64_t targetID) {
    return excuteOnceSkill(row, casterAssetsID, attackerID, targetID);
}

bool SkillManager::excuteReleaseSkill(const Table_skillData* row, int32_t casterAssetsID,
                                      uint64_t attackerID, uint64_t targetID) {
    return excuteOnceSkill(row, casterAssetsID, attackerID, targetID);
}

void SkillManager::removeAllSkillScript() {
    // The list is emptied before the first release, so a destructor that reached back into the
    // manager would not disturb this loop.
    std::vector<SkillScript*> scripts = std::move(scripts_);
    scripts_.clear();
    for (SkillScript* script : scripts) script->release();
}

void SkillManager::releaseEndedSkillScripts() {
    size_t kept = 0;
    for (SkillScript* script : scripts_) {
        if (script->isSkillRunning()) {
            // Compacts in place and keeps the order: with A ended, B running, C ended and D
            // running, B moves to index 0, D to index 1, and the resize cuts the list to 2. The
            // write index never passes the read position, so no unread entry is overwritten.
            scripts_[kept++] = script;
        } else {
            // Through the pool: the script may be the one whose callback runs now.
            script->autorelease();
        }
    }
    scripts_.resize(kept);
}
