// What the activity replies ask of the event screens.
#include "handler/activityscreencalls.h"
#include "screens/charge/getchargerewardcomponent.h"
#include "screens/events/cardactive.h"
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
    void setActivityData(const msg::retCardDrawing& data) override {
        if (CardActive* screen = cardActive()) screen->setActivityData(data);
    }
    void updateTipsContent(const msg::retClickQuestionMark& data) override {
        if (CardActive* screen = cardActive()) screen->updateTipsContent(data);
    }
    void setFreeStartTime(int32_t time) override {
        if (CardActive* screen = cardActive()) screen->setFreeStartTime(time);
    }

private:
    static CardActive* cardActive() {
        return dynamic_cast<CardActive*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(CardActive::kScreenName));
    }
};

}  // namespace

ActivityScreenCalls& installedActivityScreenCalls() {
    static InstalledActivityScreenCalls calls;
    return calls;
}
