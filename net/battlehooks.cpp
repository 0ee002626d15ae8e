/*
 * Supplies the default endBattle, which passes its name to unwiredCall.
 */
#include "net/battlehooks.h"

void BattleHooks::endBattle() {
    unwiredCall("BattleModule::endBattle");
}
