/*
 * Walks a monster along its road, takes its damage and carries out its buffs. startMove makes a
 * MoveDriver that reports through onMove and onMoveEnd; the monster keeps the driver's id and
 * looks it up at each use, because a walk can end inside a callback. onHurt lowers the HP and
 * passes a death to the dead handler or, for a boss with the camera in play, to the scene by
 * notification. onBuffEffect turns buff values into pause, speed, damage share or skin. The
 * constructor reads the rune dungeon query and the HP rate, so both must be set before a monster
 * is made.
 */
#include "battle/units/monster.h"

#include <algorithm>
#include <limits>

#include "battle/skills/battlebuff.h"
#include "battle/skills/buffmanager.h"
#include "battle/units/attacker.h"
#include "battle/units/battleproperty.h"
#include "battle/units/movedriver.h"
#include "engine/actions/callfunc.h"
#include "engine/actions/easeaction.h"
#include "engine/actions/moveby.h"
#include "engine/actions/sequence.h"
#include "engine/base/log.h"
#include "engine/scene/notificationcenter.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_compositeanimation.h"

namespace {

Monster::RuneDungeonQuery gRuneDungeonQuery = nullptr;

constexpr int kMinWalkSpeed = 10;
constexpr float kCamerZoomIn = 1.15f;
constexpr float kCamerZoomBack = 1.0f;
constexpr float kCamerDuration = 0.6f;
constexpr float kCamerBackDelay = 4.0f;
constexpr float kTintSeconds = 0.25f;
constexpr float kFlySeconds = 0.5f;
constexpr float kFlyHeight = 100.0f;

// Callers multiply in 64 bits and clamp the result here: 2000000000 damage at 150 percent is
// 3000000000 and becomes 2147483647 instead of wrapping to a negative number.
int clampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
}

}  // namespace

camerParameter* camerParameter::create(float zoom, float duration, uint64_t monsterID) {
    auto* parameter = new camerParameter(zoom, duration, monsterID);
    parameter->autorelease();
    return parameter;
}

Monster* Monster::createMonster(uint64_t health, int walkSpeed, int lifeDamage, bool boss) {
    auto* monster = new Monster(health, walkSpeed, lifeDamage, boss);
    monster->init();
    monster->autorelease();
    return monster;
}

Monster::Monster(uint64_t health, int walkSpeed, int lifeDamage, bool boss)
    : walkSpeed_(walkSpeed), baseWalkSpeed_(walkSpeed), boss_(boss), lifeDamage_(lifeDamage) {
    // A target starts out in the enemy hero camp; without this line other monsters would find this
    // one among their hostile targets.
    setCarmpType(kCarmpTypeMonster);
    setSceneObjectType(2);
    setObjectType(kObjectMonster);
    noCamer_ = gRuneDungeonQuery && gRuneDungeonQuery();
    initMonsterHP(health);
}

Monster::~Monster() {
    // The driver was made with a pointer to this monster, so it must be silenced before the
    // monster is gone.
    releaseMoveDriver();
}

void Monster::setRuneDungeonQuery(RuneDungeonQuery query) {
    gRuneDungeonQuery = query;
}

Monster* Monster::getMonsterByAttackTargetID(uint64_t id) {
    // The cast also gives null for an id that belongs to another kind of unit, such as a hero.
    return dynamic_cast<Monster*>(AttackTarget::getAttackTargetByID(id));
}

// Sets current and maximum HP alike. A rate of -30 turns 200 HP into 200 * 70 / 100 = 140, with
// fractions dropped.
void Monster::initMonsterHP(uint64_t health) {
    const int64_t percent = 100 + static_cast<int64_t>(BattleProperty::getInstance()->getPropert(
                                      kCarmpTypeMonster, BattleProperty::kMonsterHPRate));
    // A cut of more than 100 % leaves nothing rather than wrapping round to a huge number;
    // the product may pass 64 bits.
    const unsigned __int128 scaled = static_cast<unsigned __int128>(health) *
                                     static_cast<uint64_t>(std::max<int64_t>(0, percent)) / 100;
    maxHP_ = hp_ = scaled > std::numeric_limits<uint64_t>::max()
                       ? std::numeric_limits<uint64_t>::max()
                       : static_cast<uint64_t>(scaled);
}

// This and setOnMonsterDeadHandler write the same owner field, so both handlers must belong to one
// object: the owner given last is used for both.
void Monster::setOnMonsterMoveEndHandler(engine::Ref* owner, SEL_MonsterMoveEndHandler handler) {
    handlerOwner_ = owner;
    moveEndHandler_ = handler;
}

void Monster::setOnMonsterDeadHandler(engine::Ref* owner, SEL_MonsterDeadHandler handler) {
    handlerOwner_ = owner;
    deadHandler_ = handler;
}

// --- Walking ---------------------------------------------------------------------------------

void Monster::startMove(const std::vector<ASPoint>& points) {
    // A unit that has left the registry does not set off, and one already walking keeps its
    // present road.
    if (!checkAttackTarget(getAttackTargetID())) return;
    if (MoveDriver::checkMoveDriver(moveDriverID_)) return;
    auto* driver = new MoveDriver(this);
    // The id and the handlers are set before the walk starts, because its first step may call
    // onMove, which ignores a driver whose id is not stored.
    moveDriverID_ = driver->getMoveDriverID();
    driver->setOnMoveHandle(static_cast<SEL_MoveHandler>(&Monster::onMove));
    driver->setOnMoveEndHandle(static_cast<SEL_MoveHandler>(&Monster::onMoveEnd));
    const engine::Point& from = getPosition();
    driver->startMove(points, walkSpeed_, from.x, from.y, true);
    // The first step may already have ended the walk.
    if (MoveDriver* still = MoveDriver::getMoveDriverByID(moveDriverID_)) {
        still->setSystemPauseMove(systemPauseMove_);
        still->setPauseMove(pauseMove_);
    }
}

void Monster::releaseMoveDriver() {
    MoveDriver* driver = MoveDriver::getMoveDriverByID(moveDriverID_);
    // With the id cleared, a callback still under way in the old driver no longer matches in
    // onMove or onMoveEnd.
    moveDriverID_ = 0;
    if (!driver) return;
    // The walk may end from inside the driver's own step (the goal's handler removes the
    // monster): the driver goes silent now and is freed at the end of the frame.
    driver->setOnMoveHandle(nullptr);
    driver->setOnMoveToGridHandle(nullptr);
    driver->setOnMoveEndHandle(nullptr);
    driver->setPauseMove(true);
    driver->autorelease();
}

void Monster::stopMove() {
    releaseMoveDriver();
}

bool Monster::isMoving() const {
    return MoveDriver::checkMoveDriver(moveDriverID_);
}

// Without a walk under way the call is dropped and the flag stays as it was. Stuns use this flag
// and the knock-up uses the system one, so the end of a knock-up does not clear a stun.
void Monster::setPauseMove(bool paused) {
    MoveDriver* driver = MoveDriver::getMoveDriverByID(moveDriverID_);
    if (!driver) return;
    pauseMove_ = paused;
    driver->setPauseMove(paused);
}

void Monster::setSystemPauseMove(bool paused) {
    MoveDriver* driver = MoveDriver::getMoveDriverByID(moveDriverID_);
    if (!driver) return;
    systemPauseMove_ = paused;
    driver->setSystemPauseMove(paused);
}

void Monster::setMoveSpeed(int speed) {
    // A monster made without a walk speed stands still whatever buffs say.
    if (baseWalkSpeed_ <= 0) return;
    // The floor of 10 means that a slow alone does not halt the monster; a stun pauses it through
    // setPauseMove.
    walkSpeed_ = std::max(kMinWalkSpeed, speed);
    if (MoveDriver* driver = MoveDriver::getMoveDriverByID(moveDriverID_))
        driver->setMoveSpeed(walkSpeed_);
    // The animation keeps pace with the feet, 25 being the rate at the base speed: a base of 40
    // slowed to 20 gives 20 * 25 / 40 = 12.
    setObjectAnimFrameRate(clampToInt(static_cast<int64_t>(walkSpeed_) * 25 / baseWalkSpeed_));
}

// The result 0 can mean the end of the road or no walk at all; isMoving tells the two apart.
float Monster::getRoadDistanceFromEnd() const {
    MoveDriver* driver = MoveDriver::getMoveDriverByID(moveDriverID_);
    return driver ? driver->getRoadDistanceFromEnd() : 0.0f;
}

std::vector<Grid*> Monster::getMonsterNotMoveGridList() const {
    MoveDriver* driver = MoveDriver::getMoveDriverByID(moveDriverID_);
    return driver ? driver->getNotMoveRoadGridList() : std::vector<Grid*>();
}

void Monster::onMove(uint64_t driverID) {
    if (!checkAttackTarget(getAttackTargetID())) return;
    MoveDriver* driver = MoveDriver::getMoveDriverByID(driverID);
    if (!driver || driverID != moveDriverID_) return;
    updateSceneObjectHPUI(hp_, maxHP_);
    locateToPoint(driver->getMoveTargetPoint());
    switch (driver->getMoveDirection()) {
        case kMoveLeftUp:
        case kMoveLeftDown:
        // The left directions show the right-hand picture mirrored, and the diagonals share the
        // sideways one.
        case kMoveLeft:
            playAnimation("move_br", nak2000::NAK_Animation::kFlipMirrored);
            break;
        case kMoveUp:
            playAnimation("move_t", nak2000::NAK_Animation::kFlipNone);
            break;
        case kMoveRightUp:
        case kMoveRight:
        case kMoveRightDown:
            playAnimation("move_br", nak2000::NAK_Animation::kFlipNone);
            break;
        case kMoveDown:
            playAnimation("move_b", nak2000::NAK_Animation::kFlipNone);
            break;
    }
}

void Monster::onMoveEnd(uint64_t driverID) {
    if (!MoveDriver::checkMoveDriver(driverID) || driverID != moveDriverID_) return;
    if (!checkAttackTarget(getAttackTargetID())) return;
    // Comes last because the handler may take the monster out of the battle.
    if (handlerOwner_ && moveEndHandler_) (handlerOwner_->*moveEndHandler_)(getAttackTargetID());
}

// --- Damage ----------------------------------------------------------------------------------

void Monster::tintRed() {
    if (nak2000::NAK_CompositeAnimation* body = getObjectAnimation())
        body->startTintAction(kTintSeconds, 255, 0, 0);
}

void Monster::onHurt(int damage, uint64_t attackerID, bool) {
    // With a share of 20, 50 damage becomes 50 * 120 / 100 = 60. With -100 the product is 0, and
    // the next line raises it to 1, so a hit costs at least one point.
    int taken = clampToInt(static_cast<int64_t>(damage) *
                           (100 + static_cast<int64_t>(damageTakenPercent_)) / 100);
    if (taken <= 0) taken = 1;
    playHPNumAnim(taken, getHeadPoint(true), false);
    const uint64_t loss = static_cast<uint64_t>(taken);
    // The HP is unsigned, so it is compared before subtracting: 30 HP less 50 would otherwise wrap
    // to a huge number.
    hp_ = hp_ > loss ? hp_ - loss : 0;
    if (hp_ > 0) {
        tintRed();
        updateSceneObjectHPUI(hp_, maxHP_);
        return;
    }
    // Copied first, so that the check after the notification need not read it from a monster the
    // scene may have removed.
    const uint64_t id = getAttackTargetID();
    if (boss_ && camerOn_ && !noCamer_) {
        // The killing blow on a boss: the scene's camera completes the death.
        camerCount_ = 0;
        postNotificationForCamer(kCamerZoomIn, kCamerDuration, false);
        if (!checkAttackTarget(id)) return;  // the scene took the boss off at once
        // Brings the camera back after 4 seconds unless a further hit on the fallen boss does so
        // earlier.
        scheduleOnce(static_cast<engine::SelSchedule>(&Monster::onCamerTimer), kCamerBackDelay);
        stopMove();
        return;
    }
    tintRed();
    // Reached by hits on a boss whose zoom-in has already been sent. The first of them sends the
    // camera back and later ones only tint; the dead handler is not called here. A boss without
    // the camera falls through and dies like an ordinary monster.
    if (boss_ && !noCamer_) {
        if (!camerBack_) postNotificationForCamer(kCamerZoomBack, kCamerDuration, true);
        return;
    }
    if (handlerOwner_ && deadHandler_) (handlerOwner_->*deadHandler_)(id, attackerID);
}

// Healing has no effect on monsters; the override exists because AttackTarget leaves the method
// pure.
void Monster::addHP(int) {}

// Lets through at most two messages per death. At count 0 the arguments go out as given, which is
// the zoom to 1.15. At count 1 they are replaced by the way back to 1.0, and the pending timer is
// cancelled so that it cannot send it again. From count 2 on nothing is sent.
void Monster::postNotificationForCamer(float zoom, float duration, bool camerBack) {
    if (camerCount_ > 1) return;
    if (camerCount_ == 1) {
        unschedule(static_cast<engine::SelSchedule>(&Monster::onCamerTimer));
        zoom = kCamerZoomBack;
        duration = kCamerDuration;
        camerBack = true;
    }
    // The count and flags change before the post, since an observer may act on the monster at once
    // and must find them up to date.
    ++camerCount_;
    if (camerBack)
        camerBack_ = true;
    else
        camerOn_ = false;
    engine::NotificationCenter::getInstance()->postNotification(
        kCamerNotification, camerParameter::create(zoom, duration, getAttackTargetID()));
}

void Monster::onCamerTimer(float) {
    postNotificationForCamer(kCamerZoomBack, kCamerDuration, true);
}

// --- Buffs and knock-up ----------------------------------------------------------------------

void Monster::onBuffEffect(uint64_t casterID, int buffKey, int type) {
    const uint64_t id = getAttackTargetID();
    BuffManager* buffs = BuffManager::sharedDirector();
    // The present value is read from the store instead of being added to the last one, so the same
    // code serves a buff that starts, changes or ends; at 0 the effect is undone.
    const int value = buffs->getBuffEffectValue(id, type);
    switch (type) {
        case BattleBuff::kBuffStun:
            setPauseMove(value > 0);
            break;
        case BattleBuff::kBuffSpeed:
            // Worked out from the base speed, so repeated changes do not compound: a base of 40
            // with -30 gives 28, and a value of 0 brings back 40.
            setMoveSpeed(clampToInt(static_cast<int64_t>(baseWalkSpeed_) *
                                    (static_cast<int64_t>(value) + 100) / 100));
            break;
        case BattleBuff::kBuffDamageTaken:
            damageTakenPercent_ = value;
            break;
        case BattleBuff::kBuffDamageOverTime: {
            // Uses the value of this one buff, not the one for the type, and deals it through the
            // caster. If the record or the caster is gone, this tick does no damage.
            const BattleBuff* record = buffs->getBuff(id, buffKey);
            if (!record) break;
            if (Attacker* caster = Attacker::getAttackerByID(casterID))
                caster->hurt(id, 0, record->getValue());
            break;
        }
        case BattleBuff::kBuffRepulsion:
            setRepulsion(value > 0);
            break;
        case BattleBuff::kBuffSkin:
            if (value > 0) {
                changedSkin_ = true;
                changeAnimSkin(kChangedSkinAssets);
            } else {
                changedSkin_ = false;
                changeAnimSkin(getAssetsID());
            }
            break;
        default:
            break;
    }
}

void Monster::fightFly() {
    // A second knock-up in the air is ignored; otherwise the end of the first would let the walk
    // resume while the second still ran.
    if (knockedUp_) return;
    knockedUp_ = true;
    setSystemPauseMove(true);
    nak2000::NAK_CompositeAnimation* body = getObjectAnimation();
    if (!body) {
        // With no body there is no action to call the end, so it is called here; the walk would
        // otherwise stay paused.
        onFightFlyEnd();
        return;
    }
    auto* up = engine::EaseAction::create(
        engine::MoveBy::create(kFlySeconds, engine::Point(0, kFlyHeight)),
        engine::EaseAction::Curve::SineOut);
    engine::Action* down = up->reverse();
    // The body rises 100 and comes back by the reversed move, one second in all; the callback must
    // stay last so that the walk resumes only after landing.
    body->runAction(engine::Sequence::create(
        {up, down,
         engine::CallFunc::create(this,
                                  static_cast<engine::SelCallFunc>(&Monster::onFightFlyEnd))}));
}

void Monster::onFightFlyEnd() {
    setSystemPauseMove(false);
    knockedUp_ = false;
}

// --- The target part -------------------------------------------------------------------------

engine::Point Monster::getPositionPoint() {
    return getGravityPoint(true);
}

engine::Point Monster::getHurtPoint() {
    return getCenterPoint(true);
}

// Without this override missiles would fly at the default aim of (0, 0).
engine::Point Monster::getShootTargetPoint() {
    return getCenterPoint(true);
}
