// What the feature managers ask of their screens.
#include "manager/features/featurescreencalls.h"
#include "screens/charge/hotbuycomponent.h"
#include "screens/dialogs/taskcomponent.h"
#include "screens/main/playerinfocomponent.h"
#include "screens/shop/secretsummoncomponent.h"
#include "screens/startup/installedcalls.h"
#include "ui/uimanager.h"

namespace {

// Passes the feature managers' requests on to the screens that display them. A screen is looked up
// again at each call and no pointer to it is kept, so a screen removed between two calls leaves
// nothing stale here. When the lookup gives null the request is dropped without a log, so a caller
// learns nothing about whether it was shown.
class InstalledFeatureScreenCalls : public FeatureScreenCalls {
public:
    void updateMailNum() override {
        if (PlayerInfoComponent* bar = PlayerInfoComponent::find()) bar->updateMailNum();
    }
    void showActivityBtn() override {
        if (PlayerInfoComponent* bar = PlayerInfoComponent::find()) bar->showActivityBtn();
    }
    void updateOthersNum(int count) override {
        if (PlayerInfoComponent* bar = PlayerInfoComponent::find()) bar->updateOthersNum(count);
    }
    void updateOthersNum1(int badge) override {
        if (PlayerInfoComponent* bar = PlayerInfoComponent::find()) bar->updateOthersNum1(badge);
    }
    void showFreeColdDownTime() override {
        // The lookup returns a base pointer; dynamic_cast gives null both for a missing screen and
        // for one of another type, so the single test below covers both.
        auto* summon = dynamic_cast<SecretSummonComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(
                SecretSummonComponent::kScreenName));
        if (summon) summon->showFreeColdDownTime();
    }
    void taskColdDown() override {
        auto* list = dynamic_cast<TaskComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(TaskComponent::kScreenName));
        if (list != nullptr) list->taskColdDown();
    }
    void showHotBuyTimer() override {
        if (auto* offer = dynamic_cast<HotbuyComponent*>(
                UIManager::sharedDirector()->getUICompomentPtrByName(HotbuyComponent::kScreenName)))
            offer->showHotBuyTimer();
    }
};

}  // namespace

FeatureScreenCalls& installedFeatureScreenCalls() {
    // Built on the first call and alive until the program ends, so the returned reference can be
    // stored.
    static InstalledFeatureScreenCalls calls;
    return calls;
}
