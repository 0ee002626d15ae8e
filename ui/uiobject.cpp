/*
 * Takes one touch phase for a screen, calls the screen's own hook for it, then searches the
 * screen's node tree, topmost child first, for a widget under the finger. dispatchUIEvent walks
 * the children of one node and touchChild decides for each child, calling dispatchUIEvent again
 * for what lies below it. Buttons, text inputs and touchable containers are reported through
 * onTouch, which calls the widget hooks and makes a click of a began and an ended touch on one
 * widget. The pressed list and its stale flag carry that link from phase to phase. Geometry and
 * opacity helpers and a timed release complete the class.
 */
#include "ui/uiobject.h"

#include <algorithm>

#include "engine/render/texturecache.h"
#include "engine/scene/event.h"
#include "engine/scene/touch.h"
#include "engine/ui/scrollview.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "nak2000/widgets/nak_textinput.h"
#include "nak2000/widgets/nak_uicontainer.h"

using nak2000::NAK_UISprite;

// The result is that of the widget search alone: a hook cannot claim the touch, and on false
// UIObjectLayer offers it to the next screen down.
bool UIObject::enterPhase(engine::Touch* touch, engine::Event* event, int phase) {
    if (!touch || !acceptTouch_) return false;
    switch (phase) {
        case kPhaseBegan:
            onTouchBeginCompoment(touch, event);
            break;
        case kPhaseEnded:
            onTouchEndCompoment(touch, event);
            break;
        case kPhaseMoved:
            onTouchMovedCompoment(touch, event);
            break;
        default:
            onTouchCancelledCompoment(touch, event);
            break;
    }
    return dispatchUIEvent(this, touch, event, phase);
}

bool UIObject::touchBeginComponent(engine::Touch* touch, engine::Event* event) {
    return enterPhase(touch, event, kPhaseBegan);
}
bool UIObject::touchEndedComponent(engine::Touch* touch, engine::Event* event) {
    return enterPhase(touch, event, kPhaseEnded);
}
bool UIObject::touchMovedComponent(engine::Touch* touch, engine::Event* event) {
    return enterPhase(touch, event, kPhaseMoved);
}
bool UIObject::touchCancelledComponent(engine::Touch* touch, engine::Event* event) {
    return enterPhase(touch, event, kPhaseCancelled);
}

namespace {

// An enabled button's own handling of the phase: cancelled for any phase but began, moved
// and ended.
void passToButton(nak2000::NAK_Button* button, int phase, engine::Touch* touch,
                  engine::Event* event) {
    switch (phase) {
        case UIObject::kPhaseBegan:
            button->ccTouchBegan(touch, event);
            break;
        case UIObject::kPhaseMoved:
            button->ccTouchMoved(touch, event);
            break;
        case UIObject::kPhaseEnded:
            button->ccTouchEnded(touch, event);
            break;
        default:
            button->ccTouchCancelled(touch, event);
            break;
    }
}

// A table view's own handling of began, moved and cancelled; the ended phase was passed to it
// before the hit test.
void passToTable(nak2000::NAK_TableView* table, int phase, engine::Touch* touch,
                 engine::Event* event) {
    switch (phase) {
        case UIObject::kPhaseBegan:
            table->ccTouchBegan(touch, event);
            break;
        case UIObject::kPhaseMoved:
            table->ccTouchMoved(touch, event);
            break;
        case UIObject::kPhaseCancelled:
            table->ccTouchCancelled(touch, event);
            break;
        default:
            break;
    }
}

}  // namespace

bool UIObject::dispatchUIEvent(engine::Node* node, engine::Touch* touch, engine::Event* event,
                               int phase) {
    if (!node || !touch || node->getChildrenCount() == 0) return false;
    // A copy: a report may add or remove children of the node it walks.
    std::vector<engine::Node*> children = node->getChildren();
    // Backwards, because later children lie above earlier ones and get the first chance at the
    // touch.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        switch (touchChild(*it, touch, event, phase)) {
            case Reach::kTaken:
                return true;
            // The caller sees the same false as for a search that found nothing, so a refusal ends
            // this level only: if the walked node is a plain one, touchChild turns the false into
            // kNext and its siblings are still tried.
            case Reach::kRefused:
                return false;
            case Reach::kNext:
                break;
        }
    }
    return false;
}

UIObject::Reach UIObject::touchChild(engine::Node* child, engine::Touch* touch,
                                     engine::Event* event, int phase) {
    if (!child || !child->isVisible()) return Reach::kNext;
    // Cells are reached only through their table view.
    if (dynamic_cast<nak2000::NAK_TableViewCell*>(child)) return Reach::kNext;

    NAK_UISprite* widget = NAK_UISprite::widgetOf(child);
    if (!widget) {
        // A node that is no widget is looked through. A scroll view among these must have the
        // finger inside its view first, or content scrolled out of sight could be hit.
        if (!dynamic_cast<engine::ScrollView*>(child) || isTouchInNodeside(child, touch)) {
            if (dispatchUIEvent(child, touch, event, phase)) return Reach::kTaken;
        }
        return Reach::kNext;
    }
    // Containers come before the box test below, since their children may reach outside the
    // container's own box.
    if (auto* container = dynamic_cast<nak2000::NAK_UIContainer*>(child)) {
        const Reach reach = touchContainer(container, touch, event, phase);
        if (reach != Reach::kNext) return reach;
    }

    auto* table = dynamic_cast<nak2000::NAK_TableView*>(child);
    bool inside = isTouchInNodeside(child, touch);
    // A table that saw the touch begin must also see it end when the finger lifts outside its box,
    // so this stands before the inside check.
    if (table && phase == kPhaseEnded && table->isTouchBegan()) table->ccTouchEnded(touch, event);
    // A finger that moves off the table ends the table's touch at once.
    if (table && phase == kPhaseMoved && !inside) table->ccTouchEnded(touch, event);
    if (!inside || !widget->isTouchable()) return Reach::kNext;

    // The button updates itself before the screen hears of the touch. A disabled button drops
    // through to the checks below.
    if (auto* button = dynamic_cast<nak2000::NAK_Button*>(child); button && button->isEnabled()) {
        passToButton(button, phase, touch, event);
        onTouch(button, phase, touch, event);
        return Reach::kTaken;
    }
    if (dynamic_cast<nak2000::NAK_TextInput*>(child) ||
        dynamic_cast<nak2000::NAK_ControlButton*>(child)) {
        onTouch(widget, phase, touch, event);
        return Reach::kTaken;
    }
    // The search result is ignored: once the finger is inside the view, the scroll view takes the
    // touch even if nothing in it did, so nothing beneath it is reached. Neither it nor a table is
    // reported through onTouch.
    if (auto* scroll = dynamic_cast<nak2000::NAK_ScrollView*>(child)) {
        dispatchUIEvent(scroll->getContainer(), touch, event, phase);
        if (phase == kPhaseBegan) scroll->setScrollAble(true);
        return Reach::kTaken;
    }
    if (table) {
        passToTable(table, phase, touch, event);
        return Reach::kTaken;
    }
    // Any other touchable widget lets the widgets below it take the touch.
    return Reach::kNext;
}

UIObject::Reach UIObject::touchContainer(nak2000::NAK_UIContainer* container, engine::Touch* touch,
                                         engine::Event* event, int phase) {
    if (container->isTouchableChildren() && dispatchUIEvent(container, touch, event, phase)) {
        // One touch can give two reports, the child's first and then the container's: a button in
        // a touchable container leaves both in pressed_.
        if (container->isTouchable() && isTouchInNodeside(container, touch)) {
            onTouch(container, phase, touch, event);
            return Reach::kTaken;
        }
        // A child has already handled the touch, but the container is not touchable itself or the
        // finger is outside its box. The search ends here with false, so screens further down may
        // get the touch too.
        return Reach::kRefused;
    }
    if (container->isTouchable() && isTouchInNodeside(container, touch)) {
        onTouch(container, phase, touch, event);
        return Reach::kTaken;
    }
    // Searched as any other widget.
    return Reach::kNext;
}

bool UIObject::isTouchInNodeside(engine::Node* node, engine::Touch* touch) {
    if (!node || !touch) return false;
    engine::Point location = touch->getLocation();
    // Position and bounding box are in the parent's space, so the touch must be brought there; a
    // node without a parent is compared with the location as it comes.
    if (engine::Node* parent = node->getParent()) location = parent->convertToNodeSpace(location);
    engine::Rect rect;
    if (auto* scroll = dynamic_cast<engine::ScrollView*>(node)) {
        rect = engine::Rect(node->getPosition(), scroll->getViewSize());
    } else {
        rect = node->getBoundingBox();
    }
    // Only the size is scaled, the origin stays: a scroll view 200 wide at scale 0.5 is hit over
    // 100 units from its position.
    rect.size.width *= node->getScaleX();
    rect.size.height *= node->getScaleY();
    return rect.containsPoint(location);
}

// The anchor shifts the position back to the lower left corner: world position (300, 200), size
// 100 by 40 and anchor (0.5, 0.5) give the origin (250, 180). The size is the content size,
// without any scale.
engine::Rect UIObject::getUIBound(engine::Node* node) {
    if (!node || !node->getParent()) return engine::Rect();
    engine::Point world = node->getParent()->convertToWorldSpace(node->getPosition());
    engine::Size size = node->getContentSize();
    engine::Point anchor = node->getAnchorPoint();
    return engine::Rect(world.x - anchor.x * size.width, world.y - anchor.y * size.height,
                        size.width, size.height);
}

// The sum starts from the origin passed in, so callers set it first: from (0, 0), a node at (10,
// 5) in a root at (100, 50) gives (110, 55). Scale, rotation and anchors are not counted.
void UIObject::getUIWorkspaceBound(engine::Rect& rect, engine::Node* node, bool takeSize) {
    for (bool first = true; node; node = node->getParent(), first = false) {
        if (first && takeSize) rect.size = node->getContentSize();
        rect.origin.x += node->getPositionX();
        rect.origin.y += node->getPositionY();
    }
}

// The node itself keeps its opacity. Nodes without a colour are passed through, and a nested
// UIObject ignores the call but its descendants are still set.
void UIObject::setNodeAllChildOpacity(engine::Node* node, uint8_t opacity) {
    if (!node) return;
    const std::vector<engine::Node*> children = node->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        setNodeAllChildOpacity(*it, opacity);
        if (auto* colored = dynamic_cast<engine::ColorNode*>(*it)) colored->setOpacity(opacity);
    }
}

void UIObject::onTouch(NAK_UISprite* widget, int phase, engine::Touch* touch,
                       engine::Event* event) {
    if (!widget) return;
    switch (phase) {
        case kPhaseBegan:
            onPreTouchBeginCompoment(widget, touch, event);
            onTouchBeginCompoment(widget, touch, event);
            // The list is emptied by the first began touch after an ended one, not by the ended
            // touch itself. With a button inside a touchable container, the button's ended report
            // comes first, and the container must still find itself in the list to get its click.
            if (pressedStale_) {
                pressed_.clear();
                pressedStale_ = false;
            }
            // Kept as a bare pointer that this class only compares by address.
            pressed_.push_back(widget);
            break;
        case kPhaseEnded: {
            onPreTouchEndCompoment(widget, touch, event);
            onTouchEndCompoment(widget, touch, event);
            pressedStale_ = true;
            // A click: this widget took a began touch since the last ended touch was reported.
            if (std::find(pressed_.begin(), pressed_.end(), widget) != pressed_.end()) {
                onClick(widget, touch, event);
            }
            break;
        }
        case kPhaseMoved:
            onPreTouchMovedCompoment(widget, touch, event);
            onTouchMovedCompoment(widget, touch, event);
            break;
        case kPhaseCancelled:
            onPreTouchCancelledCompoment(widget, touch, event);
            onTouchCancelledCompoment(widget, touch, event);
            break;
        default:
            break;
    }
}

void UIObject::delayRelease() {
    // The parent may hold the last other reference, so without this one the removal could destroy
    // the object while this method still runs.
    retain();
    removeFromParentAndCleanup(true);
    nak2000::NAK_Timer* timer = nak2000::NAK_Timer::createTimer(kDelayReleaseTicks, 1);
    timer->setOnTimerCompleteHandle(
        this, static_cast<nak2000::SEL_TimerHandler>(&UIObject::onDelayRelease));
    // Stored before the start, because onDelayRelease gives up the reference only for this id.
    releaseTimer_ = timer->getTimerID();
    timer->start();
}

void UIObject::onDelayRelease(uint64_t timerID) {
    nak2000::NAK_Timer::removeTimerByID(timerID);
    if (timerID != releaseTimer_) return;
    // Cleared before the release, which may destroy the object; no member may be touched after it.
    releaseTimer_ = 0;
    release();
    // Comes after the release, so that textures only this object was using can count as unused.
    engine::TextureCache::getInstance()->removeUnusedTextures();
}
