/*
 * Makes animations from the map's assets by name and keeps one of them current. getAnimation
 * builds and stores each on first request, playAnimation makes the result current_, and many of
 * the other calls forward to current_, giving a zero value or null when there is none. Flip type,
 * frame rate and name are stored here too, so changeAnimSkin can go on with them after all
 * animations of the old map are dropped.
 */
#include "nak2000/animation/nak_compositeanimation.h"

#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetsmap.h"
#include "nak2000/animation/nak_animsprite.h"

namespace nak2000 {

NAK_CompositeAnimation* NAK_CompositeAnimation::create(NAK_AnimationAssetsMap* map) {
    auto* composite = new NAK_CompositeAnimation;
    composite->autorelease();
    composite->init();
    engine::assignRetained(composite->map_, map);
    return composite;
}

NAK_CompositeAnimation::~NAK_CompositeAnimation() {
    for (auto& entry : animations_) entry.second->release();
    if (map_) map_->release();
}

engine::Size NAK_CompositeAnimation::getContentSize() const {
    return current_ ? current_->getContentSize() : engine::Size();
}

NAK_Animation* NAK_CompositeAnimation::getAnimation(const std::string& name) {
    auto found = animations_.find(name);
    if (found != animations_.end()) return found->second;
    if (!map_) return nullptr;
    NAK_Animation* animation = NAK_Animation::createWithAssets(map_->getAssets(name));
    if (!animation) return nullptr;
    animation->retain();
    animations_[name] = animation;
    addChild(animation);
    // Hidden until playAnimation shows it, because getAnimPointByName makes animations just to ask
    // them for a point.
    animation->setVisible(false);
    return animation;
}

NAK_Animation* NAK_CompositeAnimation::playAnimation(const std::string& name, int flipType) {
    flipType_ = flipType;
    // Stored before the lookup, so a name this map lacks is still remembered and changeAnimSkin
    // tries it in the next map.
    currentName_ = name;
    NAK_Animation* animation = getAnimation(name);
    // Playing the current name again skips the stop. An unknown name gives null here, which stops
    // and hides the old animation and leaves current_ null.
    if (animation != current_) {
        if (current_) {
            current_->stop();
            current_->setVisible(false);
        }
        current_ = animation;
    }
    if (!animation) return nullptr;
    animation->modifyFlipType(flipType);
    animation->setVisible(true);
    // An animation made after setFrameRate gets the stored rate here, before play starts it.
    animation->setFrameRate(frameRate_);
    animation->play();
    return animation;
}

bool NAK_CompositeAnimation::hasAnimation(const std::string& name) const {
    return map_ && map_->getAssets(name);
}

NAK_AnimSprite* NAK_CompositeAnimation::getCurrentSprite() const {
    return current_ ? current_->getCurrentSprite() : nullptr;
}

void NAK_CompositeAnimation::stopAnimation() {
    if (current_) current_->stop();
}

void NAK_CompositeAnimation::resetFrame() {
    if (current_) current_->resetFrame();
}

void NAK_CompositeAnimation::setFlipType(int flipType) {
    flipType_ = flipType;
    if (current_) current_->modifyFlipType(flipType);
}

void NAK_CompositeAnimation::setFrameRate(int frameRate) {
    frameRate_ = frameRate;
    for (auto& entry : animations_) entry.second->setFrameRate(frameRate);
}

void NAK_CompositeAnimation::setAlpha(float alpha) {
    for (auto& entry : animations_) entry.second->setAlpha(alpha);
}

void NAK_CompositeAnimation::startTintAction(float duration, uint8_t red, uint8_t green,
                                             uint8_t blue) {
    if (current_) current_->startTintAction(duration, red, green, blue);
}

engine::Rect NAK_CompositeAnimation::getTextureRect() const {
    return current_ ? current_->getTextureRect() : engine::Rect();
}

engine::Point NAK_CompositeAnimation::getPointByName(const std::string& pointName) const {
    return current_ ? current_->getPointByName(pointName) : engine::Point();
}

engine::Point NAK_CompositeAnimation::getAnimPointByName(const std::string& animationName,
                                                         const std::string& pointName) {
    NAK_Animation* animation = getAnimation(animationName);
    return animation ? animation->getPointByName(pointName) : engine::Point();
}

void NAK_CompositeAnimation::changeAnimSkin(NAK_AnimationAssetsMap* map) {
    if (!map || map == map_ || !map_) return;
    engine::assignRetained(map_, map);
    std::map<std::string, NAK_Animation*> animations;
    // animations_ must be empty before playAnimation runs, or getAnimation would return an
    // animation made from the old map under the same name.
    animations.swap(animations_);
    for (auto& entry : animations) {
        removeChild(entry.second, true);
        entry.second->release();
    }
    // current_ points at an animation just given up, so it is cleared before playAnimation could
    // call stop on it.
    current_ = nullptr;
    // With the current name move and a new map holding attack and stand, attack is played.
    const std::string name =
        map_->getAssets(currentName_) ? currentName_ : map_->getFirstAssetsName();
    playAnimation(name, flipType_);
}

}  // namespace nak2000
