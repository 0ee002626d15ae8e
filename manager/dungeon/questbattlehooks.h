// What the player data asks of the battle: the tutorial battle at the first entry. The battle
// installs its implementation; until then the operation logs that it is not wired and starts
// nothing. Game thread only.
#pragma once

#include <cstdint>

#include "engine/base/hookslot.h"

class QuestBattleHooks : public HookSlot<QuestBattleHooks> {
public:
    virtual ~QuestBattleHooks() = default;

    // BattleModule::startBattle with the player's line-up against the quest.
    virtual void startBattle(uint32_t questId);
};
