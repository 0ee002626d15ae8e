// What the arena asks of the battle (BattleModule) beyond the dungeon start of QuestBattleHooks:
// whether a battle may start now, and a battle against another player's copy. The battle
// installs its implementation; until then every operation logs its name, starts nothing and
// answers false. Game thread only.
#pragma once

#include "engine/base/hookslot.h"
#include "manager/social/baseuser.h"

class ArenaBattleHooks : public HookSlot<ArenaBattleHooks> {
public:
    virtual ~ArenaBattleHooks() = default;

    // BattleModule::canBattle.
    virtual bool canBattle();
    // BattleModule::startBattle against the opponent with the battle type. The battle keeps
    // the shared opponent until it ends.
    virtual void startBattle(int questId, BaseUserPtr opponent, int battleType);
};
