// The widget library's way up to the game's sound manager, which lives in the application
// shell above it: the shell installs an implementation at start-up. Until then get() answers
// this class's own object, whose operations log the call and play nothing. Game thread only;
// an installed object must outlive every call made through it (install null before
// destroying it).
#pragma once

#include "engine/base/log.h"

namespace nak2000 {

class NAK_SoundHooks {
public:
    // The sound id a widget button plays when a touch begins on it.
    static constexpr int kButtonSoundID = 4;

    static NAK_SoundHooks& get() { return installed_ ? *installed_ : unwired(); }
    // Not owned. Null puts the logging object back.
    static void install(NAK_SoundHooks* hooks) { installed_ = hooks; }

    virtual ~NAK_SoundHooks() = default;
    // Plays one effect of the sound table by id; answers the engine's effect handle.
    virtual int playEffectMusicBySoundID(int soundID) {
        (void)soundID;
        engine::log("nak2000: playEffectMusicBySoundID is not wired");
        return 0;
    }

private:
    static NAK_SoundHooks& unwired() {
        static NAK_SoundHooks fallback;
        return fallback;
    }
    inline static NAK_SoundHooks* installed_ = nullptr;
};

}  // namespace nak2000
