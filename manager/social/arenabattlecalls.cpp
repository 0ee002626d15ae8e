/*
 * Fallback battle calls: both only log, and canBattle's false tells callers that no battle can
 * start.
 */
#include "manager/social/arenabattlecalls.h"

#include "engine/base/log.h"

bool ArenaBattleCalls::canBattle() {
    engine::log("manager: %s is not wired", "BattleModule::canBattle");
    return false;
}
void ArenaBattleCalls::startBattle(int, BaseUserPtr, int) {
    engine::log("manager: %s is not wired", "BattleModule::startBattle");
}
