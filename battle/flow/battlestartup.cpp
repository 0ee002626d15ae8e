/*
 * Forwards the battle calls of three hook interfaces to BattleModule's static functions. The
 * adapters are file-level objects without state, so the installed pointers stay valid while the
 * program runs and a repeated install hands over the same addresses.
 */
#include "battle/flow/battlestartup.h"

#include "battle/flow/battlemodule.h"
#include "battle/skills/buffmanager.h"
#include "engine/base/log.h"
#include "manager/dungeon/questbattlehooks.h"
#include "manager/social/arenabattlehooks.h"
#include "net/battlehooks.h"

namespace {

class ModuleBattleHooks : public BattleHooks {
public:
    void endBattle() override { BattleModule::endBattle(); }
};

class ModuleQuestBattleHooks : public QuestBattleHooks {
public:
    void startBattle(uint32_t questId) override {
        BattleModule::startBattle(static_cast<int>(questId));
    }
};

class ModuleArenaBattleHooks : public ArenaBattleHooks {
public:
    bool canBattle() override { return BattleModule::canBattle(); }
    void startBattle(int questId, BaseUserPtr opponent, int battleType) override {
        // The number is checked before the cast to BattleType: one outside kPlayerDuelBattle to
        // kGuildRobberyBattle is logged and starts nothing.
        if (battleType < kPlayerDuelBattle || battleType > kGuildRobberyBattle) {
            engine::log("battle: no battle of type %d", battleType);
            return;
        }
        BattleModule::startBattle(questId, std::move(opponent),
                                  static_cast<BattleType>(battleType));
    }
};

ModuleBattleHooks battleHooks;
ModuleQuestBattleHooks battleCalls;
ModuleArenaBattleHooks arenaCalls;

}  // namespace

void installBattleHooks() {
    // The store behind a unit's addBuff, before any battle asks for it by name.
    BuffManager::sharedDirector();
    BattleHooks::install(&battleHooks);
    QuestBattleHooks::install(&battleCalls);
    ArenaBattleHooks::install(&arenaCalls);
}

void uninstallBattleHooks() {
    // A null pointer withdraws each adapter; a battle already running is not ended by this.
    BattleHooks::install(nullptr);
    QuestBattleHooks::install(nullptr);
    ArenaBattleHooks::install(nullptr);
}
