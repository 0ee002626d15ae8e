// The tips panels UIDataManager shows inside a screen are the tips layout's, which lies above
// the screen framework: the screens install the object that makes them (installScreens). Until
// then no panel can be made (logged once). Game thread only.
#pragma once

#include "engine/base/hookslot.h"

namespace nak2000 {
class NAK_UIContainer;
}

class TipsPanelHooks : public HookSlot<TipsPanelHooks> {
public:
    virtual ~TipsPanelHooks() = default;

    // A new, empty tips panel (autoreleased) holding the labels "txt_itemname" and
    // "txt_itemtips"; null when none can be made.
    virtual nak2000::NAK_UIContainer* createTipsPanel();
};
