/*
 * Wraps one animation in a sortable node and keeps the animation's feet marker as the reference
 * point. Creation makes the animation a child, placement shifts the node by the marker, and the
 * sort point adds the marker back, so both agree on where the object stands.
 */
#include "battle/units/sceneanimation.h"

#include "battle/units/sceneobject.h"
#include "engine/base/log.h"
#include "nak2000/animation/nak_animation.h"

SceneAnimation* SceneAnimation::createWithAnimationAssets(nak2000::NAK_AnimationAssets* assets) {
    nak2000::NAK_Animation* animation = nak2000::NAK_Animation::createWithAssets(assets);
    if (!animation) {
        engine::log("[SceneAnimation.createWithAnimationAssets] no animation of these assets");
        return nullptr;
    }
    auto* node = new SceneAnimation();
    node->init();
    node->autorelease();
    node->animation_ = animation;
    node->addChild(animation);
    return node;
}

engine::Point SceneAnimation::getSortPoint() {
    if (!animation_) return engine::Point();
    return animation_->getPointByName(SceneObject::kGravityPoint) + getPosition();
}

void SceneAnimation::play(int loop) {
    if (!animation_) return;
    animation_->setLoop(loop);
    animation_->play();
}

void SceneAnimation::setAlpha(float alpha) {
    if (animation_) animation_->setAlpha(alpha);
}

// Subtracts the marker's offset: with the marker at (10, 4) and `point` (100, 50) the node goes to
// (90, 46), and getSortPoint then answers (100, 50).
void SceneAnimation::locatePosition(const engine::Point& point) {
    const engine::Point feet =
        animation_ ? animation_->getPointByName(SceneObject::kGravityPoint) : engine::Point();
    setPosition(point - feet);
}
