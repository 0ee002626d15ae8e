// What the activity replies ask of the event screens.
#include "handler/activityscreencalls.h"
#include "screens/charge/getchargerewardcomponent.h"
#include "screens/events/trunplatecomponent.h"
#include "screens/main/playerinfocomponent.h"
#include "screens/startup/installedcalls.h"
#include "ui/uimanager.h"

namespace {

class InstalledActivityScreenCalls : public ActivityScreenCalls {
public:
    void updateHotBuy(uint8_t state) override {
        if (PlayerInfoComponent* bar = PlayerInfoComponent::find()) bar->updateHotBuy(state);
    }
    void showUI() override {
        if (auto* day = dynamic_cast<GetChargeRewardComponent*>(
                UIManager::sharedDirector()->getUICompomentPtrByName(
                    GetChargeRewardComponent::kScreenName)))
            day->showUI();
    }
    void updateTrunplateData() override {
        if (auto* dial = dynamic_cast<TrunplateComponent*>(
                UIManager::sharedDirector()->getUICompomentPtrByName(
                    TrunplateComponent::kScreenName)))
            dial->updateTrunplateData();
    }
};

}  // namespace

ActivityScreenCalls& installedActivityScreenCalls() {
    static InstalledActivityScreenCalls calls;
    return calls;
}
