// The sound of a skill's hit, "sound/attack_firebolt.mp3", played once when the stored setting
// "sound_off_on" (default on) allows sound. Game thread only.
#pragma once

// The effect's handle, or 0 when sound is off or the effect was not played (missing file).
unsigned int playSkillSound();
