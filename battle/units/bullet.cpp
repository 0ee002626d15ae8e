/*
 * Flies missiles by working out, at each timer tick, how far along each axis the bullet should be
 * by now and moving it by the difference from what it has already covered. The shoot methods store
 * the start, start the timer and run step 0 themselves; after that onMove passes the timer's tick
 * count to the subclass's moving. Both kinds of flight end in dispose, which stops the timer and
 * defers the free. One bullet serves one flight, since the covered lengths start at 0 and are not
 * reset by a second shot.
 */
#include "battle/units/bullet.h"

#include <cmath>

#include "battle/units/attacktarget.h"
#include "engine/base/createautoreleased.h"
#include "engine/base/log.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/timers/nak_timer.h"

namespace {

// A whole number of points: the flight counts steps in whole points.
float whole(float value) {
    return std::trunc(value);
}

}  // namespace

// --- Bullet ----------------------------------------------------------------------------------

Bullet::~Bullet() {
    // The timer holds a handler on this object, so it has to go before the bullet does.
    stopMoving();
}

void Bullet::moving(int) {}

void Bullet::createAnimation(nak2000::NAK_AnimationAssets* assets) {
    if (!assets) return;
    nak2000::NAK_Animation* animation = nak2000::NAK_Animation::createWithAssets(assets);
    if (!animation) return;
    addChild(animation);
    animation->play();
    const engine::Point feet = animation->getPointByName("mc_gravityPoint");
    // A gravity point at (12, 5) puts the picture at (-12, -5), which brings that point onto the
    // node's own origin.
    animation->setPosition(engine::Point(-feet.x, -feet.y));
}

void Bullet::locateBullet(float x, float y) {
    setPosition(engine::Point(x, y));
}

// A flight straight left passes (100, 0): angle 0, rotation 180. A flight straight up passes (0,
// -100): angle -90, rotation 270. Rounding can lift an angle of 180 slightly above it, and the
// small negative result is then brought back into range by adding 360.
void Bullet::modifyBulletRotation(float x, float y) {
    const float product = std::atan2(y, x) * 180.0f;
    double degrees = 180.0 - product / 3.141592653;
    if (degrees < 0) degrees += 360.0;
    setRotation(static_cast<float>(degrees));
}

void Bullet::startMoving() {
    if (nak2000::NAK_Timer::checkTimer(timerID_)) return;
    nak2000::NAK_Timer* timer = nak2000::NAK_Timer::createBulletTimer(1, 0);
    timer->setOnTimerHandle(this, static_cast<nak2000::SEL_TimerHandler>(&Bullet::onMove));
    // Stored before the start, because onMove drops a tick whose id is not the stored one.
    timerID_ = timer->getTimerID();
    timer->start();
}

void Bullet::stopMoving() {
    nak2000::NAK_Timer::removeTimerByID(timerID_);
    timerID_ = 0;
}

void Bullet::onMove(uint64_t timerID) {
    nak2000::NAK_Timer* timer = nak2000::NAK_Timer::getTimerByID(timerID);
    if (!timer || timerID != timerID_) return;
    moving(timer->getTick());
}

void Bullet::dispose() {
    // The flag makes a repeated call harmless, and moving checks it too, so a bullet that has
    // ended takes no further step.
    if (disposed_) return;
    disposed_ = true;
    // Often called from inside the bullet's own step: the pool frees it after the frame.
    retain();
    stopMoving();
    removeFromParent();
    autorelease();
}

// --- TrackingBullet --------------------------------------------------------------------------

TrackingBullet* TrackingBullet::create() {
    return engine::createAutoreleased<TrackingBullet>(
        [](TrackingBullet* bullet) { return bullet->init(); });
}

TrackingBullet::~TrackingBullet() {
    // Gives back the owner of a bullet that ended without arriving, for example because its target
    // was lost.
    engine::assignRetained(owner_, static_cast<engine::Ref*>(nullptr));
}

void TrackingBullet::setBulletToObjectHandler(engine::Ref* owner, engine::SelCallFunc handler) {
    engine::assignRetained(owner_, owner);
    handler_ = handler;
}

void TrackingBullet::shootObject(const engine::Point& start, uint64_t targetID) {
    if (!AttackTarget::checkAttackTarget(targetID)) {
        engine::log("[TrackingBullet.shootObject] no unit %llu to fly at",
                    static_cast<unsigned long long>(targetID));
        return;
    }
    targetID_ = targetID;
    startTick_ = 0;
    startPoint_ = start;
    positionX_ = start.x;
    positionY_ = start.y;
    locateBullet(positionX_, positionY_);
    // The timer starts before step 0 because that step may already arrive and dispose the bullet,
    // which stops the timer. In the reverse order an ended bullet would be left with a running
    // timer.
    startMoving();
    moving(0);
}

void TrackingBullet::moving(int tick) {
    if (disposed_) return;
    // Looked up by id at each step, since the unit may have left the registry in between. The
    // bullet then ends without calling its owner, so no hit is applied.
    AttackTarget* target = AttackTarget::getAttackTargetByID(targetID_);
    if (!target) {
        dispose();
        return;
    }
    // The aim is read anew, but the path is always measured from the start point, not from the
    // bullet's present place; this is how the flight bends after a moving unit.
    targetPoint_ = target->getShootTargetPoint();
    const float dx = startPoint_.x - targetPoint_.x;
    const float dy = startPoint_.y - targetPoint_.y;
    const float width = std::fabs(dx);
    const float height = std::fabs(dy);
    const float distance = std::sqrt(width * width + height * height);
    if (distance == 0) {
        // Shot from inside the target: there is nothing to fly.
        locateBullet(positionX_, positionY_);
        arrive();
        return;
    }
    const float flight = static_cast<float>(static_cast<int64_t>(speed_) * (tick - startTick_));
    // Adding 1 before the cut keeps rounding from delaying the arrival. From (0, 0) to (30, 40)
    // the distance is 50; tick 1 at speed 9 gives 9 * 30 / 50 + 1 = 6.4, so 6, and 8.2, so 8. At
    // tick 6 the results 33 and 44 are capped to 30 and 40, and the bullet arrives.
    const float nx = whole(flight * width / distance + 1);
    const float ny = whole(flight * height / distance + 1);
    // Each axis advances to its new covered length, never past the whole of it.
    auto advance = [](float reached, float total, float& covered) {
        const float to = reached < total ? reached : total;
        // Negative when the unit has come nearer on this axis: with 20 covered and a total of 15
        // the bullet goes back 5.
        const float step = to - covered;
        covered = to;
        return step;
    };
    float stepX = advance(nx, width, coveredX_);
    float stepY = advance(ny, height, coveredY_);
    stepX = whole(stepX);
    stepY = whole(stepY);
    positionX_ = dx > 0 ? positionX_ - stepX : positionX_ + stepX;
    positionY_ = dy > 0 ? positionY_ - stepY : positionY_ + stepY;
    locateBullet(positionX_, positionY_);
    modifyBulletRotation(dx, dy);
    // The exact comparison of floats works because advance copies the total itself into the
    // covered length once it is reached.
    if (coveredX_ == width && coveredY_ == height) arrive();
}

void TrackingBullet::arrive() {
    // Holds the bullet through the handler, which may drop other references to it. The owner is
    // let go only after its handler has returned.
    retain();
    if (owner_ && handler_) (owner_->*handler_)();
    dispose();
    engine::assignRetained(owner_, static_cast<engine::Ref*>(nullptr));
    release();
}

// --- LineBullet ------------------------------------------------------------------------------

LineBullet* LineBullet::create() {
    return engine::createAutoreleased<LineBullet>(
        [](LineBullet* bullet) { return bullet->init(); });
}

void LineBullet::shoot(const engine::Point& start, const engine::Point& aim, float range) {
    startPoint_ = start;
    aimPoint_ = aim;
    speed_ = kLineSpeed;
    positionX_ = start.x;
    positionY_ = start.y;
    range_ = range;
    startTick_ = 0;
    locateBullet(positionX_, positionY_);
    previousPoint_ = start;
    if (start.x == aim.x && start.y == aim.y) {
        engine::log("[LineBullet.shoot] aimed at its own start (%g, %g): no flight",
                    static_cast<double>(start.x), static_cast<double>(start.y));
        dispose();
        return;
    }
    startMoving();
    moving(0);
}

// The aim point gives only the direction, so the lengths are not capped at it. From (0, 0) toward
// (30, 40), step 0 moves (1, 1), tick 1 reaches (7, 9) and tick 2 reaches (13, 17). The flown
// lengths 1.4, 10 and 10 add up to about 21.4, so a range of 20 ends the flight there.
void LineBullet::moving(int tick) {
    if (disposed_) return;
    const float dx = startPoint_.x - aimPoint_.x;
    const float dy = startPoint_.y - aimPoint_.y;
    const float width = std::fabs(dx);
    const float height = std::fabs(dy);
    const float distance = std::sqrt(width * width + height * height);
    if (distance == 0) {
        dispose();
        return;
    }
    const float flight = static_cast<float>(static_cast<int64_t>(speed_) * (tick - startTick_));
    const float nx = whole(flight * width / distance + 1);
    const float ny = whole(flight * height / distance + 1);
    float stepX = whole(nx - coveredX_);
    float stepY = whole(ny - coveredY_);
    coveredX_ = nx;
    coveredY_ = ny;
    // The steps are subtracted below, so a flight toward larger coordinates needs them negative.
    if (dx <= 0) stepX = -stepX;
    if (dy <= 0) stepY = -stepY;
    positionX_ -= stepX;
    positionY_ -= stepY;
    flown_ += std::sqrt(stepX * stepX + stepY * stepY);
    currentPoint_ = engine::Point(positionX_, positionY_);
    // An override may dispose the bullet here: the free is deferred, so the rest of the step still
    // works on a live object, and the dispose at the end does nothing more.
    onBulletMove(previousPoint_, currentPoint_);
    previousPoint_ = currentPoint_;
    locateBullet(positionX_, positionY_);
    modifyBulletRotation(dx, dy);
    if (flown_ >= range_) dispose();
}

void LineBullet::onBulletMove(const engine::Point&, const engine::Point&) {}
