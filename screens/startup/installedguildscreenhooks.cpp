// What the guild replies ask of the guild screens.
#include "battle/flow/battlescene.h"
#include "handler/guildscreenhooks.h"
#include "screens/guild/armyhomecomponent.h"
#include "screens/guild/armyhousedetailcomponent.h"
#include "screens/guild/armyrobcomponent.h"
#include "screens/guild/joinarmycomponent.h"
#include "screens/startup/installedhooks.h"
#include "ui/uimanager.h"

namespace {

// Finds the guild list afresh at each call. Null means that it is not built or that the name
// belongs to another type, so callers test the result.
JoinArmyComponent* guildList() {
    return dynamic_cast<JoinArmyComponent*>(
        UIManager::sharedDirector()->getUICompomentPtrByName(JoinArmyComponent::kScreenName));
}

// Same lookup for the robbery screen; isArmyRobComponent and beginBattle share it, so they agree
// on what counts as present.
ArmyRobComponent* robbery() {
    return dynamic_cast<ArmyRobComponent*>(
        UIManager::sharedDirector()->getUICompomentPtrByName(ArmyRobComponent::kScreenName));
}

// Requests for the list, home, house and robbery screens are dropped when their screen is absent.
// remove and showBattleResult differ: they go straight to UIManager and need no built screen.
class InstalledGuildScreenHooks : public GuildScreenHooks {
public:
    void subIndex() override {
        if (JoinArmyComponent* list = guildList()) list->subIndex();
    }
    // Gives 0 when the list is not built, which a caller cannot tell from a real index of 0.
    int getIndex() override {
        JoinArmyComponent* list = guildList();
        return list ? list->getIndex() : 0;
    }
    void setPageBtnState(bool enabled) override {
        if (JoinArmyComponent* list = guildList()) list->setPageBtnState(enabled);
    }
    void playHomeGainAnimation() override {
        if (auto* home = dynamic_cast<ArmyHomeComponent*>(
                UIManager::sharedDirector()->getUICompomentPtrByName(
                    ArmyHomeComponent::kScreenName)))
            home->playGainAnimation();
    }
    void playHouseGainAnimation() override {
        if (auto* house = dynamic_cast<ArmyHouseDetailComponent*>(
                UIManager::sharedDirector()->getUICompomentPtrByName(
                    ArmyHouseDetailComponent::kScreenName)))
            house->playGainAnimation();
    }
    // Tests that the screen can be found, not that it is visible.
    bool isArmyRobComponent() override { return robbery() != nullptr; }
    void beginBattle() override {
        if (ArmyRobComponent* rob = robbery()) rob->beginBattle();
    }
    void remove(const std::string& name) override { UIManager::sharedDirector()->remove(name); }
    // The robbery's result screen, for the reward reply that arrives with no result shown.
    void showBattleResult(int battleType, bool win) override {
        auto* result = new BattleResultComponentParam();
        result->battleType = battleType;
        // The parameter stores the outcome as a number: a win is 1, a loss is 0. Both fields are
        // filled before show receives the object.
        result->win = win ? 1 : 0;
        UIManager::sharedDirector()->show("ui_battleResult", 0, result, true);
    }
};

}  // namespace

GuildScreenHooks& installedGuildScreenHooks() {
    static InstalledGuildScreenHooks calls;
    return calls;
}
