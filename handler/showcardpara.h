// The parameter block of the card display "ui_newitem": what it presents and the cards, in
// the order they were gained. The card-gain reply fills it for an upgrade result; other
// senders fill it for their own gains. Shared (std::shared_ptr) once handed to the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "net/screenparams.h"

// One card to show.
struct showCardInfo {
    int32_t cardType = 0;  // 1 hero, 3 item
    uint64_t thisId = 0;   // the card's instance id
    uint32_t baseId = 0;   // the card's table id
    int32_t oldLevel = 0;  // the level before an upgrade; 0 when not an upgrade
    int32_t newLevel = 0;  // the level after an upgrade; 0 when not an upgrade
};

struct showCardComponentPara : ScreenParams {
    // 1 the upgrade result; 2 and 3 the gains of the other senders; 0 when not set.
    int32_t showType = 0;
    std::vector<showCardInfo> cards;
    // 1 the blue tips panel, 2 the purple one, any other value neither.
    int32_t tipsKind = 0;
};
