/*
 * Base bodies of the virtual shell hooks, run until an override takes their place; each one just
 * logs.
 */
#include "manager/player/shellhooks.h"

#include "engine/base/log.h"

void ShellHooks::setHaveLogined(bool) {
    engine::log("manager: GlobleSession::setIsHaveLogined is not wired");
}
void ShellHooks::sendRoleLevelUp() {
    engine::log("manager: sendRoleLevelUpVandorToPlantform is not wired");
}
// This body returns, so callers keep running after it.
void ShellHooks::exitGame() {
    engine::log("manager: exitKESRAGame is not wired");
}
void ShellHooks::playEffectMusicBySoundID(int) {
    engine::log("manager: BGMManager::playEffectMusicBySoundID is not wired");
}
