/*
 * Logs the request and drops it: no battle starts, the argument is unused.
 */
#include "manager/dungeon/battlecalls.h"

#include "engine/base/log.h"

void BattleCalls::startBattle(uint32_t) {
    engine::log("manager: BattleModule::startBattle is not wired");
}
