// The base of touchable controls (buttons, edit boxes): enabled, selected and highlighted
// flags with the state they give, the control events a touch produces, and the targets told
// of them. A control takes touches through the director's touch dispatcher as a targeted
// delegate that swallows them (priority 1 unless set); a subclass may register otherwise or
// not at all. Targets are not retained: a target removes itself, or outlives the control.
// Game thread only.
#pragma once

#include <vector>

#include "engine/scene/layer.h"

namespace engine {

class Touch;

// The look a control shows; one at a time.
enum class ControlState : unsigned int {
    Normal = 1 << 0,
    Highlighted = 1 << 1,
    Disabled = 1 << 2,
    Selected = 1 << 3,
};

// What a touch did to a control; several may be combined in one mask.
using ControlEvent = unsigned int;
namespace ControlEvents {
constexpr ControlEvent kTouchDown = 1 << 0;
constexpr ControlEvent kTouchDragInside = 1 << 1;
constexpr ControlEvent kTouchDragOutside = 1 << 2;
constexpr ControlEvent kTouchDragEnter = 1 << 3;
constexpr ControlEvent kTouchDragExit = 1 << 4;
constexpr ControlEvent kTouchUpInside = 1 << 5;
constexpr ControlEvent kTouchUpOutside = 1 << 6;
constexpr ControlEvent kTouchCancel = 1 << 7;
constexpr ControlEvent kValueChanged = 1 << 8;
}  // namespace ControlEvents

// A control's action: the control that sent it and the one event it is told of.
using SelControlHandler = void (Ref::*)(Ref* sender, ControlEvent event);

class Control : public Layer {
public:
    static constexpr int kDefaultTouchPriority = 1;

    Control();
    ~Control() override;
    const char* getClassName() const override { return "Control"; }
    // Enabled, normal, touches on.
    bool init() override;

    // Each setter changes its flag, recomputes the state (disabled before selected before
    // highlighted before normal) and lays the control out again.
    virtual void setEnabled(bool enabled);
    virtual void setSelected(bool selected);
    virtual void setHighlighted(bool highlighted);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    bool isHighlighted() const { return highlighted_; }
    ControlState getState() const { return state_; }
    // Brings the look in line with the state; a plain control has nothing to lay out.
    virtual void needsLayout();

    // Calls `action` on `target` for each of the events in the mask that the control sends.
    // A null target or action is refused with a log line; the same triple twice is kept once.
    void addTargetWithActionForControlEvents(Ref* target, SelControlHandler action,
                                             ControlEvent events);
    // Removes the events of the mask from that target and action (a null action: from every
    // action of the target).
    void removeTargetWithActionForControlEvents(Ref* target, SelControlHandler action,
                                                ControlEvent events);
    // Tells every target of each event in the mask, in the order they were added. Targets may
    // add and remove targets meanwhile; a removed one is not called.
    void sendActionsForControlEvents(ControlEvent events);

    // Whether the touch lies inside the control's bounding box (in its parent's space).
    virtual bool isTouchInside(Touch* touch) const;
    // Whether every ancestor is visible.
    bool hasVisibleParents() const;

    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    // A targeted delegate at the touch priority that swallows the touches it claims.
    void registerWithTouchDispatcher() override;

protected:
    ControlState computeState() const;

    // Subclasses with their own state rules write these directly and then call needsLayout.
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    ControlState state_ = ControlState::Normal;

private:
    struct Invocation {
        Ref* target;
        SelControlHandler action;
        ControlEvent events;
    };
    bool isListening(const Invocation& invocation, ControlEvent event) const;

    std::vector<Invocation> invocations_;
    int touchPriority_ = kDefaultTouchPriority;
};

}  // namespace engine
