/*
 * Builds a toast that ends itself: createWithMessage stores the text, init places the layout, and
 * play starts both the rise and the timer whose callback removes the node.
 */
#include "ui/scrollmessage.h"

#include "engine/actions/easeaction.h"
#include "engine/actions/moveby.h"
#include "engine/actions/repeat.h"
#include "engine/actions/sequence.h"
#include "engine/scene/director.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "ui/overlaylayouthooks.h"
#include "ui/uiutils.h"

ScrollMessage* ScrollMessage::createWithMessage(const std::string& text) {
    auto* toast = new ScrollMessage;
    // The text has to be set before init, because initUI hands it to the label.
    toast->text_ = text;
    toast->init();
    // Gives up the reference from new, so the caller must add the toast to a parent or retain it
    // to keep it.
    toast->autorelease();
    return toast;
}

bool ScrollMessage::init() {
    if (!engine::Node::init()) return false;
    initUI();
    return true;
}

void ScrollMessage::initUI() {
    nak2000::NAK_UIContainer* layout = OverlayLayoutHooks::get().createAlert();
    // Without a layout the toast still rises and ends on time, but has no text to show.
    if (layout) {
        addChild(layout);
        if (nak2000::NAK_Label* label = layout->getChildLabelByName("message")) {
            label->setColor(ccc3BInt(color_));
            label->setString(text_);
        }
        layout->setAnchorPoint(engine::Point(0.5f, 0.5f));
    }
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    engine::Size win = engine::Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
}

void ScrollMessage::play() {
    auto* rise =
        engine::EaseAction::create(engine::MoveBy::create(kRiseSeconds, engine::Point(0, kRise)),
                                   engine::EaseAction::Curve::ExponentialOut);
    runAction(engine::Repeat::create(engine::Sequence::create({rise}), 1));
    // The timer fires at two seconds, before the three-second rise is over. On the usual curve 1 -
    // 2^(-10t), two thirds of the time already covers about 99 of the 100 points.
    schedule(static_cast<engine::SelSchedule>(&ScrollMessage::onStopAction), kLifeSeconds);
}

void ScrollMessage::stop() {
    removeFromParentAndCleanup(true);
}

void ScrollMessage::onStopAction(float) {
    stop();
}
