// The missiles of the heroes' skills: a node that shows one animation and flies on its own
// bullet timer, one step per tick, turned along its path. A TrackingBullet follows a unit and
// calls its owner when it arrives (the owner applies the hit); a LineBullet flies straight on
// through an aim point until it has covered its range and hits nothing itself. Positions and
// steps are counted in whole scene points. Game thread only.
//
// A bullet that ends (arrival, lost target, end of range) leaves its parent at once and is
// freed at the end of the frame, so ending inside its own timer step is safe.
#pragma once

#include <cstdint>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace nak2000 {
class NAK_AnimationAssets;
}

class Bullet : public engine::Node {
public:
    static constexpr int kDefaultSpeed = 9;

    ~Bullet() override;
    const char* getClassName() const override { return "Bullet"; }

    // One flight step at timer tick `tick`; nothing here.
    virtual void moving(int tick);

    // Adds and plays an animation of the assets with its "mc_gravityPoint" on the bullet's
    // position; nothing for null assets.
    void createAnimation(nak2000::NAK_AnimationAssets* assets);
    void locateBullet(float x, float y);
    // The picture turned to point along (x, y), the vector from the target to the start.
    void modifyBulletRotation(float x, float y);
    // A bullet timer of one tick, endless; nothing while the bullet's timer runs.
    void startMoving();
    void stopMoving();
    // Leaves the parent now; freed at the end of the frame.
    void dispose();

    uint64_t getTimerID() const { return timerID_; }
    int getSpeed() const { return speed_; }
    const engine::Point& getStartPoint() const { return startPoint_; }
    float getPositionXValue() const { return positionX_; }
    float getPositionYValue() const { return positionY_; }

protected:
    Bullet() = default;

    uint64_t timerID_ = 0;
    engine::Point startPoint_;
    engine::Point targetPoint_;
    float coveredX_ = 0;
    float coveredY_ = 0;
    int startTick_ = 0;
    int speed_ = kDefaultSpeed;
    float positionX_ = 0;
    float positionY_ = 0;
    bool disposed_ = false;

private:
    void onMove(uint64_t timerID);
};

class TrackingBullet : public Bullet {
public:
    // Autoreleased.
    static TrackingBullet* create();
    // Use create.
    TrackingBullet() = default;
    ~TrackingBullet() override;
    const char* getClassName() const override { return "TrackingBullet"; }

    // The owner is kept alive (retained) until the bullet ends, so that its handler can be
    // called on arrival.
    void setBulletToObjectHandler(engine::Ref* owner, engine::SelCallFunc handler);
    // Flies from `start` at the unit `targetID`; nothing when that unit is not registered.
    // The first step runs at once.
    void shootObject(const engine::Point& start, uint64_t targetID);
    void moving(int tick) override;

    uint64_t getTargetID() const { return targetID_; }

private:
    void arrive();

    uint64_t targetID_ = 0;
    engine::Ref* owner_ = nullptr;
    engine::SelCallFunc handler_ = nullptr;
};

class LineBullet : public Bullet {
public:
    static constexpr int kLineSpeed = 10;

    // Autoreleased.
    static LineBullet* create();
    // Use create.
    LineBullet() = default;
    const char* getClassName() const override { return "LineBullet"; }

    // Flies from `start` toward `aim` and on until `range` is covered; the first step runs at
    // once. Aimed at its own start it has no direction and ends at once.
    void shoot(const engine::Point& start, const engine::Point& aim, float range);
    void moving(int tick) override;
    // Each step, the stretch flown; nothing here.
    virtual void onBulletMove(const engine::Point& from, const engine::Point& to);

    float getRange() const { return range_; }
    float getFlown() const { return flown_; }

private:
    float range_ = 0;
    float flown_ = 0;
    engine::Point aimPoint_;
    engine::Point previousPoint_;
    engine::Point currentPoint_;
};
