// What the player data asks of the screen framework beyond the connection's UiHooks: an alert
// with a parameter block and the shortage notice of UIDataManager. The screen layer installs
// its implementation; until then every operation logs that it is not wired and shows
// nothing. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/hookslot.h"
#include "net/screenparams.h"

class AlertHooks : public HookSlot<AlertHooks> {
public:
    virtual ~AlertHooks() = default;

    // UIManager::showAlert with a parameter block (may be null) and no callback.
    virtual void showAlert(const std::string& name, int zOrder, const ScreenParams* params);
    // UIDataManager::showNeedAlter: the notice that the player lacks `amount` of a currency
    // (kind 1 strength, 2 money, 3 gold, 4 energy).
    virtual void showNeedAlter(int kind, uint32_t amount);
};
