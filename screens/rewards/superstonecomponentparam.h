// The parameter block of the super stone screen "ui_superstone": a UIComponentPara whose int
// is the stone's item base id and whose 64-bit value is the stone's card in the prop bag (0
// when the opener knows only the base id), with the list of items on offer. The bag builds it
// when a stone is used. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/uicomponentpara.h"

// One item on offer: its reward kind (1 a hero, 2 or 3 an item), its id and the count given.
struct BattleDropItem {
    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t count = 0;
};

class SuperStoneComponentParam : public UIComponentPara {
public:
    const char* getClassName() const override { return "SuperStoneComponentParam"; }

    // Appends a copy of the offer.
    void addItem(const BattleDropItem& item) { items_.push_back(item); }
    const std::vector<BattleDropItem>& getItems() const { return items_; }

private:
    std::vector<BattleDropItem> items_;
};
