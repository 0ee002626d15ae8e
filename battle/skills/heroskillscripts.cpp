#include "battle/skills/heroskillscripts.h"

#include <cmath>

#include "battle/skills/skillscriptfactory.h"
#include "battle/units/attacktarget.h"
#include "battle/units/bullet.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warrior.h"
#include "nak2000/animation/nak_animationassets.h"
#include "nak2000/timers/nak_timer.h"

namespace {

// Rate of the script timers that count twenty-fifths of a second.
constexpr int kSkillFrameRate = 25;
// The delay from a call to its hit, in ticks at the system rate.
constexpr int kCallHurtDelay = 15;
// Repeated calls are this many ticks apart (one second).
constexpr int kCallInterval = 60;

template <class Script>
nak2000::SEL_TimerHandler timerHandler(void (Script::*handler)(uint64_t)) {
    return static_cast<nak2000::SEL_TimerHandler>(handler);
}

template <class Script>
engine::SelCallFunc callHandler(void (Script::*handler)()) {
    return static_cast<engine::SelCallFunc>(handler);
}

// A one-shot animation above the scene's units, turned by `rotation` degrees.
void playAboveObject(nak2000::NAK_AnimationAssets* assets, const engine::Point& point,
                     float rotation) {
    if (!assets) return;
    SceneSpriteManager::sharedDirector()->playAnimationAboveObject(assets, 1, point, rotation);
}

// The hero when it exists and stands still; null otherwise.
Warrior* standingHero(const WarriorSkillScript* script) {
    Warrior* hero = script->getAttackerWarrior();
    return hero && !hero->isMoving() ? hero : nullptr;
}

// Skill animation 1, the skill lasting `duration` twenty-fifths of a second, the effects now.
bool immediateStart(WarriorSkillScript* script, int32_t duration) {
    script->playWarriorSkillAnim(1);
    script->startSkill(duration);
    script->effect();
    return true;
}

// A started one-shot timer firing `handler` 15 ticks (at the system rate) from now.
void startCallHurtTimer(WarriorSkillScript* script, nak2000::SEL_TimerHandler handler) {
    nak2000::NAK_Timer* timer = script->createSkillTimer(kCallHurtDelay, 1);
    timer->setOnTimerHandle(script, handler);
    timer->start();
}

// A started one-shot battle timer of `interval` twenty-fifths of a second completing with
// `handler`, made directly (not one of the script's own timers) and watched, so that the
// script is kept while it runs.
void startDirectHurtTimer(WarriorSkillScript* script, int interval,
                          nak2000::SEL_TimerHandler handler) {
    nak2000::NAK_Timer* timer = nak2000::NAK_Timer::createBattleTimer(interval, 1);
    timer->setFrameRate(kSkillFrameRate);
    timer->setOnTimerCompleteHandle(script, handler);
    timer->start();
    script->watchSkillTimer(timer->getTimerID());
}

// A straight bullet of the hero's animation `name` from its shooting point towards the target
// over the skill's reach, the hit sound and the effects; nothing while the hero walks or once
// hero or target are gone.
void shootLineBullet(WarriorSkillScript* script, const char* name) {
    Warrior* hero = standingHero(script);
    AttackTarget* target = script->getAttackTarget();
    if (!hero || !target) return;
    LineBullet* bullet = LineBullet::create();
    bullet->createAnimation(script->getWarriorAnimatinAssets(name));
    SceneSpriteManager::sharedDirector()->addAboveObject(bullet);
    bullet->shoot(hero->getShootPoint(true), target->getPositionPoint(),
                  static_cast<float>(script->getSkillTargetMaxRange()));
    SkillScript::playSkillSound();
    script->effect();
}

template <class Script>
SkillScript* makeScript() {
    return new Script();
}

}  // namespace

float getHeroSkillProjectileAngle(const engine::Point& origin, const engine::Point& target) {
    // The product in single precision, the division in double precision.
    const float degrees =
        static_cast<float>(std::atan2(origin.y - target.y, origin.x - target.x)) * 180.0f;
    float angle = static_cast<float>(180.0 - degrees / 3.141592653);
    if (angle < 0) angle += 360;
    return angle;
}

void registerHeroSkillScripts() {
    struct Entry {
        SkillScriptKind kind;
        SkillScriptCreator creator;
    };
    static const Entry kEntries[] = {
        {kSkillScript_WarriorSkill_10001_2, &makeScript<WarriorSkill_10001_2>},
        {kSkillScript_WarriorSkill_10002_2, &makeScript<WarriorSkill_10002_2>},
        {kSkillScript_WarriorSkill_10003_2, &makeScript<WarriorSkill_10003_2>},
        {kSkillScript_WarriorSkill_10004_2, &makeScript<WarriorSkill_10004_2>},
        {kSkillScript_WarriorSkill_10005_2, &makeScript<WarriorSkill_10005_2>},
        {kSkillScript_WarriorSkill_10006_2, &makeScript<WarriorSkill_10006_2>},
        {kSkillScript_WarriorSkill_10007_2, &makeScript<WarriorSkill_10007_2>},
        {kSkillScript_WarriorSkill_10010_2, &makeScript<WarriorSkill_10010_2>},
        {kSkillScript_WarriorSkill_10015_2, &makeScript<WarriorSkill_10015_2>},
        {kSkillScript_WarriorSkill_10017_1, &makeScript<WarriorSkill_10017_1>},
        {kSkillScript_WarriorSkill_10027_2, &makeScript<WarriorSkill_10027_2>},
        {kSkillScript_WarriorSkill_10029_2, &makeScript<WarriorSkill_10029_2>},
        {kSkillScript_WarriorSkill_10033_1, &makeScript<WarriorSkill_10033_1>},
        {kSkillScript_WarriorSkill_10036_1, &makeScript<WarriorSkill_10036_1>},
        {kSkillScript_WarriorSkill_10038_0, &makeScript<WarriorSkill_10038_0>},
        {kSkillScript_WarriorSkill_10042_1, &makeScript<WarriorSkill_10042_1>},
        {kSkillScript_WarriorSkill_10046_1, &makeScript<WarriorSkill_10046_1>},
        {kSkillScript_WarriorSkill_10046_2, &makeScript<WarriorSkill_10046_2>},
        {kSkillScript_WarriorSkill_10056_1, &makeScript<WarriorSkill_10056_1>},
    };
    for (const Entry& entry : kEntries) {
        if (!SkillScriptFactory::hasCreator(entry.kind))
            SkillScriptFactory::registerCreator(entry.kind, entry.creator);
    }
}

// --- 10001_2 ---------------------------------------------------------------------------------

bool WarriorSkill_10001_2::onExcute() {
    return startAttackSkill(timerHandler(&WarriorSkill_10001_2::onAttackTimerComplete));
}

void WarriorSkill_10001_2::onPlaySkillEffectAnim(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("explode", point);
}

void WarriorSkill_10001_2::onAttackTimerComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    Warrior* hero = standingHero(this);
    AttackTarget* target = getAttackTarget();
    if (!hero || !target) return;
    const engine::Point origin = hero->getShootPoint(true);
    playAboveObject(getWarriorAnimatinAssets("skill_bullet"), origin,
                    getHeroSkillProjectileAngle(origin, target->getPositionPoint()));
    nak2000::NAK_Timer* timer = createSkillTimer(8, 1);
    timer->setFrameRate(kSkillFrameRate);
    timer->setOnTimerCompleteHandle(this,
                                    timerHandler(&WarriorSkill_10001_2::skillHurtTimerComplete));
    timer->start();
}

void WarriorSkill_10001_2::skillHurtTimerComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    effect();
}

// --- 10002_2 ---------------------------------------------------------------------------------

bool WarriorSkill_10002_2::onExcute() {
    return immediateStart(this, 50);
}

void WarriorSkill_10002_2::onPlaySkillEffectAnim(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("skill_explode", point);
}

// --- 10003_2 ---------------------------------------------------------------------------------

bool WarriorSkill_10003_2::onExcute() {
    return startAttackSkill(timerHandler(&WarriorSkill_10003_2::onAttackTimerComplete));
}

void WarriorSkill_10003_2::onPlaySkillEffectAnim(const engine::Point&) {}

void WarriorSkill_10003_2::onAttackTimerComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    Warrior* hero = standingHero(this);
    if (!hero || !AttackTarget::checkAttackTarget(getTargetID())) return;
    TrackingBullet* bullet = TrackingBullet::create();
    bullet->createAnimation(getWarriorAnimatinAssets("skill_bullet"));
    // Handler and layer before the shot: a target at the muzzle is reached at once.
    bullet->setBulletToObjectHandler(this, callHandler(&WarriorSkill_10003_2::onBulletToObject));
    SceneSpriteManager::sharedDirector()->addAboveObject(bullet);
    bullet->shootObject(hero->getShootPoint(true), getTargetID());
}

void WarriorSkill_10003_2::onBulletToObject() {
    if (AttackTarget* target = getAttackTarget())
        playWarriorSkillEffectAnimAbove("skill_explode", target->getHurtPoint());
    effect();
}

// --- 10004_2 ---------------------------------------------------------------------------------

bool WarriorSkill_10004_2::onExcute() {
    return startAttackSkill(timerHandler(&WarriorSkill_10004_2::onAttackTimerComplete));
}

void WarriorSkill_10004_2::onPlaySkillEffectAnim(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("skill_explode", point);
}

void WarriorSkill_10004_2::onCallSkill(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("skill_bullet", point);
    startCallHurtTimer(this, timerHandler(&WarriorSkill_10004_2::onTimerOnHurtHandler));
}

void WarriorSkill_10004_2::onAttackTimerComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    callSkillOnTarget(1, kCallInterval, false);
}

void WarriorSkill_10004_2::onTimerOnHurtHandler(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    effect();
}

// --- 10005_2 ---------------------------------------------------------------------------------

bool WarriorSkill_10005_2::onExcute() {
    return startAttackSkill(timerHandler(&WarriorSkill_10005_2::onAttackTimerComplete), 1, 2);
}

void WarriorSkill_10005_2::onPlaySkillEffectAnim(const engine::Point&) {}

void WarriorSkill_10005_2::onAttackTimerComplete(uint64_t) {
    if (!standingHero(this)) return;
    effect();
}

// --- 10006_2 ---------------------------------------------------------------------------------

bool WarriorSkill_10006_2::onExcute() {
    Warrior* hero = getAttackerWarrior();
    if (!hero) return false;
    playWarriorAttackAnim();
    // The attack-frame timer is made before the skill's duration.
    startAttackFrameTimer(timerHandler(&WarriorSkill_10006_2::onAttackTimerComplete));
    startSkill(hero->getAnimTotalFrameTick());
    return true;
}

void WarriorSkill_10006_2::onPlaySkillEffectAnim(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("skill_explode", point);
}

void WarriorSkill_10006_2::onAttackTimerComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    Warrior* hero = standingHero(this);
    AttackTarget* target = getAttackTarget();
    if (!hero || !target) return;
    const float angle =
        getHeroSkillProjectileAngle(hero->getGravityPoint(true), target->getPositionPoint());
    playAboveObject(getWarriorAnimatinAssets("skill_bullet"), hero->getCenterPoint(true),
                    angle - 90);
    SkillScript::playSkillSound();
    startDirectHurtTimer(this, 5, timerHandler(&WarriorSkill_10006_2::onHurtTimer));
}

void WarriorSkill_10006_2::onHurtTimer(uint64_t) {
    effect();
}

// --- 10007_2 ---------------------------------------------------------------------------------

bool WarriorSkill_10007_2::onExcute() {
    return startAttackSkill(timerHandler(&WarriorSkill_10007_2::onAttackTimerComplete), 1);
}

void WarriorSkill_10007_2::onPlaySkillEffectAnim(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("skill_explode", point);
}

void WarriorSkill_10007_2::onAttackTimerComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    shootLineBullet(this, "skill_bullet");
}

// --- 10010_2 ---------------------------------------------------------------------------------

bool WarriorSkill_10010_2::onExcute() {
    Warrior* hero = getAttackerWarrior();
    if (!hero || !getAttackTarget()) return false;
    // The duration is that of the animation playing before the skill animation starts.
    startSkill(hero->getAnimTotalFrameTick());
    playWarriorSkillAnim(1);
    startAttackFrameTimer(timerHandler(&WarriorSkill_10010_2::onAttackTimerComplete));
    return true;
}

void WarriorSkill_10010_2::onPlaySkillEffectAnim(const engine::Point&) {}

void WarriorSkill_10010_2::onAttackTimerComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    if (!standingHero(this)) return;
    startDirectHurtTimer(this, 5, timerHandler(&WarriorSkill_10010_2::onHurtTimer));
}

void WarriorSkill_10010_2::onHurtTimer(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    effect();
}

// --- 10015_2 ---------------------------------------------------------------------------------

bool WarriorSkill_10015_2::onExcute() {
    return startAttackSkill(timerHandler(&WarriorSkill_10015_2::onAttackTimerComplete), 1);
}

void WarriorSkill_10015_2::onPlaySkillEffectAnim(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("skill_explode", point);
}

void WarriorSkill_10015_2::onAttackTimerComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    effect();
}

// --- 10017_1 ---------------------------------------------------------------------------------

bool WarriorSkill_10017_1::onExcute() {
    return immediateStart(this, 25);
}

void WarriorSkill_10017_1::onPlaySkillEffectAnim(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("skill_explode", point);
}

// --- 10027_2 ---------------------------------------------------------------------------------

bool WarriorSkill_10027_2::onExcute() {
    return startAttackSkill(timerHandler(&WarriorSkill_10027_2::onAttackTimerComplete));
}

void WarriorSkill_10027_2::onAttackTimerComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    AttackTarget* target = getAttackTarget();
    if (!target) return;
    playWarriorSkillEffectAnimplUnder("skill_bullet", target->getHurtPoint());
    startCallHurtTimer(this, timerHandler(&WarriorSkill_10004_2::onTimerOnHurtHandler));
}

// --- 10029_2 ---------------------------------------------------------------------------------

bool WarriorSkill_10029_2::onExcute() {
    return startAttackSkill(timerHandler(&WarriorSkill_10029_2::onAttackTimerComplete), 2);
}

void WarriorSkill_10029_2::onPlaySkillEffectAnim(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("explode", point);
}

void WarriorSkill_10029_2::onAttackTimerComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    effect();
}

// --- 10033_1 ---------------------------------------------------------------------------------

bool WarriorSkill_10033_1::onExcute() {
    return startAttackSkill(timerHandler(&WarriorSkill_10033_1::onAttackTimerComplete), 1);
}

void WarriorSkill_10033_1::onPlaySkillEffectAnim(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("explode", point);
}

void WarriorSkill_10033_1::onAttackTimerComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    effect();
}

// --- 10036_1 ---------------------------------------------------------------------------------

bool WarriorSkill_10036_1::onExcute() {
    return immediateStart(this, 150);
}

void WarriorSkill_10036_1::onPlaySkillEffectAnim(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("skill_explode", point);
}

// --- 10038_0 ---------------------------------------------------------------------------------

bool WarriorSkill_10038_0::onExcute() {
    return startAttackSkill(timerHandler(&WarriorSkill_10038_0::onAttackTimerComplete));
}

void WarriorSkill_10038_0::onPlaySkillEffectAnim(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("explode", point);
}

void WarriorSkill_10038_0::onAttackTimerComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    shootLineBullet(this, "bullet");
}

// --- 10042_1 ---------------------------------------------------------------------------------

bool WarriorSkill_10042_1::onExcute() {
    return startAttackSkill(timerHandler(&WarriorSkill_10042_1::onAttackTimerComplete), 0, 3);
}

void WarriorSkill_10042_1::onPlaySkillEffectAnim(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("skill_explode", point);
}

void WarriorSkill_10042_1::onCallSkill(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("skill_bullet", point);
    startCallHurtTimer(this, timerHandler(&WarriorSkill_10042_1::onTimerOnHurtHandler));
}

void WarriorSkill_10042_1::onAttackTimerComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    callSkillOnTarget(3, kCallInterval, false);
    // Three projectiles, one application of the effects.
    effect();
}

void WarriorSkill_10042_1::onTimerOnHurtHandler(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
}

// --- 10046_1 ---------------------------------------------------------------------------------

bool WarriorSkill_10046_1::onExcute() {
    return startAttackSkill(timerHandler(&WarriorSkill_10046_1::onAttackTimerComplete));
}

void WarriorSkill_10046_1::onPlaySkillEffectAnim(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("skill_explode", point);
}

void WarriorSkill_10046_1::onCallSkill(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("skill_bullet", point);
    startCallHurtTimer(this, timerHandler(&WarriorSkill_10046_1::onTimerOnHurtHandler));
}

void WarriorSkill_10046_1::onAttackTimerComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    callSkillOnAttacker(1, kCallInterval, false);
}

void WarriorSkill_10046_1::onTimerOnHurtHandler(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    effect();
}

// --- 10046_2 ---------------------------------------------------------------------------------

bool WarriorSkill_10046_2::onExcute() {
    return startAttackSkill(timerHandler(&WarriorSkill_10046_2::onAttackTimerComplete), 1);
}

void WarriorSkill_10046_2::onPlaySkillEffectAnim(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("skill_explode", point);
}

void WarriorSkill_10046_2::onCallSkill(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("skill2_bullet", point);
    startCallHurtTimer(this, timerHandler(&WarriorSkill_10046_2::onTimerOnHurtHandler));
}

void WarriorSkill_10046_2::onAttackTimerComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    callSkillOnTarget(1, kCallInterval, false);
}

void WarriorSkill_10046_2::onTimerOnHurtHandler(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    effect();
}

// --- 10056_1 ---------------------------------------------------------------------------------

bool WarriorSkill_10056_1::onExcute() {
    return immediateStart(this, 75);
}

void WarriorSkill_10056_1::onPlaySkillEffectAnim(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("skill_explode", point);
}
