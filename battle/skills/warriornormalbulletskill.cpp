#include "battle/skills/warriornormalbulletskill.h"

#include "battle/units/attacktarget.h"
#include "battle/units/bullet.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warrior.h"
#include "nak2000/timers/nak_timer.h"

bool WarriorNormalBulletSkill::onExcute() {
    return startAttackSkill(
        static_cast<nak2000::SEL_TimerHandler>(&WarriorNormalBulletSkill::onAttackTimerComplete));
}

void WarriorNormalBulletSkill::onPlaySkillEffectAnim(const engine::Point& point) {
    playWarriorSkillEffectAnimAbove("explode", point);
}

void WarriorNormalBulletSkill::onAttackTimerComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    Warrior* hero = getAttackerWarrior();
    if (!hero || hero->isMoving() || !AttackTarget::checkAttackTarget(getTargetID())) return;
    TrackingBullet* bullet = TrackingBullet::create();
    bullet->createAnimation(getWarriorAnimatinAssets("bullet"));
    // Handler and layer before the shot: a target at the muzzle is reached by the shot's first
    // step, and that hit must land and the bullet leave the scene.
    bullet->setBulletToObjectHandler(
        this, static_cast<engine::SelCallFunc>(&WarriorNormalBulletSkill::onBulletToObject));
    SceneSpriteManager::sharedDirector()->addAboveObject(bullet);
    bullet->shootObject(hero->getShootPoint(true), getTargetID());
}

void WarriorNormalBulletSkill::onBulletToObject() {
    effect();
}
