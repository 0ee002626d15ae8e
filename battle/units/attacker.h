// A battle unit that also attacks (a hero): the damage call, the attack and skill animations
// and a kill count. Game thread only.
#pragma once

#include <cstdint>

#include "battle/units/attacktarget.h"

class Attacker : public AttackTarget {
public:
    Attacker() = default;

    // Deals damage to the target `targetID`: `baseDamage` plus `percentOfAttack` percent of
    // the attacker's attack.
    virtual void hurt(uint64_t targetID, int baseDamage, int percentOfAttack) = 0;
    // Nothing by default.
    virtual void playNormalAttackAnim(const engine::Point& towards);
    virtual void playSkillAnim(const engine::Point& towards, int skillNumber);
    virtual int getKillNum();
    virtual void addKillNum();
    // A target this unit hit has died; nothing by default.
    virtual void onKill();

    // The registered target with that id when it is an attacker; null otherwise (monsters are
    // not attackers).
    static Attacker* getAttackerByID(uint64_t id);

private:
    int killNum_ = 0;
};
