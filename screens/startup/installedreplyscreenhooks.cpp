// What the dungeon, chat, friend and property replies ask of the screens and the notice bar.
#include <memory>
#include <utility>

#include "handler/replyscreenhooks.h"
#include "screens/dialogs/taskcomponent.h"
#include "screens/dungeon/fubennormalcomponent.h"
#include "screens/guild/armymaterialcomponent.h"
#include "screens/hero/herocomponent.h"
#include "screens/hero/herorebirthcomponent.h"
#include "screens/hero/herosoulupcomponent.h"
#include "screens/hero/heroupgradecomponent.h"
#include "screens/items/equipnewcomponent.h"
#include "screens/items/equipoptioncomponent.h"
#include "screens/main/maincomponent.h"
#include "screens/pvp/pvpcomponent.h"
#include "screens/rewards/showcardblock.h"
#include "screens/social/newfriendcomponent.h"
#include "screens/startup/installedhooks.h"
#include "screens/tower/towercomponent.h"
#include "screens/visit/visitcomponent.h"
#include "ui/screenparamspara.h"
#include "ui/scrollnotifymanager.h"
#include "ui/uicompoment.h"
#include "ui/uimanager.h"

namespace {

// Delivers reply handlers' requests to the screens they concern. Most methods follow one pattern:
// look up by name, cast to the concrete type, and do nothing on null. The exceptions are
// setComponentParam, which logs a missing screen, the methods that return a value to say so, and
// the notice and card display, which need no built screen.
class InstalledReplyScreenHooks : public ReplyScreenHooks {
public:
    // The screen keeps its own copy of the values; a name that is not built gets nothing.
    void setComponentParam(const std::string& name, const ScreenParams& params) override {
        // No cast is needed here, since setComponentParam is called on the base UICompoment and so
        // works for any screen name.
        UICompoment* screen = UIManager::sharedDirector()->getUICompomentPtrByName(name);
        if (screen == nullptr) {
            // The name comes from the caller, so a missing screen is logged with it.
            engine::log("[ReplyScreenHooks::setComponentParam]%s is not built", name.c_str());
            return;
        }
        // The parameters arrive by reference from the caller, so they are wrapped in a
        // ScreenParamsPara object before being handed to the screen.
        screen->setComponentParam(ScreenParamsPara::create(params));
    }

    void showSearchResult() override {
        if (NewFriendComponent* friends = NewFriendComponent::find()) friends->showSearchResult();
    }
    // The levels are passed by reference as plain pointers; no FubenInfo is created or freed here.
    void updateCellData(const std::vector<FubenInfo*>& levels) override {
        auto* list = dynamic_cast<FubenNormalComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(
                FubenNormalComponent::kScreenName));
        if (list != nullptr) list->updateCellData(levels);
    }

    void updateFubenInfo() override {
        auto* tower = dynamic_cast<TowerComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(TowerComponent::kScreenName));
        if (tower != nullptr) tower->updateFubenInfo();
    }

    void addNotifyToQueue(uint32_t kind, const std::string& text) override {
        // The queue takes a signed kind, so the unsigned value is converted; anything above
        // 2147483647 would turn negative, for example 4294967295 into -1.
        ScrollNotifyManager::sharedDirector()->addNotifyToQueue(static_cast<int32_t>(kind), text);
    }

    void delayPlayCommTaskAnimation() override {
        auto* map = dynamic_cast<MainComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(MainComponent::kScreenName));
        if (map != nullptr) map->delayPlayCommTaskAnimation();
    }

    // Stores the visited player's heroes in the visit screen and then sets the scene up. A reply
    // that comes after the screen is gone is ignored.
    void setVisitHeroes(const msg::pack_hero& heroes) override {
        auto* visit = dynamic_cast<VisitComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(VisitComponent::kScreenName));
        if (visit == nullptr) return;
        // The list is assigned before initEnvironment; the other order would set the scene up
        // ahead of the new heroes.
        visit->getVisitHeroList() = heroes;
        visit->initEnvironment();
    }

    // Uses the same task screen as taskColdDown in the feature hooks, but asks for its task
    // information to be updated.
    void updateTaskInfo() override {
        auto* list = dynamic_cast<TaskComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(TaskComponent::kScreenName));
        if (list != nullptr) list->updateTaskInfo();
    }

    // Touches the upgrade screen only; the soul-up screen has its own call in updateSoulupMoney.
    void refreshHeroUpgradeMoney() override {
        auto* upgrade = dynamic_cast<HeroUpgradeComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(
                HeroUpgradeComponent::kScreenName));
        if (upgrade) upgrade->refreshHeroUpgradeMoney();
    }

    // Returns whether the hero screen was there to refresh, so the caller can tell a refresh from
    // a skipped one. True says only that refreshTips was called.
    bool refreshHeroTips() override {
        auto* hero = dynamic_cast<HeroComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(HeroComponent::kScreenName));
        if (hero == nullptr) return false;
        hero->refreshTips();
        return true;
    }

    // Goes to the same screen as the player-versus-player hooks, through a lookup of its own.
    void setExchangeTip() override {
        auto* robbing = dynamic_cast<PVPComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(PVPComponent::kScreenName));
        if (robbing != nullptr) robbing->setExchangeTip();
    }

    void updateSoulupMoney() override {
        auto* screen = dynamic_cast<HeroSoulupComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(HeroSoulupComponent::kScreenName));
        if (screen != nullptr) screen->updateSoulupMoney();
    }

    // The type is passed through unchecked; its meaning is left to the rebirth screen.
    void addRebirthEffectByType(int type) override {
        auto* screen = dynamic_cast<HeroRebirthComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(
                HeroRebirthComponent::kScreenName));
        if (screen != nullptr) screen->addRebirthEffectByType(type);
    }
    // The target's level the card option screen showed before the level-up; 0 without it.
    int equipOptionOldLevel() override {
        auto* option = dynamic_cast<EquipOptionComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(
                EquipOptionComponent::kScreenName));
        // A 0 may therefore stand for a missing screen, so it should not be taken as proof of a
        // level.
        return option ? option->getLevelBefore() : 0;
    }

    // The new card of a compose: the compose screens step back one level.
    void retEquipCompose() override {
        auto* screen = dynamic_cast<EquipNewComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(EquipNewComponent::kScreenName));
        if (screen != nullptr) screen->retEquipCompose();
    }
    // The guild counterpart of retEquipCompose: the screen's method has the same name, but the
    // target is the material screen.
    void retGangEquipCompose() override {
        auto* screen = dynamic_cast<ArmyMaterialComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(
                ArmyMaterialComponent::kScreenName));
        if (screen != nullptr) screen->retEquipCompose();
    }

    // The card display keeps the shared block for its reveal.
    void showCardDisplay(std::shared_ptr<showCardComponentPara> block, int zOrder,
                         bool recorded) override {
        // The block is moved, not copied, so this function gives up its share and must not use
        // block afterwards. The caller's zOrder and recorded go to show unchanged.
        UIManager::sharedDirector()->show("ui_newitem", zOrder,
                                          ShowCardBlock::create(std::move(block)), recorded);
    }
};

}  // namespace

ReplyScreenHooks& installedReplyScreenHooks() {
    // The static object is built once, and its address stays valid after installScreens returns.
    static InstalledReplyScreenHooks calls;
    return calls;
}
