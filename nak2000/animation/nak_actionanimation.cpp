/*
 * Drives a keyframe animation from a timer: play creates the timer, each firing goes through
 * onTimer to update, and update calls onPlayAnimation once enough ticks have passed. That step
 * applies the current frame in onAction, runs the bound handlers, then moves the index on or ends
 * the run. Nodes are kept by object name in sprites_, so an object present in successive frames
 * reuses its node and only its placement changes. The assets must be loaded by initAssets before a
 * step has any effect.
 */
#include "nak2000/animation/nak_actionanimation.h"

#include <set>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/colorlayer.h"
#include "engine/scene/director.h"
#include "nak2000/animation/nak_actionanimationassets.h"
#include "nak2000/animation/nak_actionframe.h"
#include "nak2000/animation/nak_actionobject.h"
#include "nak2000/animation/nak_animationrun.h"
#include "nak2000/base/nak_animationxml.h"
#include "nak2000/timers/nak_timer.h"

namespace nak2000 {

NAK_ActionAnimation* NAK_ActionAnimation::createWithAssetsUrl(const std::string& folder,
                                                              const std::string& file) {
    auto* animation = new NAK_ActionAnimation;
    if (!animation->init() || !animation->initAssets(folder, file)) {
        animation->release();
        return nullptr;
    }
    animation->autorelease();
    return animation;
}

NAK_ActionAnimation::~NAK_ActionAnimation() {
    // The timer's handler points at this node, so the timer goes first, before the sprites and
    // assets that a firing would use.
    stop();
    for (auto& entry : sprites_) entry.second->release();
    if (assets_) assets_->release();
}

bool NAK_ActionAnimation::init() {
    engine::Node::init();
    setFrameRate(25);
    return true;
}

bool NAK_ActionAnimation::initAssets(const std::string& folder, const std::string& file) {
    NAK_ActionAnimationAssets* assets = NAK_ActionAnimationAssets::create(folder, file);
    if (!assets) return false;
    engine::assignRetained(assets_, assets);
    totalFrame_ = assets_->getTotalFrames();
    setContentSize(engine::Size(static_cast<float>(assets_->getWidth()),
                                static_cast<float>(assets_->getHeight())));
    return true;
}

void NAK_ActionAnimation::play() {
    if (playing_) return;
    playing_ = true;
    // A timer that still exists keeps driving the node; creating another would leave two advancing
    // it.
    if (NAK_Timer::checkTimer(timerID_)) return;
    NAK_Timer* timer = NAK_Timer::createTimer(1, 0);
    timerID_ = timer->getTimerID();
    timer->setOnTimerHandle(this, static_cast<SEL_TimerHandler>(&NAK_ActionAnimation::onTimer));
    timer->start();
    // The count starts again with the new timer's ticks; a tick kept from an earlier timer
    // would hold the first advance back for as long as that one had run.
    lastAdvanceTick_ = 0;
    onTimer(timerID_);
}

void NAK_ActionAnimation::stop() {
    NAK_Timer::removeTimerByID(timerID_);
    timerID_ = 0;
    playing_ = false;
}

void NAK_ActionAnimation::setFrameRate(int frameRate) {
    if (frameRate <= 0) return;
    double interval = engine::Director::getInstance()->getAnimationInterval();
    // The negated test also catches a NaN interval, and the fallback keeps the division below from
    // dividing by zero.
    if (!(interval > 0)) interval = 1.0 / 60;
    frameRate_ = frameRate;
    frameInterval_ = static_cast<int>(10 / interval / frameRate);
}

void NAK_ActionAnimation::setPlayEndHandler(engine::Ref* target, engine::SelCallFuncO handler) {
    playEndHandler_ = Handler(target, handler);
}

void NAK_ActionAnimation::addEnterFrameHandle(const std::string& label, engine::Ref* target,
                                              engine::SelCallFuncO handler) {
    // The target is stored as a plain pointer and not retained, so it must outlive the binding or
    // the animation.
    if (!target || !handler) return;
    labelHandlers_[label] = Handler(target, handler);
}

void NAK_ActionAnimation::addEnterFrameHandle(int frame, engine::Ref* target,
                                              engine::SelCallFuncO handler) {
    if (!target || !handler) return;
    frameHandlers_[frame] = Handler(target, handler);
}

engine::Node* NAK_ActionAnimation::findSprite(const std::string& name) const {
    auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : found->second;
}

void NAK_ActionAnimation::onTimer(uint64_t timerID) {
    if (NAK_Timer* timer = NAK_Timer::getTimerByID(timerID)) update(timer->getTick());
}

void NAK_ActionAnimation::update(int tick) {
    // Zero marks a count that has not started. A firing whose tick is itself 0 leaves it
    // unstarted, and the next non-zero tick becomes the starting point.
    if (lastAdvanceTick_ == 0) {
        lastAdvanceTick_ = tick;
        return;
    }
    // The tick difference is scaled to tenths to match frameInterval_. With an interval of 24 and
    // a last advance at tick 1, tick 3 gives 20 and waits, while tick 4 gives 30 and advances.
    if (static_cast<int64_t>(tick - lastAdvanceTick_) * 10 > frameInterval_) {
        lastAdvanceTick_ = tick;
        onPlayAnimation();
    }
}

void NAK_ActionAnimation::onPlayAnimation() {
    if (!playing_ || !assets_) return;
    // A handler may take the node out of its parent, the last holder: it lives to the end of
    // the step.
    retain();
    // A number without a frame leaves the shown nodes as they are; the handlers still run, with an
    // empty label.
    NAK_ActionFrame* frame = assets_->getActionFrame(frameIndex_);
    if (frame) onAction(frame);
    onEnterFrame(frame ? frame->getFrameLabel() : std::string());
    // This runs after the handlers, so a handler that calls stop still sees the index move on
    // once, and a later play continues from there.
    if (frameIndex_ + 1 < totalFrame_) {
        ++frameIndex_;
    } else if (finishRun(loop_, completedRuns_, frameIndex_)) {
        // Stopped before the end handler runs, so that the handler can call play again: play does
        // nothing while playing_ is set, and a later stop would cancel the restart.
        stop();
        onPlayEnd();
    }
    // This may destroy the node, so no member may be touched after it.
    release();
}

void NAK_ActionAnimation::onAction(NAK_ActionFrame* frame) {
    if (!frame || !assets_) return;
    const float windowHeight = engine::Director::getInstance()->getWinSize().height;
    std::set<std::string> present;
    int order = 0;
    for (NAK_ActionObject* object : frame->getActionObjectList()) {
        // The number is taken even when the object turns out to have nothing to show, so the
        // others keep their depth from the list order.
        const int z = order++;
        const std::string& name = object->getName();
        present.insert(name);
        engine::Node* node = findSprite(name);
        if (!node) {
            if (object->hasColor()) {
                // The colour is packed with alpha in the top byte: 0x80FF0000 becomes red 255,
                // green 0, blue 0, alpha 128.
                const uint32_t argb = object->getColor();
                node = engine::ColorLayer::create(
                    engine::Color4B(static_cast<uint8_t>(argb >> 16),
                                    static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb),
                                    static_cast<uint8_t>(argb >> 24)),
                    static_cast<float>(object->getWidth()),
                    static_cast<float>(object->getHeight()));
            } else if (engine::SpriteFrame* spriteFrame = assets_->getSpriteFrame(name)) {
                node = engine::Sprite::createWithSpriteFrame(spriteFrame);
                if (node) node->setAnchorPoint(engine::Point(0, 0));
            }
            // Neither a colour nor a picture (reported once when the file was read).
            if (!node) continue;
            addChild(node);
            // This hold belongs to sprites_ and is separate from the parent's; forget or the
            // destructor gives it back.
            node->retain();
            sprites_[name] = node;
        }
        // The file measures y downwards from the top, the scene upwards from the bottom. With a
        // window 640 high, an object at y 100 and 50 high is placed at 490.
        node->setPosition(object->getX(), windowHeight - object->getY() - object->getHeight());
        node->setScaleX(object->getScaleX());
        node->setScaleY(object->getScaleY());
        node->setRotation(object->getRotation());
        node->setZOrder(z);
        if (auto* colored = dynamic_cast<engine::ColorNode*>(node)) {
            colored->setOpacity(opacityOfAlpha(object->getAlpha()));
        }
    }
    // The names are collected first because forget erases from sprites_, which would invalidate
    // the iterator of a loop over it.
    std::vector<std::string> gone;
    for (const auto& entry : sprites_) {
        if (!present.count(entry.first)) gone.push_back(entry.first);
    }
    for (const std::string& name : gone) forget(name);
}

void NAK_ActionAnimation::forget(const std::string& name) {
    auto found = sprites_.find(name);
    if (found == sprites_.end()) return;
    engine::Node* node = found->second;
    // Erased from the map before the node is released, so sprites_ never holds a pointer to a
    // freed node.
    sprites_.erase(found);
    node->removeFromParentAndCleanup(true);
    node->release();
}

void NAK_ActionAnimation::onEnterFrame(const std::string& label) {
    // Copies: a handler may bind or replace handlers.
    std::vector<Handler> calls;
    // The label's handler is called before the frame number's, and both run when both are bound.
    auto byLabel = labelHandlers_.find(label);
    if (byLabel != labelHandlers_.end()) calls.push_back(byLabel->second);
    auto byFrame = frameHandlers_.find(frameIndex_);
    if (byFrame != frameHandlers_.end()) calls.push_back(byFrame->second);
    for (const Handler& call : calls) {
        if (call.first && call.second) (call.first->*call.second)(this);
    }
}

void NAK_ActionAnimation::onPlayEnd() {
    if (playEndHandler_.first && playEndHandler_.second) {
        (playEndHandler_.first->*playEndHandler_.second)(this);
    }
    // Removal comes last because it may drop the parent's hold; the retain in onPlayAnimation
    // keeps the node valid until that step returns.
    if (playEndRemove_) removeFromParentAndCleanup(true);
}

}  // namespace nak2000
