/*
 * Base bodies used until the battle overrides them: they log, and canBattle refuses every battle.
 */
#include "manager/social/arenabattlehooks.h"

#include "engine/base/log.h"

bool ArenaBattleHooks::canBattle() {
    engine::log("manager: %s is not wired", "BattleModule::canBattle");
    return false;
}
void ArenaBattleHooks::startBattle(int, BaseUserPtr, int) {
    engine::log("manager: %s is not wired", "BattleModule::startBattle");
}
