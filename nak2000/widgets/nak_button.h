// A button widget that only changes state on touch: the screen framework's touch dispatch
// calls its touch entry points (it never registers with the engine's dispatcher itself), a
// touch that begins on it highlights it and plays the button sound, and no control events
// are sent: what a click means is the screen's matter. Game thread only.
#pragma once

#include "engine/ui/controlbutton.h"
#include "nak2000/widgets/nak_uisprite.h"

namespace nak2000 {

class NAK_Button : public NAK_UISprite, public engine::ControlButton {
public:
    static constexpr float kZoomScale = 1.15f;
    static constexpr float kZoomDuration = 0.01f;

    // A new button (autoreleased).
    static NAK_Button* create();
    const char* getClassName() const override { return "NAK_Button"; }

    // Taken only inside an enabled, visible button whose ancestors are all visible: then
    // highlighted, the button sound played, true. Otherwise false and nothing changes.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // Both clear the pushed flag and the highlight; neither sends an event.
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override {}

    // State: selected when selected; else disabled when not enabled; else highlighted or
    // normal. Then the zoom (to 1.15 in 0.01 s, or back to 1) when zoom-on-touch is on.
    void setHighlighted(bool highlighted) override;
    // State selected or normal.
    void setSelected(bool selected) override;
};

}  // namespace nak2000
