/*
 * Runs one hero on the battlefield: striking, taking damage, dying, buffs, walking and the
 * pictures shown for it. A repeating battle timer drives the fight: each call passes a chain of
 * gates, looks for a target in range, chooses one of four skill slots and hands its row to
 * SkillManager, which reports back through onSkillBegin and onSkillEnd. Walking runs beside it
 * through a MoveDriver whose steps set position and facing, and the facing then picks the
 * timeline. Stun, dash and knock-up all work through the same two pause flags. Timer, driver and
 * targets are kept as ids and looked up again at each use.
 */
#include "battle/units/warrior.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/gameutil.h"
#include "app/randomutil.h"
#include "battle/map/grid.h"
#include "battle/skills/battlebuff.h"
#include "battle/skills/buffmanager.h"
#include "battle/skills/skillmanager.h"
#include "battle/units/battleproperty.h"
#include "battle/units/monstermanager.h"
#include "battle/units/scenemovehorizontalanimation.h"
#include "battle/units/scenemoveupanimation.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warriormanager.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/animatenode.h"
#include "config/table_manager.h"
#include "engine/actions/callfunc.h"
#include "engine/actions/easeaction.h"
#include "engine/actions/moveby.h"
#include "engine/actions/moveto.h"
#include "engine/actions/sequence.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/animation/nak_compositeanimation.h"
#include "nak2000/timers/nak_timer.h"

namespace {

// Brings a 64-bit result back into int by stopping at the ends of the range: 3,000,000,000 becomes
// 2,147,483,647 instead of wrapping to a negative number.
int clampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
}

// Casting NaN or an out-of-range double to int is undefined in C++, so those cases are settled
// before the cast. Other values lose their fraction towards zero: 7.9 gives 7 and -7.9 gives -7.
int truncateToInt(double value) {
    if (!(value == value)) return 0;  // NaN
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int>(value);
}

// An id of 0 stands for no skill and gives null without asking the table.
const Table_skillData* skillRow(int id) {
    return id ? Table_Manager::getInstance()->getTable_skillData(id) : nullptr;
}

}  // namespace

// The hero comes back autoreleased, so a caller who wants to keep it must retain it or add it to a
// parent.
Warrior* Warrior::createWarrior(int attackInterval, int attackRange, int attack, int defence,
                                int moveArea, int heroID, int battleType, CarmpType camp,
                                bool qualityCircle) {
    auto* warrior = new Warrior(attackInterval, attackRange, attack, defence, moveArea, heroID,
                                battleType, camp, qualityCircle);
    warrior->init();
    warrior->autorelease();
    return warrior;
}

// The interval and the attack are each stored twice: buffs rewrite the current value and compute
// it from the base one. heroRow_ is null when the table has no such hero, which is why its users
// test it first.
Warrior::Warrior(int attackInterval, int attackRange, int attack, int defence, int moveArea,
                 int heroID, int battleType, CarmpType camp, bool qualityCircle)
    : qualityCircle_(qualityCircle),
      topBaseAttack_(attack),
      battleType_(battleType),
      heroRow_(Table_Manager::getInstance()->getTable_heroInfo(heroID)),
      heroID_(heroID),
      attackInterval_(attackInterval),
      baseAttackInterval_(attackInterval),
      attackRange_(attackRange),
      attack_(attack),
      baseAttack_(attack),
      defence_(defence),
      moveArea_(moveArea) {
    setSceneObjectType(kObjectHero);
    setObjectType(kObjectHero);
    // Must come before initSkill, which looks up the skill rate bonus by camp.
    setCarmpType(camp);
    // A defence below 0 would wrap: such a hero starts with no health to lose.
    maxHP_ = currentHP_ = defence > 0 ? 30ull * static_cast<uint64_t>(defence) : 0;
    initSkill();
}

// The attack timer and the move driver were both given this hero to call back, so both are ended
// here.
Warrior::~Warrior() {
    stopAttack();
    releaseMoveDriver();
}

// Also null when the id belongs to a target that is not a hero.
Warrior* Warrior::getWarriorByAttackTargetID(uint64_t id) {
    return dynamic_cast<Warrior*>(AttackTarget::getAttackTargetByID(id));
}

bool Warrior::isRegistered() const {
    return AttackTarget::checkAttackTarget(getAttackTargetID());
}

void Warrior::initSkill() {
    if (!heroRow_) return;
    const int bonus =
        BattleProperty::getInstance()->getPropert(getCarmpType(), BattleProperty::kSkillRateAdd);
    const int rates[4] = {heroRow_->normalSkillRate, heroRow_->skill1Rate, heroRow_->skill2Rate,
                          heroRow_->skill3Rate};
    const int ids[4] = {heroRow_->normalSkillId, heroRow_->skill1Id, heroRow_->skill2Id,
                        heroRow_->skill3Id};
    for (size_t i = 0; i < 4; ++i) {
        // The camp's bonus goes only to rates above 0, so it cannot switch on a skill the hero
        // does not use: with a bonus of 10, a rate of 20 becomes 30 and a rate of 0 stays 0.
        skillRates_[i] = rates[i] > 0 ? clampToInt(int64_t{rates[i]} + bonus) : rates[i];
        skills_[i] = skillRow(ids[i]);
    }
    bigSkill_ = skills_[1];
    // The three counters start from the same table value, so a hero with a high charge reaches its
    // first skill after fewer attacks. Only chooseSkillByAccumulators reads them.
    accumulator1_ = accumulator2_ = accumulator3_ = heroRow_->pvpSkillCharge;
}

// --- Handlers ---

void Warrior::setOnWarriorMove(engine::Ref* owner, SEL_WarriorHandler handler) {
    // There is one owner for all four handlers. Each setter replaces it for the others too, so the
    // handlers must all be methods of the same object.
    handlerOwner_ = owner;
    onMove_ = handler;
}

void Warrior::setOnWarriorMoveEnd(engine::Ref* owner, SEL_WarriorHandler handler) {
    handlerOwner_ = owner;
    onMoveEnd_ = handler;
}

void Warrior::setOnWarriorDead(engine::Ref* owner, SEL_WarriorDeadHandler handler) {
    handlerOwner_ = owner;
    onDead_ = handler;
}

void Warrior::setOnWarriorFlashEnd(engine::Ref* owner, SEL_WarriorHandler handler) {
    handlerOwner_ = owner;
    onFlashEnd_ = handler;
}

void Warrior::callHandler(SEL_WarriorHandler handler) {
    if (handlerOwner_ && handler) (handlerOwner_->*handler)(getAttackTargetID());
}

// --- Fighting ---

void Warrior::startAttack() {
    // A call while the timer still runs changes nothing, so the wait since the last strike is not
    // lost by starting twice.
    if (!isRegistered() || nak2000::NAK_Timer::checkTimer(attackTimerID_)) return;
    nak2000::NAK_Timer* timer = nak2000::NAK_Timer::createBattleTimer(1, 0);
    timer->setOnTimerHandle(this, static_cast<nak2000::SEL_TimerHandler>(&Warrior::onAttackTimer));
    attackTimerID_ = timer->getTimerID();
    timer->start();
}

// With the id back at 0, a late call from the old timer fails the id test in onAttackTimer.
void Warrior::stopAttack() {
    nak2000::NAK_Timer::removeTimerByID(attackTimerID_);
    attackTimerID_ = 0;
}

// The gates differ in what they do to lastAttackTick_. Storing the current tick makes the hero
// wait a full interval once the gate opens; storing 0 lets it strike at once if the timer has
// already run for an interval.
void Warrior::onAttackTimer(uint64_t timerID) {
    if (isDead() || timerID != attackTimerID_ || !isRegistered()) return;
    nak2000::NAK_Timer* timer = nak2000::NAK_Timer::getTimerByID(timerID);
    if (!timer) return;
    const int tick = timer->getTick();
    if (fightPaused_) {
        // The wait begins anew for as long as the pause lasts: with an interval of 25 and a pause
        // whose last call is at tick 100, the next strike comes at tick 125 at the earliest.
        lastAttackTick_ = tick;
        return;
    }
    if (!canFight_ || changedSkin_) {
        lastAttackTick_ = 0;
        return;
    }
    if (inSkill_ || isMoving()) {
        lastAttackTick_ = tick;
        return;
    }
    // An interval of 0 or less (a hero table without one) means the hero does not attack.
    if (attackInterval_ <= 0 || tick - lastAttackTick_ < attackInterval_) return;
    const uint64_t targetID = getCanAttackTargetID();
    if (!AttackTarget::checkAttackTarget(targetID)) {
        // The search is repeated on the next timer call instead of after another interval. At tick
        // 300 with an interval of 25, 300 - 0 is already enough, so a target that walks into range
        // is struck without delay.
        lastAttackTick_ = 0;
        return;
    }
    // Set before the skill is chosen, so a slot without a row still uses up the interval.
    lastAttackTick_ = tick;
    int number = 0;
    const Table_skillData* row = nullptr;
    hitSkill(number, row);
    if (!row) return;
    SkillManager::sharedDirector()->excuteSkill(getAssetsID(), row, number, getAttackTargetID(),
                                                targetID, false);
    // The skill may have taken this hero off the field, so registration is tested again before the
    // banner is placed at its head.
    if (number == 1 && isRegistered()) showBigSkillSpeakImage(bigSkill_);
}

// Returns 0 when nobody is in range. In both kinds of battle the search with true as its last
// argument goes first, and the one with false is made only when that finds nobody.
uint64_t Warrior::getCanAttackTargetID() {
    const engine::Point feet = getPositionPoint();
    if (isPKBattle(battleType_)) {
        WarriorManager* heroes = WarriorManager::sharedDirector();
        const uint64_t id =
            heroes->getInRangeNearestHostileWarriorID(getCarmpType(), feet, attackRange_, true);
        return id ? id
                  : heroes->getInRangeNearestHostileWarriorID(getCarmpType(), feet, attackRange_,
                                                              false);
    }
    MonsterManager* monsters = MonsterManager::sharedDirector();
    const uint64_t id = monsters->getInRangeNearestMonsterID(feet, attackRange_, true);
    return id ? id : monsters->getInRangeNearestMonsterID(feet, attackRange_, false);
}

// Lays the rates end to end, slot 3 first, and returns the slot the roll falls into; the upper
// bounds are inclusive. With rates 30, 20 and 10 for slots 1, 2 and 3, a roll of 10 gives 3, 25
// gives 2 (25 - 10 = 15), 45 gives 1 (45 - 10 - 20 = 15) and 70 gives 0. rates[0] is not read: the
// normal skill gets what is left.
int Warrior::chooseSkillByRoll(int roll, const std::array<int, 4>& rates) {
    int64_t rest = roll;
    if (rest <= rates[3]) return 3;
    rest -= rates[3];
    if (rest >= 0 && rest <= rates[2]) return 2;
    rest -= rates[2];
    if (rest >= 0 && rest <= rates[1]) return 1;
    return 0;
}

// Uses no random number, so the same rates and starting charge give the same order of skills. With
// all three rates at 20 and counters at 0, each attack adds 20, 40 and 60 to counters 3, 2 and 1,
// and the slots come out as 0, 1, 2, 0, 3.
int Warrior::chooseSkillByAccumulators() {
    const int64_t rate1 = skillRates_[1], rate2 = skillRates_[2], rate3 = skillRates_[3];
    const int64_t third = int64_t{accumulator3_} + rate3;
    if (third >= 100) {
        // The surplus over 100 is dropped, and returning here leaves counters 2 and 1 as they were
        // for this attack.
        accumulator3_ = 0;
        return 3;
    }
    accumulator3_ = clampToInt(third);
    const int64_t second = int64_t{accumulator2_} + rate2 + rate3;
    if (second >= 100) {
        accumulator2_ = 0;
        return 2;
    }
    accumulator2_ = clampToInt(second);
    const int64_t first = int64_t{accumulator1_} + rate1 + rate2 + rate3;
    if (first >= 100) {
        accumulator1_ = 0;
        return 1;
    }
    accumulator1_ = clampToInt(first);
    return 0;
}

// The row may come back null when the slot has no skill in the table; the caller must test it.
void Warrior::hitSkill(int& skillNumber, const Table_skillData*& row) {
    if (!canSkill_) {
        skillNumber = 0;
        row = skills_[0];
        return;
    }
    skillNumber =
        isPVPBattle(battleType_)
            ? chooseSkillByAccumulators()
            : chooseSkillByRoll(RandomUtil::sharedDirector()->getRandomValue(), skillRates_);
    // Only a normal result is lifted to slot 1; a 2 or 3 that was chosen stays.
    if (alwaysSkill_ && skillNumber == 0) skillNumber = 1;
    row = skills_[static_cast<size_t>(skillNumber)];
}

void Warrior::excuteAuraskill() {
    if (!heroRow_) return;
    const Table_skillData* row = skillRow(heroRow_->auraSkillId);
    if (row) {
        SkillManager::sharedDirector()->excuteAuraSkill(row, getAssetsID(), getAttackTargetID(),
                                                        getAttackTargetID());
    }
}

// Tries the skill on the hero itself under the death slot first, and if that is refused, as slot 0
// on the current target. A true result makes onDead leave the hero on the field until onSkillEnd;
// false has it removed at once.
bool Warrior::excuteDieSkill() {
    if (!heroRow_) return false;
    const Table_skillData* row = skillRow(heroRow_->deathSkillId);
    if (!row) return false;
    const uint64_t self = getAttackTargetID();
    SkillManager* skills = SkillManager::sharedDirector();
    if (skills->excuteSkill(getAssetsID(), row, kDeathSkillSlot, self, self, true)) return true;
    return skills->excuteSkill(getAssetsID(), row, 0, self, getCanAttackTargetID(), true);
}

void Warrior::onSkillBegin() {
    setInSkill(true);
}

void Warrior::onSkillEnd(bool removalWanted) {
    inSkill_ = false;
    playStandAnimation();
    // Both are needed: the caller's wish and a death skill that onDead saw starting. A living hero
    // that ends an ordinary skill stays on the field.
    if (removalWanted && removeAfterDeathSkill_)
        WarriorManager::sharedDirector()->removeWarrior(getAttackTargetID());
}

// Fits the playing speed of the body to the interval, 25 being the rate at the base interval: a
// base of 40 brought down to 20 gives 40 * 25 / 20 = 50. An interval of 0 or less is stored but
// leaves the frame rate alone.
void Warrior::setAttackSpeed(int interval) {
    attackInterval_ = interval;
    if (interval > 0 && baseAttackInterval_ > 0)
        setObjectAnimFrameRate(clampToInt(int64_t{baseAttackInterval_} * 25 / interval));
}

// Turns the position of the "frame_attack" frame into ticks at the current attack speed: frame 10
// with a base interval of 40 and a current one of 20 gives 5. Returns 0 without a running timeline
// or a usable interval.
int Warrior::getAttackFrameTick() {
    nak2000::NAK_CompositeAnimation* body = getObjectAnimation();
    nak2000::NAK_Animation* timeline = body ? body->getCurrentAnimation() : nullptr;
    if (!timeline || baseAttackInterval_ <= 0 || attackInterval_ <= 0) return 0;
    return clampToInt(int64_t{timeline->getFrameIndexByName("frame_attack")} * attackInterval_ /
                      baseAttackInterval_);
}

// The same scaling for the whole timeline: 24 frames at half the base interval take 12 ticks.
int Warrior::getAnimTotalFrameTick() {
    nak2000::NAK_CompositeAnimation* body = getObjectAnimation();
    nak2000::NAK_Animation* timeline = body ? body->getCurrentAnimation() : nullptr;
    if (!timeline || baseAttackInterval_ <= 0 || attackInterval_ <= 0) return 0;
    return clampToInt(int64_t{timeline->getTotalFrame()} * attackInterval_ / baseAttackInterval_);
}

// --- Damage, healing and death ---

void Warrior::hurt(uint64_t targetID, int baseDamage, int percentOfAttack) {
    // The attacker's share of the sum; the target's own percentages are applied in its onHurt.
    // With attack 200, 150 percent, base damage 10 and a camp bonus of 20, the hit is 10 + 300 =
    // 310 and then 310 * 120 / 100 = 372.
    AttackTarget* target = AttackTarget::getAttackTargetByID(targetID);
    if (!target) return;
    ++attackTimes_;
    // Table and server numbers can be large: each step is taken in 64 bits and kept in range.
    const int64_t damage =
        clampToInt(int64_t{baseDamage} + int64_t{attack_} * percentOfAttack / 100);
    const int bonus =
        BattleProperty::getInstance()->getPropert(getCarmpType(), BattleProperty::kAttackAdd);
    // Since damage has already been cut to int range, its product with the bonus cannot overflow
    // 64 bits.
    target->onHurt(clampToInt(damage * (100 + int64_t{bonus}) / 100), getAttackTargetID(), false);
}

void Warrior::onHurt(int damage, uint64_t attackerID, bool counterHit) {
    if (isDead()) return;
    int64_t loss = damage;
    // A counter hit arrives as it was computed, without the damage-taken percentage. For other
    // hits, 200 with a percentage of 50 becomes 300.
    if (!counterHit) loss = clampToInt(loss * (100 + int64_t{damageTakenPercent_}) / 100);
    // Every hit costs at least 1 health, even when a percentage of -100 has brought it to 0.
    if (loss <= 0) loss = 1;
    const uint64_t lost = static_cast<uint64_t>(loss);
    currentHP_ = currentHP_ > lost ? currentHP_ - lost : 0;
    // A counter hit cannot kill: it leaves 1 health, so the death path below is not reached from
    // it.
    if (counterHit && currentHP_ == 0) currentHP_ = 1;
    if (getObjectAnimation()) getObjectAnimation()->startTintAction(0.25f, 255, 0, 0);
    // Shows the full loss, also when it is more than the health that was left.
    playHPNumAnim(static_cast<int>(loss), getHeadPoint(true), false);
    // A counter hit is not answered with another one, or two heroes with this buff would strike
    // back at each other without end. The answer goes out before the death test, so a killing blow
    // is returned too. With a percentage of 50, a loss of 200 sends back 200 * 1.5 = 300.
    if (!counterHit && counterDamagePercent_ > 0) {
        if (Attacker* attacker = Attacker::getAttackerByID(attackerID)) {
            attacker->onHurt(
                truncateToInt(static_cast<double>(loss) * ((counterDamagePercent_ + 100) * 0.01)),
                getAttackTargetID(), true);
        }
    }
    if (currentHP_ > 0) {
        updateSceneObjectHPUI(currentHP_, maxHP_);
        return;
    }
    onDead(attackerID);
}

void Warrior::onDead(uint64_t killerID) {
    // Set before the handler and the death skill run, so that a hit landing during either is
    // turned away at the top of onHurt.
    setDead(true);
    const uint64_t self = getAttackTargetID();
    if (handlerOwner_ && onDead_) (handlerOwner_->*onDead_)(self, killerID);
    // The scene may have taken the hero off the field in its handler.
    if (!isRegistered()) return;
    removeAfterDeathSkill_ = excuteDieSkill();
    if (removeAfterDeathSkill_) {
        updateSceneObjectHPUI(0, maxHP_);
        showDeadSkillEffect();
    } else {
        WarriorManager::sharedDirector()->removeWarrior(self);
    }
}

void Warrior::addHP(int amount) {
    // No healing at all in this battle type. Testing the amount here also keeps a negative one
    // from turning into a huge unsigned number below.
    if (isTDBattle(battleType_) || amount <= 0) return;
    currentHP_ = std::min(maxHP_, currentHP_ + static_cast<uint64_t>(amount));
    // The floating number is the amount offered, not the amount gained: 100 healed at 950 of 1000
    // health shows 100 and adds 50.
    playHPNumAnim(amount, getHeadPoint(true), true);
    updateSceneObjectHPUI(currentHP_, maxHP_);
}

void Warrior::onKill() {
    // Counted first, because the banner is chosen from the new total.
    addKillNum();
    showKillTileSpeakImage();
}

// --- Buffs ---

void Warrior::onBuffEffect(uint64_t casterID, int buffKey, int type) {
    // The value is asked for by hero and type; buffKey only passes through, for the
    // damage-over-time case.
    applyBuffValue(casterID, buffKey, type,
                   BuffManager::sharedDirector()->getBuffEffectValue(getAttackTargetID(), type));
}

// Percentages are taken from the base values, not the current ones, so applying the same buff
// again does not compound. For the switches (stun, repulsion, skin) a value above 0 means on and
// anything else off.
void Warrior::applyBuffValue(uint64_t casterID, int buffKey, int type, int value) {
    const uint64_t self = getAttackTargetID();
    switch (type) {
        case BattleBuff::kBuffStun:
            setPauseMove(value > 0);
            setPauseFight(value > 0);
            if (value > 0) ++stunCount_;
            break;
        case BattleBuff::kBuffSpeed: {
            setPKMoveSpeed(truncateToInt(baseWalkSpeed_ * (value + 100.0) * 0.01));
            // 1000 / base interval is the base rate of attacks; without a base interval the
            // hero does not attack, and a rate brought to 0 or below leaves the interval alone.
            if (baseAttackInterval_ <= 0) break;
            // With a base interval of 40 the base rate is 1000 / 40 = 25; a value of 100 doubles
            // it to 50 and the interval becomes 1000 / 50 = 20.
            const double rate = (1000 / baseAttackInterval_) * (value + 100.0) * 0.01;
            if (rate > 0) {
                // setPKMoveSpeed above has also set the body's frame rate; this call comes second,
                // so the rate for attacking is the one set last.
                setAttackSpeed(truncateToInt(1000.0 / rate));
            } else {
                engine::log("[Warrior.onBuffEffect]attack rate %g of hero %llu kept its interval",
                            rate, static_cast<unsigned long long>(self));
            }
            break;
        }
        case BattleBuff::kBuffDamageTaken:
            damageTakenPercent_ = value;
            break;
        case BattleBuff::kBuffAttack:
            attack_ = truncateToInt(baseAttack_ * (value + 100.0) * 0.01);
            break;
        case BattleBuff::kBuffDamageOverTime: {
            BattleBuff* record = BuffManager::sharedDirector()->getBuff(self, buffKey);
            Attacker* caster = Attacker::getAttackerByID(casterID);
            // The strength comes from this buff's own record, as a percentage of the caster's
            // attack with no base damage. If the record or the caster is gone, this round does
            // nothing. The hit may kill this hero, so nothing may touch it afterwards.
            if (record && caster) caster->hurt(self, 0, record->getValue());
            break;
        }
        case BattleBuff::kBuffCounterDamage:
            counterDamagePercent_ = value;
            break;
        case BattleBuff::kBuffRepulsion:
            setRepulsion(value > 0);
            break;
        case BattleBuff::kBuffSkin:
            // The flag also holds back attacks in onAttackTimer for as long as the other skin is
            // worn; switching off brings the hero's own assets back.
            changedSkin_ = value > 0;
            changeAnimSkin(changedSkin_ ? kChangedSkinAssets : getAssetsID());
            break;
        case BattleBuff::kBuffAttackSpeed: {
            if (baseAttackInterval_ <= 0) break;
            // Works in whole numbers, unlike the speed buff: with a base interval of 40 and a
            // value of 50 the rate is 150 * 25 / 100 = 37 and the interval 27, where the speed
            // buff gets 37.5 and 26. The walking speed is not touched.
            const int64_t rate = (int64_t{value} + 100) * (1000 / baseAttackInterval_) / 100;
            if (rate > 0) {
                setAttackSpeed(clampToInt(1000 / rate));
            } else {
                engine::log("[Warrior.onBuffEffect]attack rate %lld of hero %llu kept its interval",
                            static_cast<long long>(rate), static_cast<unsigned long long>(self));
            }
            break;
        }
        default:
            break;
    }
}

// --- Moving ---

void Warrior::startMove(const std::vector<ASPoint>& points, bool battleTimer) {
    if (!isRegistered() || points.size() < 2) return;
    MoveDriver* driver = MoveDriver::getMoveDriverByID(moveDriverID_);
    // A hero already walking keeps its driver and only gets a new path, so the walk timeline is
    // not rewound at a change of route.
    if (!driver) {
        // The reference from new belongs to this hero, though only the id is stored;
        // releaseMoveDriver gives it back.
        driver = new MoveDriver(this);
        driver->setOnMoveHandle(static_cast<SEL_MoveHandler>(&Warrior::onMove));
        driver->setOnMoveEndHandle(static_cast<SEL_MoveHandler>(&Warrior::onMoveEnd));
        moveDriverID_ = driver->getMoveDriverID();
        resetAniamtionFrame();
        playMoveAnimation();
    }
    // Carries over a pause set while there was no driver, so a hero stunned while standing does
    // not walk off.
    driver->setSystemPauseMove(walkPaused_);
    driver->startMove(points, walkSpeed_, getPositionX(), getPositionY(), battleTimer);
}

// Unlike a walk that reaches its end, this neither calls onMoveEnd_ nor changes the timeline; the
// caller sees to that.
void Warrior::stopMove() {
    releaseMoveDriver();
}

void Warrior::releaseMoveDriver() {
    MoveDriver* driver = MoveDriver::getMoveDriverByID(moveDriverID_);
    // Cleared before the release, so that anything called from there no longer finds the driver
    // through this hero.
    moveDriverID_ = 0;
    if (driver) driver->release();
}

// A paused walk does not count as moving.
bool Warrior::isMoving() const {
    MoveDriver* driver = MoveDriver::getMoveDriverByID(moveDriverID_);
    return driver && !driver->isSystemPauseMove();
}

void Warrior::setPauseMove(bool paused) {
    // Remembered here as well as in the driver, because the next startMove may have to create a
    // new one.
    walkPaused_ = paused;
    if (MoveDriver* driver = MoveDriver::getMoveDriverByID(moveDriverID_))
        driver->setSystemPauseMove(paused);
}

void Warrior::setPKMoveSpeed(int speed) {
    // However strong the slowing, the speed stays at 10 or more, so a walk still gets to its end.
    walkSpeed_ = std::max(10, speed);
    if (MoveDriver* driver = MoveDriver::getMoveDriverByID(moveDriverID_))
        driver->setMoveSpeed(walkSpeed_);
    // Keeps the steps in time with the ground covered: at a base speed of 100, a speed of 150
    // gives 150 * 25 / 100 = 37 frames.
    setObjectAnimFrameRate(clampToInt(int64_t{walkSpeed_} * 25 / baseWalkSpeed_));
}

void Warrior::onMove(uint64_t driverID) {
    MoveDriver* driver = MoveDriver::getMoveDriverByID(driverID);
    if (!driver || !isRegistered()) return;
    locateToPoint(driver->getMoveTargetPoint());
    // Must be set before playMoveAnimation, which picks the timeline from it.
    direction_ = driver->getMoveDirection();
    playMoveAnimation();
    callHandler(onMove_);
}

void Warrior::onMoveEnd(uint64_t driverID) {
    MoveDriver* driver = MoveDriver::getMoveDriverByID(driverID);
    if (!driver || !isRegistered()) return;
    playStandAnimation();
    const engine::Point point = driver->getMoveTargetPoint();
    // Settles the hero on the grid that contains the end point; without one it stays where the
    // last step put it.
    if (Grid* grid = GridManager::sharedDirector()->getGrid(point.x, point.y)) locateToGrid(grid);
    // The driver's step is on the stack: it reads nothing of itself after this handler.
    releaseMoveDriver();
    // Comes last, so that a handler which sends the hero on at once gets a new driver and not the
    // finished one.
    callHandler(onMoveEnd_);
}

void Warrior::flash(const engine::Point& destination, float seconds) {
    if (dashing_) return;
    Grid* grid = GridManager::sharedDirector()->getGrid(destination.x, destination.y);
    if (!grid) return;
    // Marks the destination with this hero's id before the dash starts. When the hero already
    // stands there, the mark is all that happens: no movement and no onFlashEnd_ call.
    grid->setWarriorID(getAttackTargetID());
    if (getCurrentGrid() == grid) return;
    dashing_ = true;
    // Keeps the move driver and the attack timer from acting while the action moves the hero.
    setPauseMove(true);
    setPauseFight(true);
    runAction(engine::Sequence::create(
        {engine::MoveTo::create(seconds, destination),
         engine::CallFunc::create(this, static_cast<engine::SelCallFunc>(&Warrior::onFlashEnd))}));
    modifyWarriorDirection(destination);
    playMoveAnimation();
    setVisitAfterimage(true);
}

void Warrior::onFlashEnd() {
    // Cleared before the handler at the end, which may therefore start another dash.
    dashing_ = false;
    setPauseMove(false);
    setPauseFight(false);
    playStandAnimation();
    setVisitAfterimage(false);
    if (Grid* grid = getCurrentGrid()) grid->setWarriorID(0);
    callHandler(onFlashEnd_);
}

void Warrior::fightFly() {
    if (knockedUp_) return;
    knockedUp_ = true;
    setPauseMove(true);
    setPauseFight(true);
    engine::Node* body = getObjectAnimation();
    // Normally only the body picture is thrown up and the hero's node stays in place; without a
    // body the node itself is moved.
    if (!body) body = this;
    engine::MoveBy* up = engine::MoveBy::create(0.5f, engine::Point(0, 100));
    auto* down = static_cast<engine::IntervalAction*>(up->reverse());
    // Up 100 and back down, half a second each, slowing on the way up and speeding up on the way
    // down like a thrown object. The fall is the reverse of the rise, so the body ends where it
    // began.
    body->runAction(engine::Sequence::create(
        {engine::EaseAction::create(up, engine::EaseAction::Curve::SineOut),
         engine::EaseAction::create(down, engine::EaseAction::Curve::SineIn),
         engine::CallFunc::create(this,
                                  static_cast<engine::SelCallFunc>(&Warrior::onFightFlyEnd))}));
}

void Warrior::onFightFlyEnd() {
    knockedUp_ = false;
    setPauseMove(false);
    setPauseFight(false);
}

// --- Facing and timelines ---

void Warrior::modifyWarriorDirection(const engine::Point& towards) {
    const engine::Point feet = getPositionPoint();
    const float dx = towards.x - feet.x;
    const float dy = towards.y - feet.y;
    // A straight direction needs a difference of exactly 0: dx 3 with dy -200 faces right-down,
    // not down. When both are 0 no branch fits and the old facing stays.
    if (dx < 0 && dy < 0)
        direction_ = kMoveLeftDown;
    else if (dx == 0 && dy < 0)
        direction_ = kMoveDown;
    else if (dx > 0 && dy < 0)
        direction_ = kMoveRightDown;
    else if (dx > 0 && dy == 0)
        direction_ = kMoveRight;
    else if (dx > 0 && dy > 0)
        direction_ = kMoveRightUp;
    else if (dx == 0 && dy > 0)
        direction_ = kMoveUp;
    else if (dx < 0 && dy > 0)
        direction_ = kMoveLeftUp;
    else if (dx < 0 && dy == 0)
        direction_ = kMoveLeft;
}

void Warrior::getTimelineByDirection(const std::string& kind, MoveDirection direction,
                                     std::string& name, int& flip) {
    // Facings 1 to 8: the body's side ("_t" faces up the screen) and whether it is mirrored,
    // then the walk's timeline and mirror.
    struct Row {
        const char* side;
        int flip;
        const char* walk;
        int walkFlip;
    };
    // Three walk timelines serve all eight facings through mirroring. For the first row, facing
    // left-up, "attack" gives "attack_t" mirrored while "move" gives "move_br" mirrored.
    static const Row rows[8] = {
        {"_t", 1, "move_br", 1}, {"_t", 0, "move_t", 0},  {"_t", 0, "move_br", 0},
        {"_b", 0, "move_br", 0}, {"_b", 0, "move_br", 0}, {"_b", 1, "move_b", 1},
        {"_b", 1, "move_br", 1}, {"_t", 1, "move_br", 1},
    };
    // A direction outside the eight is treated as facing down, which keeps the index within the
    // table.
    const int index =
        direction >= kMoveLeftUp && direction <= kMoveLeft ? direction - 1 : kMoveDown - 1;
    const Row& row = rows[index];
    if (kind == "move") {
        name = row.walk;
        flip = row.walkFlip;
    } else {
        name = kind + row.side;
        flip = row.flip;
    }
}

void Warrior::playTimeline(const std::string& kind, bool restart) {
    std::string name;
    int flip = 0;
    getTimelineByDirection(kind, direction_, name, flip);
    // Without such a timeline the current one goes on playing.
    if (!hasAniamtion(name)) return;
    // One-time timelines start from their first frame. The walk must not, since onMove asks for it
    // at every step and would hold it at the beginning.
    if (restart) {
        if (nak2000::NAK_Animation* timeline = getAnimation(name)) timeline->resetFrame();
    }
    playAnimation(name, flip);
}

void Warrior::playStandAnimation() {
    playTimeline("stand", true);
}
void Warrior::playAttackAnimation() {
    playTimeline("attack", true);
}
void Warrior::playSkillAnimation() {
    playTimeline("skill", true);
}
void Warrior::playSecondSkillAnimation() {
    playTimeline("skill2", true);
}
void Warrior::playMoveAnimation() {
    playTimeline("move", false);
}

void Warrior::playAnimation(const std::string& name, int flip) {
    // In the air the pose is kept, whatever timeline is asked for.
    if (knockedUp_) return;
    SceneObject::playAnimation(name, flip);
    // Runs at every change of timeline, which moves the quality effects to the feet again.
    addEffectForHero();
    updateSceneObjectHPUI(currentHP_, maxHP_);
}

void Warrior::playNormalAttackAnim(const engine::Point& towards) {
    modifyWarriorDirection(towards);
    playAttackAnimation();
}

void Warrior::playSkillAnim(const engine::Point& towards, int skillNumber) {
    modifyWarriorDirection(towards);
    // Only the "_t" side is looked up, as a sign that the hero has this skill's timelines. Slot 1
    // uses "skill", the other slots "skill2", and heroes without them use the attack timeline.
    if (skillNumber == 1 && hasAniamtion("skill_t"))
        playSkillAnimation();
    else if (skillNumber != 1 && hasAniamtion("skill2_t"))
        playSecondSkillAnimation();
    else
        playAttackAnimation();
}

// --- Points ---

engine::Point Warrior::getPositionPoint() {
    return getGravityPoint(true);
}
engine::Point Warrior::getHurtPoint() {
    return getCenterPoint(true);
}
engine::Point Warrior::getShootTargetPoint() {
    return getCenterPoint(true);
}

// --- Banners and effects ---

void Warrior::showSpeakImage(engine::Node* node) {
    if (!node) return;
    SceneMoveUpAnimation* banner = SceneMoveUpAnimation::create();
    banner->addChild(node);
    // Placed once and put on the scene's layer, not under the hero, so the banner does not go
    // along when the hero walks on.
    banner->setPosition(getHeadPoint(true));
    SceneSpriteManager::sharedDirector()->addAboveObject(banner);
    banner->play(30, 0.5f, 1.0f);
}

void Warrior::showKillTileSpeakImage() {
    const int kills = getKillNum();
    // Only every fifth kill from 5 to 30 has a banner: 15 kills show "txt_kill_3", while 16 or 35
    // show nothing.
    if (kills < 5 || kills > 30 || kills % 5 != 0) return;
    engine::Node* node = engine::Node::create();
    if (engine::Sprite* bar = engine::Sprite::create("sceneAssets/img_battle_killbar.rgba.jpg"))
        node->addChild(bar);
    const std::string text = "sceneAssets/txt_kill_" + std::to_string(kills / 5) + ".rgba.jpg";
    if (engine::Sprite* label = engine::Sprite::create(text)) node->addChild(label);
    showSpeakImage(node);
}

void Warrior::showSkillSpeakImage(int number) {
    engine::Node* node = engine::Node::create();
    if (engine::Sprite* bar = engine::Sprite::create("sceneAssets/img_battle_skillbar.rgba.jpg"))
        node->addChild(bar);
    const std::string text = "sceneAssets/txt_skill_" + std::to_string(number) + ".rgba.jpg";
    if (engine::Sprite* label = engine::Sprite::create(text)) node->addChild(label);
    showSpeakImage(node);
}

void Warrior::showBigSkillSpeakImage(const Table_skillData* row) {
    if (!row || row->bigSkillImage.empty() || !heroRow_) return;
    SceneMoveHorizontalAnimation* banner = SceneMoveHorizontalAnimation::create(
        "skilleffect/" + row->bigSkillImage + ".pvr.ccz",
        "skilleffect/hero_" + std::to_string(heroRow_->pictureId) + ".pvr.ccz");
    banner->setPosition(getHeadPoint(true));
    SceneSpriteManager::sharedDirector()->addAboveObject(banner);
    banner->play(0.25f, 1.55f);
    showSkillChargeEffect();
}

void Warrior::showSkillChargeEffect() {
    nak2000::NAK_AnimationAssets* assets =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
            "sceneObject", "comic_skillcharge_effect.xml", "comic_skillcharge_effect");
    SceneSpriteManager::sharedDirector()->playAnimationAboveObject(assets, 1, getCenterPoint(true),
                                                                   0);
}

// Only heroes of quality 5 or 6 carry these effects. The two nodes are created once and found
// again by tag, so later calls only move them; one that could not be created is tried again next
// time.
void Warrior::addEffectForHero() {
    if (!qualityCircle_ || !heroRow_) return;
    const int quality = heroRow_->quality;
    if (quality != 5 && quality != 6) return;
    nak2000::NAK_CompositeAnimation* body = getObjectAnimation();
    if (!body) return;
    struct Effect {
        int tag;
        int zOrder;
        const char* file;
    };
    // One effect goes just below the body and one just above it, so the hero appears to stand
    // inside them.
    const Effect effects[2] = {
        {kQualityUnderTag, body->getZOrder() - 1,
         quality == 5 ? "ccb/dituqizhi_a2.ccbi" : "ccb/rebirth_2a.ccbi"},
        {kQualityOverTag, body->getZOrder() + 1,
         quality == 5 ? "ccb/5xingyingxiong_1b.ccbi" : "ccb/rebirth_1b.ccbi"},
    };
    // Unlike getPositionPoint this asks with false, since the point places children of this hero
    // rather than something in the scene.
    const engine::Point feet = getGravityPoint(false);
    for (const Effect& effect : effects) {
        engine::Node* node = getChildByTag(effect.tag);
        if (!node) {
            node = AnimateActionManager::getInstance()->createAniNode(effect.file,
                                                                      AnimateNode::kTypeName);
            if (!node) continue;
            // The effect has to stay for later calls instead of going away once it has played.
            if (auto* animate = dynamic_cast<AnimateNode*>(node)) animate->setAutoRemove(false);
            addChild(node, effect.zOrder, effect.tag);
        }
        node->setPosition(feet);
    }
}

void Warrior::showQualityImage() {
    if (!heroRow_) return;
    // Created at the first call and only moved by later ones; if the picture cannot be loaded, the
    // next call tries again.
    if (!qualityImage_) {
        qualityImage_ = engine::Sprite::create("sceneAssets/img_battle_quality_" +
                                               std::to_string(heroRow_->quality) + ".rgba.jpg");
        if (!qualityImage_) return;
        // The low order draws it behind the body.
        addChild(qualityImage_, -10);
    }
    const engine::Point feet = getGravityPoint(false);
    qualityImage_->setPosition(engine::Point(feet.x, feet.y + 10));
}
