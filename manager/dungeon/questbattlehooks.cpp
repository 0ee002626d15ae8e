/*
 * Logs one fixed line; the quest id is neither used nor logged.
 */
#include "manager/dungeon/questbattlehooks.h"

#include "engine/base/log.h"

void QuestBattleHooks::startBattle(uint32_t) {
    engine::log("manager: BattleModule::startBattle is not wired");
}
