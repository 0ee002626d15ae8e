// What the story-dialogue screen tells the battle: the map to change to ("onModifyBattleMap"),
// the hero to add ("onAddNPCWarrior") or the dialogue that has ended ("onBattleDialogEnd").
// The screen posts a new one with each notification and keeps no reference: the battle scene's
// observer owns it and releases it once used.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ref.h"

class BattleDialogNotifyData : public engine::Ref {
public:
    const char* getClassName() const override { return "BattleDialogNotifyData"; }

    std::string mapName;
    int32_t warriorId = 0;
    int32_t dialogId = 0;
};
