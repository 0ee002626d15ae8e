// The widget library's way up to the game's sound manager, which lives in the application
// shell above it: the shell installs an implementation at start-up (HookSlot). Until then
// get() answers this class's own object, whose operations log the call and play nothing.
// Game thread only.
#pragma once

#include "engine/base/hookslot.h"
#include "engine/base/log.h"

namespace nak2000 {

class NAK_SoundHooks : public HookSlot<NAK_SoundHooks> {
public:
    // The sound id a widget button plays when a touch begins on it.
    static constexpr int kButtonSoundID = 4;

    virtual ~NAK_SoundHooks() = default;
    // Plays one effect of the sound table by id; answers the engine's effect handle.
    virtual int playEffectMusicBySoundID(int soundID) {
        (void)soundID;
        engine::log("nak2000: playEffectMusicBySoundID is not wired");
        return 0;
    }
};

}  // namespace nak2000
