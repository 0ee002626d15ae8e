/*
 * Starts the attack animation with a one-shot timer; when that completes at the attack frame, its
 * handler removes the timer and applies the skill's effects.
 */
#include "battle/skills/warriornormalattackskill.h"

#include "nak2000/timers/nak_timer.h"

bool WarriorNormalAttackSkill::onExcute() {
    return startAttackSkill(
        static_cast<nak2000::SEL_TimerHandler>(&WarriorNormalAttackSkill::onAttackTimerComplete));
}

void WarriorNormalAttackSkill::onPlaySkillEffectAnim(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("explode", point);
}

void WarriorNormalAttackSkill::onAttackTimerComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    effect();
}
