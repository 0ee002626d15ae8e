#include "battle/flow/battlestartup.h"

#include "battle/flow/battlemodule.h"
#include "battle/skills/buffmanager.h"
#include "engine/base/log.h"
#include "manager/dungeon/battlecalls.h"
#include "manager/social/arenabattlecalls.h"
#include "net/battlehooks.h"

namespace {

class ModuleBattleHooks : public BattleHooks {
public:
    void endBattle() override { BattleModule::endBattle(); }
};

class ModuleBattleCalls : public BattleCalls {
public:
    void startBattle(uint32_t questId) override {
        BattleModule::startBattle(static_cast<int>(questId));
    }
};

class ModuleArenaBattleCalls : public ArenaBattleCalls {
public:
    bool canBattle() override { return BattleModule::canBattle(); }
    void startBattle(int questId, BaseUserPtr opponent, int battleType) override {
        if (battleType < kPlayerDuelBattle || battleType > kGuildRobberyBattle) {
            engine::log("battle: no battle of type %d", battleType);
            return;
        }
        BattleModule::startBattle(questId, std::move(opponent),
                                  static_cast<BattleType>(battleType));
    }
};

ModuleBattleHooks battleHooks;
ModuleBattleCalls battleCalls;
ModuleArenaBattleCalls arenaCalls;

}  // namespace

void installBattleHooks() {
    // The store behind a unit's addBuff, before any battle asks for it by name.
    BuffManager::sharedDirector();
    BattleHooks::install(&battleHooks);
    BattleCalls::install(&battleCalls);
    ArenaBattleCalls::install(&arenaCalls);
}

void uninstallBattleHooks() {
    BattleHooks::install(nullptr);
    BattleCalls::install(nullptr);
    ArenaBattleCalls::install(nullptr);
}
