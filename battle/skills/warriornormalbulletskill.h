// The normal attack of a ranged hero: the attack animation, a tracking bullet shot at the
// attack frame, and the skill's effects when it arrives. Nothing is shot while the hero walks
// or once the target is gone. Game thread only.
#pragma once

#include <cstdint>

#include "battle/skills/warriorskillscript.h"

class WarriorNormalBulletSkill : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorNormalBulletSkill"; }

    // False when the attacker is no hero.
    bool onExcute() override;
    // "explode" above the unit hit.
    void onPlaySkillEffectAnim(const engine::Point& point) override;
    // The attack frame: the bullet.
    void onAttackTimerComplete(uint64_t timerID);
    // The bullet's arrival: the effects.
    void onBulletToObject();
};
