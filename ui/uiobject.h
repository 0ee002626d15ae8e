// The touch-routing base of every screen and of the battle object: the screen layer hands it
// the four touch phases (1 began, 2 ended, 3 moved, 4 cancelled); it finds the widget under
// the finger in its own node tree, forwards the phase to interactive widgets (buttons, text
// inputs, scroll and table views) and reports the touch to itself by widget, so screens tell
// widgets apart by their layout names. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/colornode.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

namespace nak2000 {
class NAK_UIContainer;
class NAK_UISprite;
}  // namespace nak2000

// The hooks below come in overloaded forms (the widget and the screen-level touch hooks; a
// screen's refresh beside the node's per-frame update), and a class that overrides one form
// hides the others (which -Woverloaded-virtual reports). Written once in the public part of
// such a class, KESRA_UI_OVERLOADS(its UIObject or UICompoment base) keeps every form
// reachable.
#define KESRA_UI_OVERLOADS(Base)       \
    using Base::update;                \
    using Base::onTouchBeginCompoment; \
    using Base::onTouchEndCompoment;   \
    using Base::onTouchMovedCompoment; \
    using Base::onTouchCancelledCompoment

class UIObject : public engine::ColorNode {
public:
    enum Phase { kPhaseBegan = 1, kPhaseEnded = 2, kPhaseMoved = 3, kPhaseCancelled = 4 };
    // Ticks of the widget timers between delayRelease and the last release.
    static constexpr int kDelayReleaseTicks = 4;

    UIObject() = default;
    const char* getClassName() const override { return "UIObject"; }

    // --- The entry points of the screen layer; false (and nothing else) without a touch or
    // while the object does not accept touches ---
    bool touchBeginComponent(engine::Touch* touch, engine::Event* event);
    bool touchEndedComponent(engine::Touch* touch, engine::Event* event);
    bool touchMovedComponent(engine::Touch* touch, engine::Event* event);
    bool touchCancelledComponent(engine::Touch* touch, engine::Event* event);

    // The widget search below `node`: true when a widget took the touch.
    bool dispatchUIEvent(engine::Node* node, engine::Touch* touch, engine::Event* event, int phase);
    // The touch in the node's parent space against the node's box (a scroll view's view
    // size), the box's size multiplied by the node's scale.
    static bool isTouchInNodeside(engine::Node* node, engine::Touch* touch);
    // The node's rectangle in world coordinates; empty when the node or its parent is missing.
    static engine::Rect getUIBound(engine::Node* node);
    // Adds the positions of the node and its ancestors to the rectangle's origin; with
    // `takeSize` the rectangle first takes the node's content size.
    static void getUIWorkspaceBound(engine::Rect& rect, engine::Node* node, bool takeSize);
    // Sets the opacity of every descendant colour node (deepest first).
    static void setNodeAllChildOpacity(engine::Node* node, uint8_t opacity);

    // Setting a screen's own opacity does nothing; setNodeAllChildOpacity fades what it draws.
    void setOpacity(uint8_t) override {}

    // Leaves the parent now and gives up the last reference kDelayReleaseTicks widget-timer
    // ticks later (the caller's reference is not touched).
    void delayRelease();
    void onDelayRelease(uint64_t timerID);

    bool isAcceptTouch() const { return acceptTouch_; }
    void setAcceptTouch(bool accept) { acceptTouch_ = accept; }
    const std::vector<nak2000::NAK_UISprite*>& getPressedWidgets() const { return pressed_; }

    // --- Reports, in this order of slots; all do nothing here except onTouch ---
    // The touch report of a widget by phase (see the cpp for the click rule).
    virtual void onTouch(nak2000::NAK_UISprite* widget, int phase, engine::Touch* touch,
                         engine::Event* event);
    virtual void onClick(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) {}
    virtual void onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) {}
    virtual void onTouchEndCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) {}
    virtual void onTouchMovedCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) {}
    virtual void onTouchCancelledCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) {
    }
    virtual void onPreTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) {}
    virtual void onPreTouchEndCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) {}
    virtual void onPreTouchMovedCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) {}
    virtual void onPreTouchCancelledCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                              engine::Event*) {}
    // The screen-level hooks, called for every phase the object accepts, before the search.
    virtual void onTouchBeginCompoment(engine::Touch*, engine::Event*) {}
    virtual void onTouchEndCompoment(engine::Touch*, engine::Event*) {}
    virtual void onTouchMovedCompoment(engine::Touch*, engine::Event*) {}
    virtual void onTouchCancelledCompoment(engine::Touch*, engine::Event*) {}

private:
    // What one child of the widget search did with the touch: nothing (the search goes on with
    // the next child), took it (the search returns true), or ended the search with false.
    enum class Reach { kNext, kTaken, kRefused };

    bool enterPhase(engine::Touch* touch, engine::Event* event, int phase);
    Reach touchChild(engine::Node* child, engine::Touch* touch, engine::Event* event, int phase);
    // A container's own step: its children first when they take touches, then itself.
    Reach touchContainer(nak2000::NAK_UIContainer* container, engine::Touch* touch,
                         engine::Event* event, int phase);

    bool acceptTouch_ = true;
    // Widgets that got a began touch since the list was last emptied (not owned).
    std::vector<nak2000::NAK_UISprite*> pressed_;
    bool pressedStale_ = false;
    uint64_t releaseTimer_ = 0;
};
