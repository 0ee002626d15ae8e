/*
 * Supplies attackers with a kill count, empty default hooks and a typed registry lookup.
 */
#include "battle/units/attacker.h"

void Attacker::playNormalAttackAnim(const engine::Point&) {}

void Attacker::playSkillAnim(const engine::Point&, int) {}

int Attacker::getKillNum() {
    return killNum_;
}

void Attacker::addKillNum() {
    ++killNum_;
}

void Attacker::onKill() {}

Attacker* Attacker::getAttackerByID(uint64_t id) {
    // An unknown id stays null through the cast.
    return dynamic_cast<Attacker*>(AttackTarget::getAttackTargetByID(id));
}
