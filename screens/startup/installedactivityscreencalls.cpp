// What the activity replies ask of the event screens.
#include "handler/activityscreencalls.h"
#include "screens/charge/getchargerewardcomponent.h"
#include "screens/events/recovercomponent.h"
#include "screens/main/playerinfocomponent.h"
#include "screens/startup/installedcalls.h"
#include "ui/uimanager.h"

namespace {

// Holds no state: each operation looks its screen up anew, so no pointer to a screen is kept
// between replies. When the screen does not exist the request is dropped.
class InstalledActivityScreenCalls : public ActivityScreenCalls {
public:
    void updateHotBuy(uint8_t state) override {
        if (PlayerInfoComponent* bar = PlayerInfoComponent::find()) bar->updateHotBuy(state);
    }
    void showUI() override {
        // The lookup gives the general component type. The cast yields null both for an absent
        // screen and for one of another class, and either way nothing is called.
        if (auto* day = dynamic_cast<GetChargeRewardComponent*>(
                UIManager::sharedDirector()->getUICompomentPtrByName(
                    GetChargeRewardComponent::kScreenName)))
            day->showUI();
    }
    void setCellState() override {
        if (auto* buns = dynamic_cast<RecoverComponent*>(
                UIManager::sharedDirector()->getUICompomentPtrByName(
                    RecoverComponent::kScreenName)))
            buns->setCellState();
    }
};

}  // namespace

ActivityScreenCalls& installedActivityScreenCalls() {
    // Built at the first call and shared by all callers.
    static InstalledActivityScreenCalls calls;
    return calls;
}
