/*
 * Fallback shell calls: each ignores any argument, logs the operation that is not wired and
 * returns.
 */
#include "manager/player/shellcalls.h"

#include "engine/base/log.h"

void ShellCalls::setHaveLogined(bool) {
    engine::log("manager: GlobleSession::setIsHaveLogined is not wired");
}
void ShellCalls::sendRoleLevelUp() {
    engine::log("manager: sendRoleLevelUpVandorToPlantform is not wired");
}
// Returns normally, so the caller's following code still runs.
void ShellCalls::exitGame() {
    engine::log("manager: exitKESRAGame is not wired");
}
void ShellCalls::playEffectMusicBySoundID(int) {
    engine::log("manager: BGMManager::playEffectMusicBySoundID is not wired");
}
