/*
 * Scrolls queued lines one after another: play, when idle, calls onShowUp, which has showUpNotify
 * place the next text and schedule playUpNotify. That step moves the text and, once it has left
 * the band, removes it and calls onShowUp again, which clears busy_ and hides the background when
 * the queue is empty. busy_ stays set for the whole run, so a play in between changes nothing.
 */
#include "ui/scrollupnotifymanager.h"

#include "engine/text/labelttf.h"
#include "ui/noticebarclip.h"
#include "ui/overlaylayouthooks.h"

ScrollUpNotifyManager* ScrollUpNotifyManager::sharedDirector() {
    static ScrollUpNotifyManager* instance = [] {
        auto* bar = new ScrollUpNotifyManager;
        bar->init();
        return bar;
    }();
    return instance;
}

void ScrollUpNotifyManager::init(engine::Node* root) {
    if (!root || getParent()) return;
    root->addChild(this);
}

void ScrollUpNotifyManager::detach() {
    stop();
    queue_ = NotifyQueue();
    removeFromParentAndCleanup(true);
}

void ScrollUpNotifyManager::addUpNotifyToQueue(const NotifyCell& cell) {
    queue_.push(cell);
}

void ScrollUpNotifyManager::play() {
    if (busy_) return;
    onShowUp();
}

void ScrollUpNotifyManager::onShowUp() {
    if (queue_.empty()) {
        busy_ = false;
        hideUpNotify();
        return;
    }
    busy_ = true;
    showUpNotify();
}

void ScrollUpNotifyManager::showUpNotify() {
    if (queue_.empty()) return;
    engine::Node* background = getChildByTag(kBackgroundTag);
    if (!background) {
        background = OverlayLayoutHooks::get().createAnnounceCell1();
        if (background) {
            background->setAnchorPoint(engine::Point(0, 0));
            background->setPosition(kBandLeft, 800);
            addChild(background, 0, kBackgroundTag);
        }
    }
    if (background) background->setVisible(true);

    // Reset first, so that an earlier entry's width does not remain when no label is made.
    textWidth_ = 0;
    if (engine::LabelTTF* text = engine::LabelTTF::create(queue_.top().text, "Arial", 24)) {
        text->setAnchorPoint(engine::Point(0, 0));
        // The start, 511, is the right edge of the band: kBandLeft 129 plus the clip width 382
        // used in visit.
        text->setPosition(kTextStartX, 805);
        addChild(text, 0, kTextTag);
        textWidth_ = text->getContentSize().width;
    }
    schedule(static_cast<engine::SelSchedule>(&ScrollUpNotifyManager::playUpNotify), kStepSeconds);
    // Popped last, because the label is made from the text of the top entry.
    queue_.pop();
}

void ScrollUpNotifyManager::playUpNotify(float) {
    engine::Node* text = getChildByTag(kTextTag);
    if (!text) return;
    float x = text->getPositionX() - kStep;
    // The text is anchored at its left, so it is out of the band once x is below kBandLeft minus
    // its width. For a width of 100 the limit is 29: from 511, step 40 reaches 31 and step 41
    // gives 19, which ends the entry after about 20.5 seconds.
    if (x < kBandLeft - textWidth_) {
        // Unscheduling and removal must precede onShowUp, which may schedule this same selector
        // and add a new text under the same tag.
        unschedule(static_cast<engine::SelSchedule>(&ScrollUpNotifyManager::playUpNotify));
        removeChild(text, true);
        onShowUp();
        return;
    }
    text->setPositionX(x);
}

void ScrollUpNotifyManager::hideUpNotify() {
    if (engine::Node* background = getChildByTag(kBackgroundTag)) background->setVisible(false);
}

void ScrollUpNotifyManager::stop() {
    unschedule(static_cast<engine::SelSchedule>(&ScrollUpNotifyManager::playUpNotify));
    removeAllChildrenWithCleanup(true);
    busy_ = false;
}

void ScrollUpNotifyManager::visit(engine::Renderer* renderer,
                                  const engine::AffineTransform& parentTransform) {
    engine::Node* background = getChildByTag(kBackgroundTag);
    visitNoticeBarClipped(this, renderer, parentTransform, background, engine::Size(382, 38));
}
