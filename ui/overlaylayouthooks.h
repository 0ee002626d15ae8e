// The three layouts the overlays draw on: the toast's "UI_alert" (its label "message" shows
// the text) and the backgrounds "UI_systemannounce_cell1" (upper notice bar) and
// "UI_systemannounce_cell2" (lower notice bar). Their classes are generated with the other
// layouts and installed here by the layout layer; until then each make logs that it is not
// installed and answers null, and the overlays draw without them. Game thread only.
#pragma once

#include "engine/base/hookslot.h"

namespace engine {
class Node;
}
namespace nak2000 {
class NAK_UIContainer;
}

class OverlayLayoutHooks : public HookSlot<OverlayLayoutHooks> {
public:
    virtual ~OverlayLayoutHooks() = default;

    // Each answers a new autoreleased layout, or null.
    virtual nak2000::NAK_UIContainer* createAlert();
    virtual engine::Node* createAnnounceCell1();
    virtual engine::Node* createAnnounceCell2();
};
