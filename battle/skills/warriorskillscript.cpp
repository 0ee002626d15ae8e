/*
 * Turns the entries of a skill into battle actions. A script that animates begins with
 * startAttackSkill, which plays the animation, sets the skill's run time and starts the
 * attack-frame timer, whose handler decides what happens then. doEffect resolves the target part
 * to unit ids and runs the effects on them, passing releases to SkillManager through releaseSkill,
 * at once and then on a timer. callPoint_, releasePoint_ and releaseMap_ carry what later timer
 * ticks need, since a tick receives nothing but its timer id. Units are kept by id and looked up
 * again, because they may leave the battle in between.
 */
#include "battle/skills/warriorskillscript.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/bgmmanager.h"
#include "battle/map/grid.h"
#include "battle/skills/skillmanager.h"
#include "battle/units/attacker.h"
#include "battle/units/attacktarget.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warrior.h"
#include "battle/units/warriormanager.h"
#include "config/table_manager.h"
#include "config/tablerows.h"
#include "engine/base/log.h"
#include "engine/io/userdefault.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/timers/nak_timermanager.h"
#include "ui/uiutils.h"

namespace {

// A release repeats once a second at the system rate.
constexpr int kReleaseInterval = 60;
constexpr float kFlashSeconds = 0.5f;
// Releases inside releases, at most.
constexpr int kMaxReleaseDepth = 16;
// Attack-frame timers count twenty-fifths of a second.
constexpr int kSkillFrameRate = 25;

// Saturates instead of wrapping, so a huge duration or heal cannot turn negative: 3,000,000,000
// gives 2,147,483,647.
int clampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
}

// The part of an AttackTarget::addBuff call that depends on the effect code; doEffect supplies the
// duration and the caster.
struct BuffSpec {
    int type;
    int value;
    bool damageOverTime;
    bool noStacking;
};

// The buff an effect code gives, with v its value; false for a code that gives none.
bool buffOfCode(int32_t code, int32_t v, BuffSpec& buff) {
    // Up and down codes share a buff type and differ in sign: with v 30, speed up gives kBuffSpeed
    // 30 and speed down gives kBuffSpeed -30. Stun, repulsion and skin ignore v and carry 1. A new
    // effect code needs a case here or a branch in doEffect, or it does nothing.
    switch (code) {
        case WarriorSkillScript::kEffectAttackUp:
            buff = {BattleBuff::kBuffAttack, v, false, false};
            return true;
        case WarriorSkillScript::kEffectSpeedUp:
        case WarriorSkillScript::kEffectSpeedUpToo:
            buff = {BattleBuff::kBuffSpeed, v, false, false};
            return true;
        // Same type and value as the two codes before it; the noStacking flag is the whole
        // difference.
        case WarriorSkillScript::kEffectSpeedUpNoStacking:
            buff = {BattleBuff::kBuffSpeed, v, false, true};
            return true;
        case WarriorSkillScript::kEffectStun:
            buff = {BattleBuff::kBuffStun, 1, false, false};
            return true;
        case WarriorSkillScript::kEffectSpeedDown:
            buff = {BattleBuff::kBuffSpeed, -v, false, false};
            return true;
        case WarriorSkillScript::kEffectDamageTakenUp:
            buff = {BattleBuff::kBuffDamageTaken, v, false, false};
            return true;
        case WarriorSkillScript::kEffectDamageTakenDown:
            buff = {BattleBuff::kBuffDamageTaken, -v, false, false};
            return true;
        case WarriorSkillScript::kEffectAttackDown:
            buff = {BattleBuff::kBuffAttack, -v, false, false};
            return true;
        case WarriorSkillScript::kEffectDamageOverTime:
            buff = {BattleBuff::kBuffDamageOverTime, v, true, false};
            return true;
        case WarriorSkillScript::kEffectCounterDamage:
            buff = {BattleBuff::kBuffCounterDamage, v, false, false};
            return true;
        case WarriorSkillScript::kEffectRepulsion:
            buff = {BattleBuff::kBuffRepulsion, 1, false, false};
            return true;
        case WarriorSkillScript::kEffectSkin:
            buff = {BattleBuff::kBuffSkin, 1, false, false};
            return true;
        default:
            return false;
    }
}

}  // namespace

void WarriorSkillScript::beginSkill() {
    if (Warrior* hero = getAttackerWarrior()) hero->onSkillBegin();
}

// The hero is looked up anew, not kept from beginSkill, so one that left the battle during the
// skill gets no onSkillEnd call.
void WarriorSkillScript::endSkill() {
    if (Warrior* hero = getAttackerWarrior()) hero->onSkillEnd(getIsDeadSkill());
}

// The effects share one id list, so a unit that an earlier effect removes is skipped by the later
// ones, and a unit that comes into reach meanwhile is not added. Each id is therefore looked up
// again right before use.
void WarriorSkillScript::doEffect(const SkillEffectData& data) {
    Attacker* attacker = getAttacker();
    if (!attacker) return;
    const SkillTarget& target = data.getSkillTarget();
    const std::vector<uint64_t> ids = getSkillTargetObjectIDList(target);
    for (const SkillEffect& effect : data.getSkillEffectList()) {
        const int32_t code = effect.code;
        BuffSpec buff{};
        if (code == kEffectDamage) {
            // Once per damage effect, not once per unit, and also when no unit was reached.
            playSkillEffectSound();
            for (uint64_t id : ids) {
                AttackTarget* unit = AttackTarget::getAttackTargetByID(id);
                if (!unit) continue;
                // Read before the hit: a hit that kills takes the unit out of the battle.
                const engine::Point hurtPoint = unit->getHurtPoint();
                // param is the flat damage and value the percentage of attack: by the contract of
                // hurt, param 20 and value 150 with an attack of 100 ask for 20 + 150 = 170.
                attacker->hurt(id, effect.param, effect.value);
                onPlaySkillEffectAnim(hurtPoint);
            }
        } else if (buffOfCode(code, effect.value, buff)) {
            // The duration counts seconds while addBuff takes ticks: 3 seconds at a system rate of
            // 60 make 180. The product is formed in 64 bits and then clamped.
            const int durationTicks = clampToInt(int64_t{effect.duration} *
                                                 nak2000::NAK_TimerManager::getSystemFrameRate());
            for (uint64_t id : ids) {
                AttackTarget* unit = AttackTarget::getAttackTargetByID(id);
                if (!unit) continue;
                unit->addBuff(getAttackerID(), durationTicks, getCasterAssetsID(),
                              buff.damageOverTime, buff.type, buff.value, buff.noStacking);
            }
        } else if (code == kEffectFightFly) {
            for (uint64_t id : ids) {
                if (AttackTarget* unit = AttackTarget::getAttackTargetByID(id)) unit->fightFly();
            }
        } else if (code == kEffectHeal) {
            Warrior* hero = getAttackerWarrior();
            // The heal is measured by the hero's attack, so without a hero this effect is skipped
            // and the next one still runs.
            if (!hero) continue;
            // value is a percentage of the attack and the fraction is cut off: attack 55 and value
            // 50 give 27.5, so each unit gets 27.
            const int heal = clampToInt(static_cast<int64_t>(
                static_cast<double>(int64_t{hero->getAttackValue()} * effect.value) * 0.01));
            for (uint64_t id : ids) {
                if (AttackTarget* unit = AttackTarget::getAttackTargetByID(id)) unit->addHP(heal);
            }
        } else if (code == kEffectRelease) {
            AttackTarget* aimed = getAttackTarget();
            if (!aimed) return;  // the rest of this entry goes with its target
            // Kept for the repeats too: their animation plays at this point even if the target has
            // moved or died, until another release effect sets a new one.
            releasePoint_ = aimed->getHurtPoint();
            playSkillEffectSound();
            releaseSkill(&target, &effect);
            // The first release has just happened, so the timer makes the rest: duration 3 leaves
            // 2 repeats, and duration 1 or less leaves none.
            const int32_t repeats = effect.duration - 1;
            if (repeats > 0) {
                nak2000::NAK_Timer* timer = createSkillTimer(kReleaseInterval, repeats);
                // Keyed by timer id, so several release effects of one script can repeat side by
                // side and each tick finds its own pair. The entry is made before start(), so no
                // tick can come without it.
                releaseMap_[timer->getTimerID()] =
                    std::make_unique<SkillTargetAndEffect>(&target, &effect);
                timer->setOnTimerHandle(this, static_cast<nak2000::SEL_TimerHandler>(
                                                  &WarriorSkillScript::onCallSkillTimer));
                timer->setOnTimerCompleteHandle(this,
                                                static_cast<nak2000::SEL_TimerHandler>(
                                                    &WarriorSkillScript::onCallSkillTimerComplete));
                timer->start();
            }
        } else if (code == kEffectFlash) {
            Warrior* hero = getAttackerWarrior();
            if (!hero) continue;
            // When no cell fits, the position returned is the hero's own, so the dash leads
            // nowhere.
            hero->flash(getFlashPosition(hero, ids), kFlashSeconds);
        }
    }
}

void WarriorSkillScript::onPlaySkillEffectAnim(const engine::Point&) {}

// Hook for derived scripts: cycleCallSkill calls it directly for the immediate call and through
// onCycleCallSkillTimer for the others.
void WarriorSkillScript::onCallSkill(const engine::Point&) {}

Warrior* WarriorSkillScript::getAttackerWarrior() const {
    return Warrior::getWarriorByAttackTargetID(getAttackerID());
}

void WarriorSkillScript::playWarriorAttackAnim() {
    Attacker* attacker = getAttacker();
    AttackTarget* target = getAttackTarget();
    if (attacker && target) attacker->playNormalAttackAnim(target->getPositionPoint());
}

void WarriorSkillScript::playWarriorSkillAnim(int32_t number) {
    Attacker* attacker = getAttacker();
    AttackTarget* target = getAttackTarget();
    if (attacker && target) attacker->playSkillAnim(target->getPositionPoint(), number);
}

nak2000::NAK_AnimationAssets* WarriorSkillScript::getWarriorAnimatinAssets(
    const std::string& name) const {
    Warrior* hero = getAttackerWarrior();
    if (!hero) return nullptr;
    return nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
        "warriors", hero->getAssetsName(), name);
}

void WarriorSkillScript::playWarriorSkillEffectAnimAbove(const std::string& name,
                                                         const engine::Point& point) {
    nak2000::NAK_AnimationAssets* assets = getWarriorAnimatinAssets(name);
    if (assets) SceneSpriteManager::sharedDirector()->playAnimationAboveObject(assets, 1, point, 0);
}

void WarriorSkillScript::playWarriorSkillEffectAnimplUnder(const std::string& name,
                                                           const engine::Point& point) {
    nak2000::NAK_AnimationAssets* assets = getWarriorAnimatinAssets(name);
    if (assets) SceneSpriteManager::sharedDirector()->playAnimationUnderObject(assets, 1, point, 0);
}

// Without a target no animation is played, yet the skill and its attack-frame timer still start,
// so the handler must cope with a missing target.
bool WarriorSkillScript::startAttackSkill(nak2000::SEL_TimerHandler onAttackFrame,
                                          int32_t skillAnim, int32_t animRepeats) {
    Warrior* hero = getAttackerWarrior();
    if (!hero) return false;
    if (skillAnim == 0) {
        playWarriorAttackAnim();
    } else {
        playWarriorSkillAnim(skillAnim);
    }
    // Run time in ticks: an animation of 45 ticks with animRepeats 2 gives 90. The length is read
    // after the animation was started above.
    startSkill(clampToInt(int64_t{animRepeats} * hero->getAnimTotalFrameTick()));
    startAttackFrameTimer(onAttackFrame);
    return true;
}

// Removing the timer is left to the completion handler, which gets the timer's id;
// WarriorNormalAttackSkill::onAttackTimerComplete does it as its first step.
nak2000::NAK_Timer* WarriorSkillScript::startAttackFrameTimer(
    nak2000::SEL_TimerHandler onAttackFrame) {
    Warrior* hero = getAttackerWarrior();
    if (!hero) return nullptr;
    nak2000::NAK_Timer* timer = createSkillTimer(hero->getAttackFrameTick(), 1);
    // Attack frames count at this rate instead of the system's: frame 10 comes after 10 / 25 = 0.4
    // seconds.
    timer->setFrameRate(kSkillFrameRate);
    timer->setOnTimerCompleteHandle(this, onAttackFrame);
    timer->start();
    return timer;
}

void WarriorSkillScript::cycleCallSkill(int32_t count, int32_t interval, const engine::Point& point,
                                        bool skipFirst) {
    if (count < 1) return;
    // Stored for the timer ticks, which read the place from here. There is one such point per
    // script, so a later cycle also moves the calls of a timer still running.
    callPoint_ = point;
    if (!skipFirst) {
        // The immediate call uses up one of the count: count 3 gives one call now and two from the
        // timer. With skipFirst all three come from the timer, the first after one interval.
        --count;
        onCallSkill(point);
        if (count == 0) return;
    }
    nak2000::NAK_Timer* timer = createSkillTimer(interval, count);
    timer->setOnTimerHandle(
        this, static_cast<nak2000::SEL_TimerHandler>(&WarriorSkillScript::onCycleCallSkillTimer));
    timer->setOnTimerCompleteHandle(this, static_cast<nak2000::SEL_TimerHandler>(
                                              &WarriorSkillScript::onCycleCallSkillTimerComplete));
    timer->start();
}

// The point is taken once, when the cycle starts; later calls stay there even if the target moves
// or dies.
void WarriorSkillScript::callSkillOnTarget(int32_t count, int32_t interval, bool skipFirst) {
    if (AttackTarget* target = getAttackTarget())
        cycleCallSkill(count, interval, target->getHurtPoint(), skipFirst);
}

void WarriorSkillScript::callSkillOnAttacker(int32_t count, int32_t interval, bool skipFirst) {
    if (Attacker* attacker = getAttacker())
        cycleCallSkill(count, interval, attacker->getHurtPoint(), skipFirst);
}

void WarriorSkillScript::onCycleCallSkillTimer(uint64_t) {
    onCallSkill(callPoint_);
}

void WarriorSkillScript::onCycleCallSkillTimerComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
}

// Runs directly from doEffect and again on each repeat. The units are sought anew every time, so a
// repeat reaches whoever fits the target part at that moment, and repeats do nothing once the
// attacker is gone.
void WarriorSkillScript::releaseSkill(const SkillTarget* target, const SkillEffect* effect) {
    if (!target || !effect || !getAttacker()) return;
    onPlaySkillEffectAnim(releasePoint_);
    const std::vector<uint64_t> ids = getSkillTargetObjectIDList(*target);
    playSkillEffectSound();
    // For a release, param is the id of the skill to run, not flat damage as in the damage effect.
    const Table_skillData* row = Table_Manager::sharedDirector()->getTable_skillData(effect->param);
    // A released skill applies at once and may release again: a skill that (through others)
    // releases itself would never end.
    static int depth = 0;
    // The counter is static because nested releases run in other script objects, so a member would
    // not see them. Depths 0 to 15 pass and the seventeenth nested release is refused, after its
    // animation and sound have been played.
    if (depth >= kMaxReleaseDepth) {
        engine::log(
            "[WarriorSkillScript.releaseSkill] skill %d: releases of skill %d nested "
            "more than %d deep, refused",
            getSkillID(), effect->param, kMaxReleaseDepth);
        return;
    }
    // Raised and lowered around the whole loop; a return placed between the two would use up part
    // of the allowed depth for good.
    ++depth;
    for (uint64_t id : ids) {
        SkillManager::sharedDirector()->excuteReleaseSkill(row, getCasterAssetsID(),
                                                           getAttackerID(), id);
    }
    --depth;
}

// The timer id selects the target and effect stored by doEffect; a tick with no stored pair is
// ignored.
void WarriorSkillScript::onCallSkillTimer(uint64_t timerID) {
    if (!nak2000::NAK_Timer::checkTimer(timerID)) return;
    auto found = releaseMap_.find(timerID);
    if (found == releaseMap_.end() || !found->second) return;
    releaseSkill(found->second->getSkillTarget(), found->second->getSkillEffect());
}

void WarriorSkillScript::onCallSkillTimerComplete(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
}

// Picks the farthest hero by position, then chooses the cell by column and row. Ids that belong to
// no hero are passed over, and each missing piece (no cell under either hero, no hero found, no
// free cell) falls back to the hero's own position.
engine::Point WarriorSkillScript::getFlashPosition(Warrior* hero,
                                                   const std::vector<uint64_t>& ids) const {
    const engine::Point from = hero->getPositionPoint();
    Grid* heroCell = hero->getCurrentGrid();
    if (!heroCell || ids.empty()) return from;
    Warrior* farthest = nullptr;
    // Below every real distance, so a hero at distance 0 can still be picked; on a tie the earlier
    // id stays.
    float farthestDistance = -1;
    for (uint64_t id : ids) {
        Warrior* other = Warrior::getWarriorByAttackTargetID(id);
        if (!other) continue;
        const float distance = getTowPointDistance(from, other->getPositionPoint());
        if (distance > farthestDistance) {
            farthestDistance = distance;
            farthest = other;
        }
    }
    Grid* farCell = farthest ? farthest->getCurrentGrid() : nullptr;
    if (!farCell) return from;
    const int64_t hc = heroCell->getColIndex();
    const int64_t hr = heroCell->getRowIndex();
    const int64_t fc = farCell->getColIndex();
    const int64_t fr = farCell->getRowIndex();
    // Squared distance in cells, enough for comparing and free of rounding. With the hero at
    // column 2, row 3 and the farthest at column 5, row 3 it is 9.
    const int64_t reach = (fr - hr) * (fr - hr) + (fc - hc) * (fc - hc);
    GridManager* grids = GridManager::sharedDirector();
    const Grid* best = nullptr;
    int64_t bestScore = 0;
    for (Grid* cell : grids->getGridList()) {
        // A cell counts as taken when the manager finds a still registered unit on it, or when the
        // id stored in the cell itself belongs to a hero. An id left over from a removed unit does
        // not block the cell.
        const uint64_t standing = WarriorManager::sharedDirector()->findWarriorIDByGrid(cell);
        if (standing && AttackTarget::checkAttackTarget(standing)) continue;
        if (Warrior::getWarriorByAttackTargetID(cell->getWarriorID())) continue;
        const int64_t c = cell->getColIndex();
        const int64_t r = cell->getRowIndex();
        // Cells closer to the hero than the farthest one are out, equal ones stay. In the example
        // column 4, row 3 has 4 and is dropped, while column 6, row 3 has 16 and passes with a
        // score of 1.
        if ((r - hr) * (r - hr) + (c - hc) * (c - hc) < reach) continue;
        const int64_t score = (fr - r) * (fr - r) + (fc - c) * (fc - c);
        // The first fitting cell is accepted whatever its score; among equal scores the one
        // earlier in the grid list wins.
        if (!best || score < bestScore) {
            best = cell;
            bestScore = score;
        }
    }
    if (!best) return from;
    return grids->getGridPosition(best->getColIndex(), best->getRowIndex());
}

void WarriorSkillScript::playSkillEffectSound() const {
    if (!engine::UserDefault::getInstance()->getBool("sound_off_on", true)) return;
    BGMManager::getInstance()->playSkillSoundBySkillID(getSkillID());
}
