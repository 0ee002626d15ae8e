// The two operations of UIDataManager that the screen framework's answers to the player data
// reach: the shortage prompt of AlertHooks and the many-items screen of OverlayHooks. The
// application shell calls installUIDataManagerHooks once at start-up on the game thread,
// beside installScreenFramework; until then each operation logs that it is not wired and
// shows nothing.
#pragma once

#include <cstdint>

#include "engine/base/hookslot.h"

namespace msg {
class reward_data;
}

class UIDataManagerHooks : public HookSlot<UIDataManagerHooks> {
public:
    virtual ~UIDataManagerHooks() = default;

    // UIDataManager::showNeedAlter: the notice that the player lacks `amount` of a currency.
    virtual void showNeedAlter(int kind, uint32_t amount);
    // UIDataManager::showRewardDataManyItem: the screen of the many items of a reward.
    virtual void showRewardDataManyItem(const msg::reward_data& reward);
};

// Installs UIDataManager's own object; calling it again changes nothing.
void installUIDataManagerHooks();
// Puts the logging object back (tests).
void uninstallUIDataManagerHooks();
