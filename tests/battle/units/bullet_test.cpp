// The heroes' missiles: flights against bullet_flight.py (the flight rules and the timer's
// first run computed on their own), arrival, loss of the target, the end of a straight
// flight and the picture's rotation.
#include "battle/units/bullet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "battle/battlefield.h"
#include "battle/units/attacktarget.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/python_table.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/timers/nak_timermanager.h"

namespace {

using battletest::BattleField;

// A unit that stands still where the test puts it.
class StillTarget : public AttackTarget {
public:
    explicit StillTarget(const engine::Point& point) : point_(point) {}
    void addHP(int) override {}
    // All three points are the same, so the expected flight does not depend on which of them a
    // bullet steers to.
    engine::Point getPositionPoint() override { return point_; }
    engine::Point getHurtPoint() override { return point_; }
    engine::Point getShootTargetPoint() override { return point_; }

private:
    engine::Point point_;
};

// The skill script's part: counts the arrivals.
class Shooter : public engine::Ref {
public:
    void onArrive() { ++arrivals; }
    int arrivals = 0;
};

// One row of the script's table. Update 0 is the position right after the shot, and each later
// update is one tick.
struct Step {
    int update;
    float x;
    float y;
    int state;  // 1 flying, 2 the update it arrives or ends
};

// Runs the script and turns its output into steps. Rows without exactly four words are skipped, so
// a script that fails can yield an empty list; callers must check the size before they use it.
std::vector<Step> flight(const std::string& arguments) {
    std::vector<Step> steps;
    for (const auto& words : naktest::pythonTableIn("battle", "bullet_flight.py", arguments)) {
        if (words.size() != 4) continue;
        steps.push_back(
            {std::stoi(words[0]), std::stof(words[1]), std::stof(words[2]), std::stoi(words[3])});
    }
    return steps;
}

// Each number is followed by a space, so results can be joined to each other or to a last
// argument: 90 and 0 give "90.000000 0.000000 ".
std::string numbers(std::initializer_list<float> values) {
    std::string text;
    for (float value : values) text += std::to_string(value) + " ";
    return text;
}

class BulletTest : public BattleField {
protected:
    // The bullet is put into the scene before it is shot because the tests recognise the end of a
    // flight by its missing parent. The handler is set here too, since a shot from inside the
    // target reports its arrival during the shooting call itself.
    TrackingBullet* trackingBullet(Shooter* shooter) {
        TrackingBullet* bullet = TrackingBullet::create();
        scene()->addChild(bullet);
        bullet->setBulletToObjectHandler(shooter,
                                         static_cast<engine::SelCallFunc>(&Shooter::onArrive));
        return bullet;
    }
};

struct Shot {
    engine::Point start;
    engine::Point target;
};

// Position, arrival count and parent are compared after every single update, so a flight that ends
// at the right place but on the wrong tick fails as well.
TEST_F(BulletTest, TrackingBulletFollowsTheFlightRulesAndArrivesOnce) {
    const Shot shots[] = {
        {{0, 0}, {90, 0}},       // the straight case: 1, then 19, 28, ... 90 on the tenth
        {{0, 0}, {30, 40}},      // a 3-4-5 slope
        {{100, 50}, {30, -23}},  // down and to the left, not whole ratios
        {{0, 0}, {-70, 0}},      // right to left
        {{10, 10}, {10, 200}},   // straight up
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(numbers({shot.start.x, shot.start.y, shot.target.x, shot.target.y}));
        const std::vector<Step> expected =
            flight("tracking " +
                   numbers({shot.start.x, shot.start.y, shot.target.x, shot.target.y}) + "60");
        // With an empty table the loop below would check nothing and back() would have no element
        // to return, so the test stops here.
        ASSERT_GE(expected.size(), 2u) << "bullet_flight.py did not run";
        StillTarget target(shot.target);
        auto* shooter = new Shooter();
        TrackingBullet* bullet = trackingBullet(shooter);
        bullet->retain();  // to look at it after it leaves the scene
        bullet->shootObject(shot.start, target.getAttackTargetID());
        for (const Step& step : expected) {
            SCOPED_TRACE("update " + std::to_string(step.update));
            // Row 0 describes the state that shootObject leaves behind, so no tick may run before
            // it is compared.
            if (step.update > 0) ticks(1);
            EXPECT_FLOAT_EQ(step.x, bullet->getPositionX());
            EXPECT_FLOAT_EQ(step.y, bullet->getPositionY());
            // Arrival and removal from the scene belong to the same update: the count stays 0
            // until the row with state 2 and is 1 there.
            EXPECT_EQ(step.state == 2 ? 1 : 0, shooter->arrivals);
            EXPECT_EQ(step.state == 2, bullet->getParent() == nullptr);
        }
        EXPECT_EQ(2, expected.back().state);
        EXPECT_FALSE(nak2000::NAK_Timer::checkTimer(bullet->getTimerID()));
        // Extra ticks after the end would show a second arrival if anything still drove the
        // bullet.
        ticks(5);
        EXPECT_EQ(1, shooter->arrivals);
        // The bullet's extra reference goes first and the pool is drained next; the shooter, which
        // the bullet reports to, is released last.
        bullet->release();
        engine::AutoreleasePool::shared().drain();
        shooter->release();
    }
}

TEST_F(BulletTest, TheStraightCaseArrivesOnTheTenthTick) {
    StillTarget target(engine::Point(90, 0));
    auto* shooter = new Shooter();
    TrackingBullet* bullet = trackingBullet(shooter);
    bullet->shootObject(engine::Point(0, 0), target.getAttackTargetID());
    EXPECT_FLOAT_EQ(1, bullet->getPositionX());  // the shot's own step
    // Nine ticks must leave it flying and the next one must end it, which pins the arrival to one
    // tick without the script.
    ticks(9);
    EXPECT_EQ(0, shooter->arrivals);
    EXPECT_EQ(scene(), bullet->getParent());
    ticks(1);
    EXPECT_EQ(1, shooter->arrivals);
    shooter->release();
}

TEST_F(BulletTest, TrackingBulletVanishesWithoutAHitWhenItsTargetGoes) {
    // The target lives on the heap so that the test can destroy it in the middle of the flight.
    auto* target = new StillTarget(engine::Point(300, 0));
    auto* shooter = new Shooter();
    TrackingBullet* bullet = trackingBullet(shooter);
    bullet->retain();
    bullet->shootObject(engine::Point(0, 0), target->getAttackTargetID());
    ticks(3);
    EXPECT_EQ(scene(), bullet->getParent());
    // The bullet was given an id and not a pointer, so on its next update it has to notice that
    // the id no longer leads to a target, and leave without calling the handler.
    delete target;
    ticks(1);
    EXPECT_EQ(nullptr, bullet->getParent());
    EXPECT_FALSE(nak2000::NAK_Timer::checkTimer(bullet->getTimerID()));
    // A long wait, so that an arrival that was only delayed would still be counted.
    ticks(40);
    EXPECT_EQ(0, shooter->arrivals);
    bullet->release();
    shooter->release();
}

TEST_F(BulletTest, TrackingBulletAtAnUnregisteredTargetDoesNotFly) {
    auto* shooter = new Shooter();
    TrackingBullet* bullet = trackingBullet(shooter);
    bullet->shootObject(engine::Point(5, 5), 987654321);
    // Timer id 0 means that no timer was started for this bullet.
    EXPECT_EQ(0u, bullet->getTimerID());
    // The position stays 0 and does not become the start's 5: a shot at an unknown id changes
    // nothing on the bullet.
    EXPECT_FLOAT_EQ(0, bullet->getPositionX());
    ticks(5);
    // Unlike a bullet that loses its target in flight, this one stays in the scene, so removing it
    // is left to whoever added it.
    EXPECT_EQ(scene(), bullet->getParent());
    EXPECT_EQ(0, shooter->arrivals);
    shooter->release();
}

TEST_F(BulletTest, TrackingBulletShotFromInsideItsTargetArrivesAtOnce) {
    StillTarget target(engine::Point(40, 40));
    auto* shooter = new Shooter();
    TrackingBullet* bullet = trackingBullet(shooter);
    bullet->retain();
    bullet->shootObject(engine::Point(40, 40), target.getAttackTargetID());
    // No tick has run yet, so the arrival happened inside shootObject.
    EXPECT_EQ(1, shooter->arrivals);
    EXPECT_EQ(nullptr, bullet->getParent());
    // Start and target coincide, so the distance is 0; dividing by it to get a direction would put
    // NaN into the position.
    EXPECT_FALSE(std::isnan(bullet->getPositionX()));
    ticks(3);
    EXPECT_EQ(1, shooter->arrivals);
    bullet->release();
    shooter->release();
}

TEST_F(BulletTest, TrackingBulletKeepsItsOwnerUntilItEnds) {
    StillTarget target(engine::Point(50, 0));
    auto* shooter = new Shooter();
    TrackingBullet* bullet = trackingBullet(shooter);
    bullet->shootObject(engine::Point(0, 0), target.getAttackTargetID());
    // One reference is the test's own from new, the other is held by the bullet, so the handler's
    // object stays alive during the flight even if its creator lets go.
    EXPECT_EQ(2u, shooter->getReferenceCount());
    ticks(10);
    EXPECT_EQ(1, shooter->arrivals);
    // The end of the flight gives the bullet's reference back; otherwise the shooter would outlive
    // its last user.
    EXPECT_EQ(1u, shooter->getReferenceCount());
    shooter->release();
}

TEST_F(BulletTest, BulletsStandStillWhileBulletTimersArePaused) {
    StillTarget target(engine::Point(200, 0));
    auto* shooter = new Shooter();
    TrackingBullet* bullet = trackingBullet(shooter);
    bullet->shootObject(engine::Point(0, 0), target.getAttackTargetID());
    // A few ticks first, so that the pause catches the bullet between start and target.
    ticks(3);
    const float x = bullet->getPositionX();
    nak2000::NAK_TimerManager::setPause(nak2000::NAK_Timer::kBulletTimer, true);
    ticks(10);
    EXPECT_FLOAT_EQ(x, bullet->getPositionX());
    nak2000::NAK_TimerManager::setPause(nak2000::NAK_Timer::kBulletTimer, false);
    // One tick is enough to see it move on, from the place where it was held.
    ticks(1);
    EXPECT_GT(bullet->getPositionX(), x);
    shooter->release();
}

// The aim only sets the direction and the range sets the length of the path: aimed at 50 with
// range 100, the bullet flies on past its aim.
struct LineShot {
    engine::Point start;
    engine::Point aim;
    float range;
};

TEST_F(BulletTest, LineBulletFliesOnPastItsAimUntilItsRangeIsCovered) {
    const LineShot shots[] = {
        {{0, 0}, {50, 0}, 100},       // 1 point in x and y at the shot, then 10 a tick
        {{0, 0}, {-30, 40}, 120},     // up and to the left
        {{200, 100}, {10, 30}, 333},  // down and to the left, not whole ratios
        {{0, 0}, {0, -10}, 45},       // straight down
    };
    for (const LineShot& shot : shots) {
        const std::string arguments =
            numbers({shot.start.x, shot.start.y, shot.aim.x, shot.aim.y, shot.range});
        SCOPED_TRACE(arguments);
        const std::vector<Step> expected = flight("line " + arguments + "80");
        ASSERT_GE(expected.size(), 2u) << "bullet_flight.py did not run";
        LineBullet* bullet = LineBullet::create();
        scene()->addChild(bullet);
        bullet->retain();
        bullet->shoot(shot.start, shot.aim, shot.range);
        EXPECT_EQ(LineBullet::kLineSpeed, bullet->getSpeed());
        // A line bullet has neither target nor handler here, so its end shows only by its leaving
        // the scene.
        for (const Step& step : expected) {
            SCOPED_TRACE("update " + std::to_string(step.update));
            if (step.update > 0) ticks(1);
            EXPECT_FLOAT_EQ(step.x, bullet->getPositionX());
            EXPECT_FLOAT_EQ(step.y, bullet->getPositionY());
            EXPECT_EQ(step.state == 2, bullet->getParent() == nullptr);
        }
        EXPECT_EQ(2, expected.back().state);
        // The bullet moves in whole steps, so the distance flown at its end may exceed the range
        // but must not fall short of it.
        EXPECT_GE(bullet->getFlown(), shot.range);
        bullet->release();
    }
}

TEST_F(BulletTest, TheStraightLineCaseEndsOnTheTenthTick) {
    LineBullet* bullet = LineBullet::create();
    scene()->addChild(bullet);
    bullet->shoot(engine::Point(0, 0), engine::Point(50, 0), 100);
    EXPECT_FLOAT_EQ(1, bullet->getPositionX());
    // The aim lies straight to the right, yet y is 1 too: the shot's first step adds a point on
    // both axes whatever the direction.
    EXPECT_FLOAT_EQ(1, bullet->getPositionY());
    ticks(9);
    EXPECT_EQ(scene(), bullet->getParent());
    ticks(1);
    // The test holds no reference of its own here, so the end is read from the scene's child count
    // and not from the bullet.
    EXPECT_EQ(0, scene()->getChildrenCount());
}

TEST_F(BulletTest, LineBulletAimedAtItsOwnStartEndsAtOnce) {
    LineBullet* bullet = LineBullet::create();
    scene()->addChild(bullet);
    // Equal points give no direction to fly in, so the bullet must leave within shoot itself,
    // before it starts a timer.
    bullet->shoot(engine::Point(20, 20), engine::Point(20, 20), 100);
    EXPECT_EQ(0, scene()->getChildrenCount());
    EXPECT_EQ(0u, bullet->getTimerID());
}

TEST_F(BulletTest, RotationTurnsThePictureAlongItsPath) {
    // The two directions with a known answer: right to left 180, left to right a full turn.
    LineBullet* bullet = LineBullet::create();
    // The vector runs from the target back to the bullet: a positive x means the target lies to
    // the left, which is the 180 degree case.
    bullet->modifyBulletRotation(90, 0);
    EXPECT_NEAR(180.0f, bullet->getRotation(), 1e-4f);
    bullet->modifyBulletRotation(-90, 0);
    const float turn = bullet->getRotation();
    // A full turn may come out just above 0 or just below 360, so the distance to the nearer of
    // the two is compared.
    EXPECT_NEAR(0.0f, std::min(std::fabs(turn), std::fabs(360.0f - turn)), 1e-3f);
    // One vector in each quadrant, both verticals, where x is 0 and a plain y / x would divide by
    // zero, and one nearly vertical slope.
    const float vectors[][2] = {{3, 4}, {-3, 4}, {-3, -4}, {3, -4}, {0, 7}, {0, -7}, {1, 100}};
    std::string arguments = "rotation ";
    for (const auto& vector : vectors) arguments += numbers({vector[0], vector[1]});
    const auto lines = naktest::pythonTableIn("battle", "bullet_flight.py", arguments);
    // The loop reads the script's lines by index, so there must be exactly one for each vector.
    ASSERT_EQ(std::size(vectors), lines.size()) << "bullet_flight.py did not run";
    for (size_t i = 0; i < std::size(vectors); ++i) {
        bullet->modifyBulletRotation(vectors[i][0], vectors[i][1]);
        EXPECT_NEAR(std::stof(lines[i][0]), bullet->getRotation(), 1e-3f)
            << vectors[i][0] << ", " << vectors[i][1];
    }
}

TEST_F(BulletTest, AnimationIsPlacedWithItsFeetOnTheBullet) {
    TrackingBullet* bullet = TrackingBullet::create();
    // Without assets the call must do nothing: no child is added and the bullet can still be used.
    bullet->createAnimation(nullptr);
    EXPECT_EQ(0, bullet->getChildrenCount());
    nak2000::NAK_AnimationAssets* assets =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
            "warriors", "warrior_" + std::to_string(battletest::kHeroPlain) + ".xml", "bullet");
    ASSERT_NE(nullptr, assets);
    bullet->createAnimation(assets);
    ASSERT_EQ(1, bullet->getChildrenCount());
    auto* animation = dynamic_cast<nak2000::NAK_Animation*>(bullet->getChildAt(0));
    ASSERT_NE(nullptr, animation);
    // The named point is given in the animation's own coordinates, so placing the animation at its
    // negative brings the feet to the bullet's origin; feet at (30, 80) would need the position
    // (-30, -80).
    const engine::Point feet = animation->getPointByName("mc_gravityPoint");
    EXPECT_FLOAT_EQ(-feet.x, animation->getPositionX());
    EXPECT_FLOAT_EQ(-feet.y, animation->getPositionY());
}

}  // namespace
