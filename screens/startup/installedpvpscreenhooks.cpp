// What the player-versus-player replies ask of their screens.
#include "handler/pvpscreenhooks.h"
#include "screens/pvp/pvpcomponent.h"
#include "screens/startup/installedhooks.h"
#include "ui/uimanager.h"

namespace {

// Null when the screen is not built or is of another type. It is looked up per call, so the result
// should not be kept.
PVPComponent* robbingScreen() {
    return dynamic_cast<PVPComponent*>(
        UIManager::sharedDirector()->getUICompomentPtrByName(PVPComponent::kScreenName));
}

// Hands reply values unchanged to the robbing screen. Without that screen the values are dropped
// and not saved for a later opening.
class InstalledPvpScreenHooks : public PvpScreenHooks {
public:
    void setUserInfoData(const std::array<uint32_t, 6>& values) override {
        if (PVPComponent* screen = robbingScreen()) screen->setUserInfoData(values);
    }
    void setExchangeTime(uint32_t baseId, uint32_t time) override {
        if (PVPComponent* screen = robbingScreen()) screen->setExchangeTime(baseId, time);
    }
    void updateExchange() override {
        if (PVPComponent* screen = robbingScreen()) screen->updateExchange();
    }
};

}  // namespace

PvpScreenHooks& installedPvpScreenHooks() {
    static InstalledPvpScreenHooks calls;
    return calls;
}
