// What the player data asks of the application shell: the logged-in flag of GlobleSession,
// the platform's level-up report, the end of the game, and sound effects by number. The shell
// installs its implementation; until then every operation logs that it is not wired and does
// nothing. Game thread only.
#pragma once

#include <cstdint>

#include "engine/base/hookslot.h"

class ShellHooks : public HookSlot<ShellHooks> {
public:
    virtual ~ShellHooks() = default;

    // GlobleSession::setIsHaveLogined.
    virtual void setHaveLogined(bool logined);
    // sendRoleLevelUpVandorToPlantform: the player's new level to the platform.
    virtual void sendRoleLevelUp();
    // exitKESRAGame: asks the Android side to end the game.
    virtual void exitGame();
    // BGMManager::playEffectMusicBySoundID.
    virtual void playEffectMusicBySoundID(int soundId);
};
