// What the connection's replies ask of the login, main-scene, mail, hero, card option and event
// screens.
#include "net/screenhooks.h"
#include "screens/events/recovercomponent.h"
#include "screens/gifts/lunchcomponent.h"
#include "screens/hero/herosoulupcomponent.h"
#include "screens/hero/herostarcomponent.h"
#include "screens/hero/heroupgradecomponent.h"
#include "screens/items/equipoptioncomponent.h"
#include "screens/login/logincompoment.h"
#include "screens/main/playerinfocomponent.h"
#include "screens/rewards/itemtenthrewardcomponent.h"
#include "screens/social/mailcomponent.h"
#include "screens/startup/installedhooks.h"
#include "ui/uimanager.h"

namespace {

// Brings the results of connection replies to the open screens. Each method touches one screen,
// found at the moment of the call, and does nothing when it is absent. The values are forwarded as
// they come, without range checks, and nothing is queued for a screen that opens later.
class InstalledScreenHooks : public ScreenHooks {
public:
    void enterLoginView() override {
        // The cast is needed because enterLoginView is called on the concrete screen; a reply
        // arriving after the login screen has gone ends at the null test.
        auto* login = dynamic_cast<LoginCompoment*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(LoginCompoment::kScreenName));
        if (login) login->enterLoginView();
    }
    void updateFightValue() override {
        // The bar has its own find, so neither a name nor a cast is needed here.
        if (PlayerInfoComponent* bar = PlayerInfoComponent::find()) bar->updateFightValue();
    }
    void updatePlayInfo() override {
        if (PlayerInfoComponent* bar = PlayerInfoComponent::find()) bar->updatePlayInfo();
    }
    // The operation is not interpreted here; the mail screen decides how its scroll offset
    // changes.
    void update_scrollview_offset(int operation) override {
        if (MailComponent* mail = MailComponent::find()) mail->update_scrollview_offset(operation);
    }
    // The hero id keeps its full 64 bits on the way to the upgrade screen. Narrowing it to int
    // would make ids that differ only in the upper half look equal.
    void updateRetInfo(uint64_t heroId) override {
        auto* upgrade = dynamic_cast<HeroUpgradeComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(
                HeroUpgradeComponent::kScreenName));
        if (upgrade) upgrade->updateRetInfo(heroId);
    }
    void addStarUpEffect() override {
        auto* star = dynamic_cast<HeroStarComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(HeroStarComponent::kScreenName));
        if (star) star->addStarUpEffect();
    }
    // Targets the soul-up screen, as updateSoulupMoney in the reply hooks does. The two are
    // separate calls, so an effect does not refresh the money shown.
    void addEffectByType(int effectType) override {
        auto* screen = dynamic_cast<HeroSoulupComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(HeroSoulupComponent::kScreenName));
        if (screen) screen->addEffectByType(effectType);
    }
    // Reaches the same card option screen from which the reply hooks read the level before the
    // level-up.
    void onSubmitAction() override {
        auto* option = dynamic_cast<EquipOptionComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(
                EquipOptionComponent::kScreenName));
        if (option) option->onSubmitAction();
    }
    // The items are passed by reference and belong to the caller; this method makes no copy.
    void setData(const msg::comm_item_list& items) override {
        auto* draw = dynamic_cast<ItemTenthRewardComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(
                ItemTenthRewardComponent::kScreenName));
        if (draw) draw->setData(items);
    }
    void addLunchEffect() override {
        auto* lunch = dynamic_cast<LunchComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(LunchComponent::kScreenName));
        if (lunch) lunch->addLunchEffect();
    }
    // The gold amount stays unsigned all the way, so a negative amount cannot be expressed.
    void setReward(uint32_t gold) override {
        auto* buns = dynamic_cast<RecoverComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(RecoverComponent::kScreenName));
        if (buns) buns->setReward(gold);
    }
};

}  // namespace

ScreenHooks& installedScreenHooks() {
    // Initialised on the first call only, so later calls return the same object and repeated
    // installs pass the same address.
    static InstalledScreenHooks calls;
    return calls;
}
