// The parameter block of the card option screen "ui_equip_option": the plain block's fields
// and the option mode, the item type listed, the card the operation works on and a list of
// card ids. The hero screens and the card option screen build it; the card option screen and
// the confirm box (its hero and equipment level-up questions) read it. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/uicomponentpara.h"

class CardSelectComponentPara : public UIComponentPara {
public:
    CardSelectComponentPara() = default;
    const char* getClassName() const override { return "CardSelectComponentPara"; }

    int optionMode = 0;
    // The item table's type of the equipment listed (1 weapon, 2 armour).
    int itemType = 0;
    // The hero or equipment card worked on; 0 for none.
    uint64_t targetCardId = 0;
    std::vector<uint64_t> cardIds;
};
