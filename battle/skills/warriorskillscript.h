// The skill script of a hero: on top of SkillScript it gives every effect code its meaning
// (damage, buffs, knock-up, heal, release of follow-up skills, the dash), repeats calls on a
// timer, plays the hero's animations and effect animations, and finds where a dash ends. Aura
// and released skills run as plain scripts of this class, whose effects apply at once; the
// normal attacks and the hero scripts derive from it and decide the timing. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/skills/skillscript.h"
#include "nak2000/timers/nak_timer.h"

class Warrior;

namespace nak2000 {
class NAK_AnimationAssets;
}  // namespace nak2000

class WarriorSkillScript : public SkillScript {
public:
    // The effect codes an entry may carry; any other code does nothing.
    enum EffectCode : int32_t {
        kEffectDamage = 1,
        kEffectAttackUp = 2,
        kEffectSpeedUp = 7,
        kEffectSpeedUpToo = 8,
        kEffectSpeedUpNoStacking = 9,
        kEffectFightFly = 16,
        kEffectStun = 17,
        kEffectSpeedDown = 20,
        kEffectDamageTakenUp = 25,
        kEffectRelease = 31,
        kEffectHeal = 35,
        kEffectDamageTakenDown = 36,
        kEffectAttackDown = 37,
        kEffectDamageOverTime = 38,
        kEffectCounterDamage = 39,
        kEffectFlash = 40,
        kEffectRepulsion = 41,
        kEffectSkin = 400,
    };

    WarriorSkillScript() = default;
    const char* getClassName() const override { return "WarriorSkillScript"; }

    // The caster's skill state: Warrior::onSkillBegin, and onSkillEnd with the death-skill flag;
    // nothing when the attacker is not a hero.
    void beginSkill() override;
    void endSkill() override;
    // Applies one entry: the units of its target part, found once, then its effects in order.
    void doEffect(const SkillEffectData& data) override;

    // The effect animation on a unit an effect reached; nothing here.
    virtual void onPlaySkillEffectAnim(const engine::Point& point);
    // One repeated call; nothing here.
    virtual void onCallSkill(const engine::Point& point);

    // The attacker as a hero; null when it is gone or no hero.
    Warrior* getAttackerWarrior() const;
    // The hero's attack or skill animation towards the target; nothing without both units.
    void playWarriorAttackAnim();
    void playWarriorSkillAnim(int32_t number);
    // A timeline of the hero's own animation file ("warriors", its assets name); null when the
    // attacker is not a hero or the file has no such timeline.
    nak2000::NAK_AnimationAssets* getWarriorAnimatinAssets(const std::string& name) const;
    // Plays such a timeline once above (or under) the scene's units at `point`.
    void playWarriorSkillEffectAnimAbove(const std::string& name, const engine::Point& point);
    void playWarriorSkillEffectAnimplUnder(const std::string& name, const engine::Point& point);

    // The start of the normal attacks and of most hero skills: false when the attacker is no
    // hero; else the attack animation (`skillAnim` 0) or skill animation `skillAnim` towards
    // the target, the continuation for `animRepeats` times the hero's animation, and the
    // attack-frame timer; true.
    bool startAttackSkill(nak2000::SEL_TimerHandler onAttackFrame, int32_t skillAnim = 0,
                          int32_t animRepeats = 1);
    // A started one-shot timer at the hero's attack frame (in twenty-fifths of a second) whose
    // completion handler is `onAttackFrame`; null when the attacker is no hero.
    nak2000::NAK_Timer* startAttackFrameTimer(nak2000::SEL_TimerHandler onAttackFrame);

    // `count` calls of onCallSkill at `point`, `interval` ticks apart; unless `skipFirst`, the
    // first at once.
    void cycleCallSkill(int32_t count, int32_t interval, const engine::Point& point,
                        bool skipFirst);
    // The same at the target's (or the attacker's) hurt point; nothing when it is gone.
    void callSkillOnTarget(int32_t count, int32_t interval, bool skipFirst);
    void callSkillOnAttacker(int32_t count, int32_t interval, bool skipFirst);
    void onCycleCallSkillTimer(uint64_t timerID);
    void onCycleCallSkillTimerComplete(uint64_t timerID);

    // Releases the skill named by the effect's param on every unit the target part reaches.
    void releaseSkill(const SkillTarget* target, const SkillEffect* effect);
    void onCallSkillTimer(uint64_t timerID);
    void onCallSkillTimerComplete(uint64_t timerID);

    // Where the hero dashes: the free cell at least as far from it as the farthest hero among
    // `ids` and nearest to that hero; the hero's own position when there is none.
    engine::Point getFlashPosition(Warrior* hero, const std::vector<uint64_t>& ids) const;

    // The skill's voice and effect sound, when sound is on.
    void playSkillEffectSound() const;

    const engine::Point& getCallPoint() const { return callPoint_; }
    const engine::Point& getReleasePoint() const { return releasePoint_; }
    size_t getReleaseCount() const { return releaseMap_.size(); }

private:
    engine::Point callPoint_;
    engine::Point releasePoint_;
    std::map<uint64_t, std::unique_ptr<SkillTargetAndEffect>> releaseMap_;
};
