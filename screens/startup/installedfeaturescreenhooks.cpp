// What the feature managers ask of their screens.
#include "manager/features/featurescreenhooks.h"
#include "screens/charge/hotbuycomponent.h"
#include "screens/dialogs/taskcomponent.h"
#include "screens/main/playerinfocomponent.h"
#include "screens/shop/secretsummoncomponent.h"
#include "screens/startup/installedhooks.h"
#include "ui/uimanager.h"

namespace {

// Overrides the feature managers' hooks with calls into the built screens. It has no data members:
// a target is found anew at each request, and a null result ends the request without a message. A
// manager can therefore report a change at any time, but must not rely on it having reached a
// screen.
class InstalledFeatureScreenHooks : public FeatureScreenHooks {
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
        // A null lookup stays null through dynamic_cast, and an object of another type becomes
        // null, so one check is enough before the call.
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
    // The pointer is scoped to the if, so it cannot be used after the test fails.
    void showHotBuyTimer() override {
        if (auto* offer = dynamic_cast<HotbuyComponent*>(
                UIManager::sharedDirector()->getUICompomentPtrByName(HotbuyComponent::kScreenName)))
            offer->showHotBuyTimer();
    }
};

}  // namespace

FeatureScreenHooks& installedFeatureScreenHooks() {
    // One object serves all callers; it outlives the function, which lets installScreens pass on
    // its address.
    static InstalledFeatureScreenHooks calls;
    return calls;
}
