/*
 * Drops a coin or item picture onto a random resting point beside the node. The constructor draws
 * that point, so it is fixed before initReward hangs the sprite above it and starts the fall. Kind
 * and value are kept even when no picture can be shown.
 */
#include "battle/flow/npcdeathreward.h"

#include <cstdlib>

#include "engine/actions/easeaction.h"
#include "engine/actions/moveto.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"

namespace {

// One coordinate of the resting offset: the distance first, then its side.
float randomOffset() {
    const long distance = lrand48() % 60;
    // Draws 0 to 50 give -1, so 51 sides in 100 are negative: distance 59 with draw 50 gives -59.
    const long side = lrand48() % 100 < 51 ? -1 : 1;
    return static_cast<float>(distance * side);
}

}  // namespace

NpcDeathReward::NpcDeathReward() {
    // Drawn into locals so that x takes its random numbers before y; the evaluation order of
    // constructor arguments is not fixed.
    const float x = randomOffset();
    const float y = randomOffset();
    offset_ = engine::Point(x, y);
}

NpcDeathReward* NpcDeathReward::createNpcDeathReward(int kind, uint32_t value) {
    auto* reward = new NpcDeathReward();
    reward->init();
    reward->initReward(kind, value);
    reward->autorelease();
    return reward;
}

void NpcDeathReward::initReward(int kind, uint32_t value) {
    kind_ = kind;
    value_ = value;
    const char* image = kind == kGold ? kGoldImage : kind == kItem ? kItemImage : nullptr;
    if (!image) {
        engine::log("[NpcDeathReward.createNpcDeathReward] unknown drop kind %d", kind);
        return;
    }
    sprite_ = engine::Sprite::create(image);
    if (!sprite_) {
        engine::log("[NpcDeathReward.createNpcDeathReward] no picture \"%s\"", image);
        return;
    }
    sprite_->setPosition(engine::Point(offset_.x, offset_.y + kFallHeight));
    addChild(sprite_);
    sprite_->runAction(engine::EaseAction::create(engine::MoveTo::create(kFallSeconds, offset_),
                                                  engine::EaseAction::Curve::SineIn));
}

engine::Point NpcDeathReward::getSortPoint() {
    return getPosition();
}

engine::Point NpcDeathReward::getRewardSpritePosition() const {
    const engine::Point& resting = sprite_ ? sprite_->getPosition() : offset_;
    return engine::Point(getPosition().x + resting.x, getPosition().y + resting.y);
}
