// What the connection asks of the battle: ending the running battle when the waiting
// time-out fires in one. The battle installs its implementation; until then the operation
// logs its name and does nothing. Game thread only.
#pragma once

#include "engine/base/hookslot.h"

class BattleHooks : public HookSlot<BattleHooks> {
public:
    virtual ~BattleHooks() = default;

    // BattleModule::endBattle.
    virtual void endBattle();
};
