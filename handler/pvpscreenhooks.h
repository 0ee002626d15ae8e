// What the player-versus-player replies ask of the PvP screen "ui_pvp" (PVPComponent) beyond
// the screen framework's UiHooks. Each operation is called only after the screen framework
// says the screen exists. The screen installs its implementation; until then every operation
// logs its name and does nothing. Game thread only.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/hookslot.h"

class PvpScreenHooks : public HookSlot<PvpScreenHooks> {
public:
    virtual ~PvpScreenHooks() = default;

    // PVPComponent::setUserInfoData: the six 32-bit values of the PvP info reply (offsets 6,
    // 10, 14, 18, 22, 26), taken only while the screen shows its battle tab.
    virtual void setUserInfoData(const std::array<uint32_t, 6>& values);
    // The screen's exchange map: the entry of the exchange base id takes the time, inserted
    // when absent.
    virtual void setExchangeTime(uint32_t baseId, uint32_t time);
    // PVPComponent::updateExchange: redraws the exchange tab from the map.
    virtual void updateExchange();
};
