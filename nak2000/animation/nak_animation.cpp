/*
 * Drives an animation one step at a time: the timer, play() and setFrame() all end in
 * onPlayAnimation(), which shows the frame, calls the handlers and then advances the index or
 * closes the run. The subclass picked from the assets' type supplies displayFrameImage(). Playing
 * and paused flags gate each step, while the timer ID ties the node to its timer. Position and
 * bound queries combine the assets' frame data with the child sprite's size, so they need init()
 * to have run.
 */
#include "nak2000/animation/nak_animation.h"

#include "engine/actions/sequence.h"
#include "engine/actions/tintto.h"
#include "engine/render/sprite.h"
#include "nak2000/animation/nak_animationassets.h"
#include "nak2000/animation/nak_animationrun.h"
#include "nak2000/animation/nak_animsprite.h"
#include "nak2000/animation/nak_boneanimation.h"
#include "nak2000/animation/nak_frameanimation.h"
#include "nak2000/base/nak_animationxml.h"
#include "nak2000/timers/nak_timer.h"

namespace nak2000 {

NAK_Animation* NAK_Animation::createWithAssets(NAK_AnimationAssets* assets) {
    if (!assets) return nullptr;
    NAK_Animation* animation = nullptr;
    switch (assets->getAnimType()) {
        case NAK_AnimationAssets::kFrameAnimation:
            animation = new NAK_FrameAnimation;
            break;
        case NAK_AnimationAssets::kBoneAnimation:
            animation = new NAK_BoneAnimation;
            break;
        default:
            return nullptr;
    }
    // init() runs after construction, so its virtual displayFrameImage(0) reaches the subclass
    // chosen above.
    animation->autorelease();
    animation->init(assets);
    return animation;
}

// The timer was given this node as its target, so it has to be removed before the node goes.
NAK_Animation::~NAK_Animation() {
    stop();
    if (assets_) assets_->release();
}

bool NAK_Animation::init(NAK_AnimationAssets* assets) {
    engine::Node::init();
    engine::assignRetained(assets_, assets);
    setRunning(true);
    // The sprite must exist before frame 0 is displayed. It becomes this node's child, and the
    // pointer kept here adds no reference of its own.
    currentSprite_ = NAK_AnimSprite::create();
    displayFrameImage(0);
    addChild(currentSprite_);
    currentSprite_->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // No timer exists yet, so this only stores the rate; play() hands it to the timer it creates.
    setFrameRate(25);
    return true;
}

void NAK_Animation::displayFrameImage(int) {}

engine::Size NAK_Animation::getContentSize() const {
    return currentSprite_ ? currentSprite_->getContentSize() : engine::Size();
}

int NAK_Animation::getTotalFrame() const {
    return assets_ ? assets_->getTotalFrame() : 0;
}

void NAK_Animation::play() {
    if (playing_) return;
    // Set before the first step at the end, since onPlayAnimation() ignores steps while this is
    // false.
    playing_ = true;
    if (NAK_Timer::checkTimer(timerID_)) return;
    NAK_Timer* timer = NAK_Timer::createTimer(1, 0);
    timerID_ = timer->getTimerID();
    timer->setOnTimerHandle(this, static_cast<SEL_TimerHandler>(&NAK_Animation::onTimer));
    timer->start();
    timer->setFrameRate(frameRate_);
    // Shows the current frame now instead of waiting for the first firing. This already advances
    // the index: play() from frame 0 of 10 leaves it at 1.
    onTimer(timerID_);
}

void NAK_Animation::stop() {
    playing_ = false;
    NAK_Timer::removeTimerByID(timerID_);
    // Clearing the ID lets a later play() create a new timer. The frame index is untouched, so
    // play resumes where it stopped.
    timerID_ = 0;
}

// While playing, setFrame(3) with 10 frames shows frame 3 at once and leaves the index at 4. While
// stopped or paused, it only stores 3.
void NAK_Animation::setFrame(int index) {
    if (index < 0 || index >= getTotalFrame()) return;
    frameIndex_ = index;
    onPlayAnimation();
}

void NAK_Animation::setFrameRate(int frameRate) {
    frameRate_ = frameRate;
    if (NAK_Timer* timer = NAK_Timer::getTimerByID(timerID_)) timer->setFrameRate(frameRate);
}

// The target given last replaces the one used by the other three handlers too, so all four
// handlers have to be methods of the same object.
void NAK_Animation::setEnterFrameHandler(engine::Ref* target, engine::SelCallFuncO handler) {
    handlerTarget_ = target;
    enterFrameHandler_ = handler;
}

void NAK_Animation::setEnterLastFrameHandler(engine::Ref* target, engine::SelCallFuncO handler) {
    handlerTarget_ = target;
    enterLastFrameHandler_ = handler;
}

void NAK_Animation::setPlayEndHandler(engine::Ref* target, engine::SelCallFuncO handler) {
    handlerTarget_ = target;
    playEndHandler_ = handler;
}

void NAK_Animation::setEnterFrameAsyncHandler(engine::Ref* target, engine::SelCallFuncO handler) {
    handlerTarget_ = target;
    enterFrameAsyncHandler_ = handler;
}

void NAK_Animation::callHandler(engine::SelCallFuncO handler, engine::Ref* argument) {
    if (handlerTarget_ && handler) (handlerTarget_->*handler)(argument);
}

void NAK_Animation::onTimer(uint64_t) {
    onPlayAnimation();
}

// Handlers called from here see the index of the frame just shown, because it advances only
// afterwards. With 3 frames, the steps show 0, 1 and 2, and the third takes the last-frame branch.
// With one frame or none, every step takes that branch.
void NAK_Animation::onPlayAnimation() {
    // Leaves before the retain, so that each retain is matched by the release at the end.
    if (!playing_ || paused_) return;
    // A handler may take the node out of its parent, the last holder: it lives to the end of
    // the step.
    retain();
    displayFrameImage(frameIndex_);
    onEnterFrame();
    if (frameIndex_ + 1 < getTotalFrame()) {
        ++frameIndex_;
    } else {
        onEnterLastFrame();
        if (finishRun(loop_, completedRuns_, frameIndex_)) {
            // Stops before reporting the end, so that a play-end handler may call play() again; it
            // would be ignored while playing_ is still set.
            stop();
            onPlayEnd();
        }
    }
    // May destroy the node, so no member may be touched after it.
    release();
}

void NAK_Animation::onEnterFrame() {
    callHandler(enterFrameHandler_, this);
    if (handlerTarget_ && enterFrameAsyncHandler_) {
        // Pending already: the scheduler only takes the interval again.
        schedule(static_cast<engine::SelSchedule>(&NAK_Animation::onEnterFrameAsync), 0.01f, 1,
                 1.0f);
    }
}

void NAK_Animation::onEnterLastFrame() {
    callHandler(enterLastFrameHandler_, this);
}

void NAK_Animation::onPlayEnd() {
    if (!playEndRemove_) {
        callHandler(playEndHandler_, this);
        return;
    }
    // Taken before the removal, so that the call afterwards reads nothing from a node that has
    // left its parent. The handler gets null instead of the node for the same reason.
    engine::Ref* target = handlerTarget_;
    engine::SelCallFuncO handler = playEndHandler_;
    removeFromParentAndCleanup(true);
    if (target && handler) (target->*handler)(nullptr);
}

void NAK_Animation::onEnterFrameAsync(float) {
    // Unscheduled first, so that one request gives one call and a frame shown by the handler can
    // schedule the next.
    unschedule(static_cast<engine::SelSchedule>(&NAK_Animation::onEnterFrameAsync));
    callHandler(enterFrameAsyncHandler_, this);
}

engine::Rect NAK_Animation::getTextureRect() const {
    return assets_ ? assets_->getSpriteRectAt(frameIndex_) : engine::Rect();
}

// The frame rectangle is measured from the sprite's lower left corner, and the node stands at the
// sprite's centre. At x 100, with a sprite 80 wide and a frame origin of 10, the left edge is 100
// - 40 + 10 = 70.
engine::Rect NAK_Animation::getBound() const {
    const engine::Rect frame = getTextureRect();
    const engine::Size size = getContentSize();
    return engine::Rect(getPositionX() - size.width / 2 + frame.origin.x,
                        getPositionY() - size.height / 2 + frame.origin.y, frame.size.width,
                        frame.size.height);
}

// The stored point counts from the top left corner with y down. In a 100 by 60 sprite, (70, 10)
// becomes (20, 20): 20 right of the centre and 20 above it.
engine::Point NAK_Animation::getPointByName(const std::string& name) const {
    if (!assets_) return engine::Point();
    const engine::Point point = assets_->getPointByName(name, flipType_);
    const engine::Size size = getContentSize();
    return engine::Point(point.x - size.width / 2, -(point.y - size.height / 2));
}

int NAK_Animation::getFrameIndexByName(const std::string& name) const {
    if (!assets_) return 0;
    const int number = assets_->getFrameIndexByName(name);
    // The assets number frames from 1, so 0 can only mean an unknown name. With 9 frames the
    // fallback is 4.
    return number != 0 ? number : assets_->getTotalFrame() / 2;
}

// A negative x scale mirrors the sprite about its centred anchor. The stored type also goes to the
// point lookup, so named points move with the picture.
void NAK_Animation::modifyFlipType(int type) {
    if (!currentSprite_) return;
    flipType_ = type;
    if (type == kFlipNone) currentSprite_->setScaleX(1);
    if (type == kFlipMirrored) currentSprite_->setScaleX(-1);
}

void NAK_Animation::setAlpha(float alpha) {
    if (!assets_) return;
    const uint8_t opacity = opacityOfAlpha(alpha);
    if (assets_->getAnimType() == NAK_AnimationAssets::kFrameAnimation) {
        if (currentSprite_) currentSprite_->setOpacity(opacity);
    } else if (assets_->getAnimType() == NAK_AnimationAssets::kBoneAnimation) {
        for (int index = 0; index < assets_->getTotalFrame(); ++index) {
            engine::Node* tree = assets_->getAnimNodeAt(index);
            // Only key frames own a tree, so gaps are normal here.
            if (!tree) continue;
            for (engine::Node* child : tree->getChildren()) {
                // Only sprites directly under the root change; group nodes and the images inside
                // them keep their opacity.
                if (auto* image = dynamic_cast<engine::Sprite*>(child)) image->setOpacity(opacity);
            }
        }
    }
}

// The two tints run one after the other, so a duration of 0.2 takes 0.4 seconds in all.
void NAK_Animation::startTintAction(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    if (!currentSprite_) return;
    currentSprite_->runAction(
        engine::Sequence::create({engine::TintTo::create(duration, red, green, blue),
                                  engine::TintTo::create(duration, 255, 255, 255)}));
}

}  // namespace nak2000
