// The special skills of the heroes: one script class per way a skill is timed and drawn. What
// the effects do comes from the skill row's effect text (WarriorSkillScript gives the codes
// their meaning); these classes decide when the effects land (at once, at the attack frame, a
// moment after it, when a bullet arrives) and what is drawn on the way (a projectile, an effect
// under or above a unit, a straight or a tracking bullet). Which skill key runs which class is
// the skill table (battle/skilltable.def).
//
// Three ways to start recur below:
// - attack start: false when the attacker is no hero; else the attack animation, the skill
//   lasting k times the hero's animation, and a timer at the hero's attack frame;
// - skill start (n): the same with skill animation n;
// - immediate start (t): skill animation 1, the skill lasting t twenty-fifths of a second, and
//   the effects at once.
// Handlers that need the hero, the target or a hero standing still stop (no animation, no
// effect) when that fails. Game thread only.
#pragma once

#include <cstdint>

#include "battle/skills/warriorskillscript.h"
#include "engine/base/geometry.h"

// Enters every hero skill class into SkillScriptFactory; later calls change nothing.
void registerHeroSkillScripts();

// The angle of a projectile flying from `origin` towards `target`, in degrees from 0 to 360.
float getHeroSkillProjectileAngle(const engine::Point& origin, const engine::Point& target);

// Attack start; at the attack frame, with the hero standing and the target there, a projectile
// ("skill_bullet", turned towards the target) from the hero's shooting point; the effects 8
// twenty-fifths of a second later.
class WarriorSkill_10001_2 : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorSkill_10001_2"; }
    bool onExcute() override;
    void onPlaySkillEffectAnim(const engine::Point& point) override;  // "explode"
    void onAttackTimerComplete(uint64_t timerID);
    void skillHurtTimerComplete(uint64_t timerID);
};

// Immediate start (50).
class WarriorSkill_10002_2 : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorSkill_10002_2"; }
    bool onExcute() override;
    void onPlaySkillEffectAnim(const engine::Point& point) override;  // "skill_explode"
};

// Attack start; at the attack frame a tracking bullet ("skill_bullet"); on arrival
// "skill_explode" on the target when it is still there, and the effects in any case.
class WarriorSkill_10003_2 : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorSkill_10003_2"; }
    bool onExcute() override;
    void onPlaySkillEffectAnim(const engine::Point& point) override;  // nothing
    void onAttackTimerComplete(uint64_t timerID);
    void onBulletToObject();
};

// Attack start; at the attack frame one call at the target's hurt point: "skill_bullet" above
// it, and the effects 15 ticks later.
class WarriorSkill_10004_2 : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorSkill_10004_2"; }
    bool onExcute() override;
    void onPlaySkillEffectAnim(const engine::Point& point) override;  // "skill_explode"
    void onCallSkill(const engine::Point& point) override;
    void onAttackTimerComplete(uint64_t timerID);
    void onTimerOnHurtHandler(uint64_t timerID);
};

// Skill start (1) lasting twice the animation; the effects at the attack frame unless the hero
// is gone or walking.
class WarriorSkill_10005_2 : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorSkill_10005_2"; }
    bool onExcute() override;
    void onPlaySkillEffectAnim(const engine::Point& point) override;  // nothing
    void onAttackTimerComplete(uint64_t timerID);
};

// Attack start with the attack-frame timer made before the skill's duration; at the attack
// frame, with hero and target there and the hero standing, a projectile ("skill_bullet",
// turned by the angle less 90) at the hero's centre and the hit sound; the effects 5
// twenty-fifths of a second later.
class WarriorSkill_10006_2 : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorSkill_10006_2"; }
    bool onExcute() override;
    void onPlaySkillEffectAnim(const engine::Point& point) override;  // "skill_explode"
    void onAttackTimerComplete(uint64_t timerID);
    void onHurtTimer(uint64_t timerID);
};

// Skill start (1); at the attack frame, with the hero standing and the target there, a straight
// bullet ("skill_bullet") towards the target over the skill's reach, the hit sound and the
// effects.
class WarriorSkill_10007_2 : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorSkill_10007_2"; }
    bool onExcute() override;
    void onPlaySkillEffectAnim(const engine::Point& point) override;  // "skill_explode"
    void onAttackTimerComplete(uint64_t timerID);
};

// False without hero or target; the skill's duration (the current animation's length), then
// skill animation 1, then the attack-frame timer; at the attack frame, with the hero standing,
// the effects 5 twenty-fifths of a second later.
class WarriorSkill_10010_2 : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorSkill_10010_2"; }
    bool onExcute() override;
    void onPlaySkillEffectAnim(const engine::Point& point) override;  // nothing
    void onAttackTimerComplete(uint64_t timerID);
    void onHurtTimer(uint64_t timerID);
};

// Skill start (1); the effects at the attack frame.
class WarriorSkill_10015_2 : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorSkill_10015_2"; }
    bool onExcute() override;
    void onPlaySkillEffectAnim(const engine::Point& point) override;  // "skill_explode"
    void onAttackTimerComplete(uint64_t timerID);
};

// Immediate start (25).
class WarriorSkill_10017_1 : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorSkill_10017_1"; }
    bool onExcute() override;
    void onPlaySkillEffectAnim(const engine::Point& point) override;  // "skill_explode"
};

// As WarriorSkill_10004_2, but at the attack frame "skill_bullet" plays under the units at the
// target's hurt point (when the target is there) and the effects follow 15 ticks later.
class WarriorSkill_10027_2 : public WarriorSkill_10004_2 {
public:
    const char* getClassName() const override { return "WarriorSkill_10027_2"; }
    bool onExcute() override;
    void onAttackTimerComplete(uint64_t timerID);
};

// Skill start (2); the effects at the attack frame.
class WarriorSkill_10029_2 : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorSkill_10029_2"; }
    bool onExcute() override;
    void onPlaySkillEffectAnim(const engine::Point& point) override;  // "explode"
    void onAttackTimerComplete(uint64_t timerID);
};

// Skill start (1); the effects at the attack frame.
class WarriorSkill_10033_1 : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorSkill_10033_1"; }
    bool onExcute() override;
    void onPlaySkillEffectAnim(const engine::Point& point) override;  // "explode"
    void onAttackTimerComplete(uint64_t timerID);
};

// Immediate start (150).
class WarriorSkill_10036_1 : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorSkill_10036_1"; }
    bool onExcute() override;
    void onPlaySkillEffectAnim(const engine::Point& point) override;  // "skill_explode"
};

// As WarriorSkill_10007_2 from an attack start, with the "bullet" animation.
class WarriorSkill_10038_0 : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorSkill_10038_0"; }
    bool onExcute() override;
    void onPlaySkillEffectAnim(const engine::Point& point) override;  // "explode"
    void onAttackTimerComplete(uint64_t timerID);
};

// Attack start lasting three animations; at the attack frame three calls at the target's hurt
// point a second apart, each drawing "skill_bullet", and the effects once, right after the
// first call.
class WarriorSkill_10042_1 : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorSkill_10042_1"; }
    bool onExcute() override;
    void onPlaySkillEffectAnim(const engine::Point& point) override;  // "skill_explode"
    void onCallSkill(const engine::Point& point) override;
    void onAttackTimerComplete(uint64_t timerID);
    void onTimerOnHurtHandler(uint64_t timerID);
};

// Attack start; at the attack frame one call at the hero's own hurt point: "skill_bullet"
// above it, and the effects 15 ticks later.
class WarriorSkill_10046_1 : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorSkill_10046_1"; }
    bool onExcute() override;
    void onPlaySkillEffectAnim(const engine::Point& point) override;  // "skill_explode"
    void onCallSkill(const engine::Point& point) override;
    void onAttackTimerComplete(uint64_t timerID);
    void onTimerOnHurtHandler(uint64_t timerID);
};

// Skill start (1); at the attack frame one call at the target's hurt point: "skill2_bullet"
// above it, and the effects 15 ticks later.
class WarriorSkill_10046_2 : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorSkill_10046_2"; }
    bool onExcute() override;
    void onPlaySkillEffectAnim(const engine::Point& point) override;  // "skill_explode"
    void onCallSkill(const engine::Point& point) override;
    void onAttackTimerComplete(uint64_t timerID);
    void onTimerOnHurtHandler(uint64_t timerID);
};

// Immediate start (75).
class WarriorSkill_10056_1 : public WarriorSkillScript {
public:
    const char* getClassName() const override { return "WarriorSkill_10056_1"; }
    bool onExcute() override;
    void onPlaySkillEffectAnim(const engine::Point& point) override;  // "skill_explode"
};
