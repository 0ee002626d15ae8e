/*
 * Keeps a control's flags, the state derived from them and the list of targets its events go to.
 * Each flag setter recomputes the state before calling the virtual needsLayout, so a subclass's
 * layout already sees the new state. Events are sent one bit at a time to the targets listening
 * for that bit, and the list may change while they are told.
 */
#include "engine/ui/control.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/touch.h"
#include "engine/scene/touchdispatcher.h"

namespace engine {

Control::Control() = default;

Control::~Control() = default;

bool Control::init() {
    Layer::init();
    state_ = computeState();
    setTouchEnabled(true);
    return true;
}

// The first flag that applies wins: a control both disabled and highlighted is Disabled, and shows
// Highlighted once enabled again, since the flags themselves are kept.
ControlState Control::computeState() const {
    if (!enabled_) return ControlState::Disabled;
    if (selected_) return ControlState::Selected;
    if (highlighted_) return ControlState::Highlighted;
    return ControlState::Normal;
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    state_ = computeState();
    needsLayout();
}

void Control::setSelected(bool selected) {
    selected_ = selected;
    state_ = computeState();
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    state_ = computeState();
    needsLayout();
}

void Control::needsLayout() {}

void Control::addTargetWithActionForControlEvents(Ref* target, SelControlHandler action,
                                                  ControlEvent events) {
    if (!target || !action) {
        log("[Control::addTargetWithActionForControlEvents] refused a null target or action");
        return;
    }
    // A target and action pair has one entry at most, so adding event 1 and later event 32 gives a
    // single entry with mask 33, still at its first place in the order. isListening relies on this
    // and stops at the first match.
    for (Invocation& invocation : invocations_) {
        if (invocation.target == target && invocation.action == action) {
            invocation.events |= events;
            return;
        }
    }
    invocations_.push_back(Invocation{target, action, events});
}

void Control::removeTargetWithActionForControlEvents(Ref* target, SelControlHandler action,
                                                     ControlEvent events) {
    for (Invocation& invocation : invocations_) {
        if (invocation.target == target && (!action || invocation.action == action)) {
            invocation.events &= ~events;
        }
    }
    // Entries are erased only when no event is left: mask 33 without event 1 stays as 32.
    invocations_.erase(std::remove_if(invocations_.begin(), invocations_.end(),
                                      [](const Invocation& i) { return i.events == 0; }),
                       invocations_.end());
}

bool Control::isListening(const Invocation& wanted, ControlEvent event) const {
    for (const Invocation& invocation : invocations_) {
        if (invocation.target == wanted.target && invocation.action == wanted.action) {
            return (invocation.events & event) != 0;
        }
    }
    return false;
}

void Control::sendActionsForControlEvents(ControlEvent events) {
    // A target may remove this control (and with it the last reference) while it is told.
    retain();
    for (unsigned int bit = 0; bit < 32; ++bit) {
        ControlEvent event = 1u << bit;
        if ((events & event) == 0) continue;
        // The copy keeps the loop valid when an action changes invocations_. It is taken anew for
        // each bit, so a target added during one event is told from the next one on.
        std::vector<Invocation> told = invocations_;
        for (const Invocation& invocation : told) {
            // Asks the live list, not the copy, because a target that has just removed itself may
            // no longer exist.
            if (!isListening(invocation, event)) continue;
            (invocation.target->*invocation.action)(this, event);
        }
    }
    // This may destroy the control, so callers must not touch its members after sending unless
    // they hold a reference.
    release();
}

bool Control::isTouchInside(Touch* touch) const {
    if (!touch) return false;
    Point location = touch->getLocation();
    // The bounding box is in the parent's space, so the touch is converted to it; without a parent
    // the location is compared as it is.
    if (getParent()) location = getParent()->convertToNodeSpace(location);
    return getBoundingBox().containsPoint(location);
}

bool Control::hasVisibleParents() const {
    for (const Node* node = getParent(); node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

void Control::setTouchPriority(int priority) {
    if (priority == touchPriority_) return;
    touchPriority_ = priority;
    refreshTouchRegistration();
}

void Control::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority_, true);
}

}  // namespace engine
