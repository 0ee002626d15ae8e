// The normal attack of a melee hero: the attack animation, and the skill's effects at the
// attack frame. The skill lasts the whole attack animation. Game thread only.
#pragma once

#include <cstdint>

#include "battle/skills/warriorskillscript.h"

class WarriorNormalAttackSkill : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorNormalAttackSkill"; }

    // False when the attacker is no hero.
    bool onExcute() override;
    // "explode" above the unit hit.
    void onPlaySkillEffectAnim(const engine::Point& point) override;
    // The attack frame: the effects.
    void onAttackTimerComplete(uint64_t timerID);
};
