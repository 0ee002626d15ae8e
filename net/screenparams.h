// The parameter block the connection hands to a screen it shows (the screens' own block,
// UIComponentPara, is built from it by the screen layer): a text, a flag, an integer, a 64-bit
// value, a message box's OK handler, a reward for the reward boxes and the card entries of
// the card display "ui_newitem". Unused fields stay at their defaults.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace msg {
class reward_data;
}

struct ScreenParams {
    // One card of the card display: type 1 hero, 3 equipment, 4 material; the base id.
    struct Card {
        uint32_t type = 0;
        uint32_t baseId = 0;
    };

    std::string stringParam;
    bool boolParam = false;
    int intParam = 0;
    uint64_t uint64Param = 0;
    // Run on the game thread when the player presses OK; empty for none.
    std::function<void()> onOk;
    // The reward shown by "ui_rewardbox" and "ui_rewardbox_big"; null for none.
    std::shared_ptr<const msg::reward_data> reward;
    // The card display: its display number, mode 2 or 3, and the cards.
    int displayNumber = 0;
    int mode = 0;
    std::vector<Card> cards;
};
