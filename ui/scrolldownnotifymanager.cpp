/*
 * Plays queued notices one at a time: the scheduled play reaches nextPlayDownNotify, which sets
 * busy_ and lets showDownNotify build the text and start its action. The last step of that action
 * calls playEnd, which removes the text, clears busy_ and goes straight on to the next entry, or
 * hides the background when none is left. busy_ keeps the repeating step from starting a second
 * text over a running one.
 */
#include "ui/scrolldownnotifymanager.h"

#include "engine/actions/callfunc.h"
#include "engine/actions/delaytime.h"
#include "engine/actions/easeaction.h"
#include "engine/actions/moveby.h"
#include "engine/actions/sequence.h"
#include "engine/scene/director.h"
#include "nak2000/richtext/ccmediatext.h"
#include "ui/noticebarclip.h"
#include "ui/overlaylayouthooks.h"

ScrollDownNotifyManager* ScrollDownNotifyManager::sharedDirector() {
    static ScrollDownNotifyManager* instance = [] {
        auto* bar = new ScrollDownNotifyManager;
        bar->init();
        return bar;
    }();
    return instance;
}

void ScrollDownNotifyManager::init(engine::Node* root) {
    // A bar that already has a parent is left alone, so a repeated init does not schedule the step
    // again.
    if (!root || getParent()) return;
    root->addChild(this);
    schedule(static_cast<engine::SelSchedule>(&ScrollDownNotifyManager::play), kStepSeconds);
}

void ScrollDownNotifyManager::detach() {
    unscheduleAllSelectors();
    stop();
    queue_ = NotifyQueue();
    removeFromParentAndCleanup(true);
}

void ScrollDownNotifyManager::addDownNotifyToQueue(const NotifyCell& cell) {
    queue_.push(cell);
}

void ScrollDownNotifyManager::play(float) {
    if (busy_) return;
    nextPlayDownNotify();
}

void ScrollDownNotifyManager::nextPlayDownNotify() {
    if (queue_.empty()) {
        hideDownNotify();
        return;
    }
    if (busy_) return;
    busy_ = true;
    showDownNotify();
}

void ScrollDownNotifyManager::showDownNotify() {
    if (queue_.empty()) return;
    const NotifyCell cell = queue_.top();
    engine::Size win = engine::Director::getInstance()->getWinSize();

    // The background is found again by its tag and only hidden between runs; it is built anew
    // after stop has removed it.
    engine::Node* background = getChildByTag(kBackgroundTag);
    if (!background) {
        background = OverlayLayoutHooks::get().createAnnounceCell2();
        if (background) {
            background->setAnchorPoint(engine::Point(0, 0));
            background->setPosition(5, win.height - 35);
            addChild(background, 0, kBackgroundTag);
        }
    }
    if (background) background->setVisible(true);

    CCMediaText* text = CCMediaText::create(engine::Size(win.width - 5, 30), 0);
    if (text) {
        text->pareseScript(cell.text);
        text->setAnchorPoint(engine::Point(0, 0));
        // The text starts 23 points below the background's origin and rises 20. In a window 960
        // high it moves from 902 to 922, with the background at 925.
        text->setPosition(5, win.height - 58);
        addChild(text, 0, kTextTag);
        auto* rise = engine::EaseAction::create(engine::MoveBy::create(1.0f, engine::Point(0, 20)),
                                                engine::EaseAction::Curve::ExponentialOut);
        // One second of rise and three of rest give each entry about four seconds before playEnd
        // runs.
        text->runAction(engine::Sequence::create(
            {rise, engine::DelayTime::create(3.0f),
             engine::CallFunc::create(
                 this, static_cast<engine::SelCallFuncN>(&ScrollDownNotifyManager::playEnd))}));
    }
    queue_.pop();
}

void ScrollDownNotifyManager::playEnd(engine::Node* text) {
    // A text without a parent has already been taken off the bar, so it neither clears busy_ nor
    // starts another entry.
    if (!text || !text->getParent()) return;
    text->removeFromParentAndCleanup(true);
    // Must be cleared before the next call, which returns early when entries wait and busy_ is
    // still set.
    busy_ = false;
    nextPlayDownNotify();
}

void ScrollDownNotifyManager::hideDownNotify() {
    if (engine::Node* background = getChildByTag(kBackgroundTag)) background->setVisible(false);
}

void ScrollDownNotifyManager::removeNotifyCell() {
    busy_ = false;
    removeChildByTag(kTextTag, true);
}

void ScrollDownNotifyManager::stop() {
    removeAllChildrenWithCleanup(true);
    busy_ = false;
}

void ScrollDownNotifyManager::visit(engine::Renderer* renderer,
                                    const engine::AffineTransform& parentTransform) {
    // The empty size passed when there is no background is never used, since the helper then draws
    // unclipped.
    engine::Node* background = getChildByTag(kBackgroundTag);
    visitNoticeBarClipped(this, renderer, parentTransform, background,
                          background ? background->getContentSize() : engine::Size());
}
