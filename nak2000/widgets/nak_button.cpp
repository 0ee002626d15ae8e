/*
 * Turns touch callbacks into highlight changes: an accepted touch sets the highlight and plays the
 * sound, and its end or cancellation takes the highlight back. setHighlighted derives the control
 * state, asks for a new layout and restarts the zoom.
 */
#include "nak2000/widgets/nak_button.h"

#include "engine/actions/scaleto.h"
#include "engine/base/createautoreleased.h"
#include "nak2000/widgets/nak_soundhooks.h"

namespace nak2000 {

NAK_Button* NAK_Button::create() {
    return engine::createAutoreleased<NAK_Button>(
        [](NAK_Button* button) { return button->init(); });
}

bool NAK_Button::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) {
        return false;
    }
    setHighlighted(true);
    NAK_SoundHooks::get().playEffectMusicBySoundID(NAK_SoundHooks::kButtonSoundID);
    return true;
}

void NAK_Button::ccTouchMoved(engine::Touch*, engine::Event*) {}

// The touch position is not examined, so a finger lifted outside the button drops the highlight
// just the same.
void NAK_Button::ccTouchEnded(engine::Touch*, engine::Event*) {
    pushed_ = false;
    setHighlighted(false);
}

void NAK_Button::ccTouchCancelled(engine::Touch*, engine::Event*) {
    pushed_ = false;
    setHighlighted(false);
}

void NAK_Button::setHighlighted(bool highlighted) {
    if (selected_) {
        state_ = engine::ControlState::Selected;
    } else if (!enabled_) {
        state_ = engine::ControlState::Disabled;
    } else {
        state_ = highlighted ? engine::ControlState::Highlighted : engine::ControlState::Normal;
    }
    highlighted_ = highlighted;
    // The running zoom is stopped first; otherwise a quick release would leave two scale actions
    // working against each other.
    stopActionByTag(kZoomActionTag);
    needsLayout();
    if (getZoomOnTouchDown()) {
        // Selected or disabled buttons get the target 1, so they do not grow under a touch.
        const float scale = highlighted && enabled_ && !selected_ ? kZoomScale : 1.0f;
        engine::Action* zoom = engine::ScaleTo::create(kZoomDuration, scale);
        zoom->setTag(kZoomActionTag);
        runAction(zoom);
    }
}

void NAK_Button::setSelected(bool selected) {
    state_ = selected ? engine::ControlState::Selected : engine::ControlState::Normal;
    selected_ = selected;
    needsLayout();
}

}  // namespace nak2000
