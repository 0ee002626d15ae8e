// What the dungeon, chat, friend and property replies ask of particular screen controllers and
// of the notice bar, beyond the screen framework's UiHooks and OverlayHooks. Each operation is
// called only after the screen framework says the screen exists (or is shown, where the
// handler says so). The screens install their implementation; until then every operation
// logs its name, does nothing and answers 0 or false. Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/hookslot.h"
#include "net/screenparams.h"

class FubenInfo;
struct showCardComponentPara;

namespace msg {
class pack_hero;
}

class ReplyScreenHooks : public HookSlot<ReplyScreenHooks> {
public:
    virtual ~ReplyScreenHooks() = default;

    // --- any screen ---
    // UICompoment::setComponentParam on the named screen: the screen keeps a copy.
    virtual void setComponentParam(const std::string& name, const ScreenParams& params);

    // --- dungeons and the tower ---
    // FubenNormalComponent::updateCellData on "ui_fuben_normal": the cells of the listed levels.
    virtual void updateCellData(const std::vector<FubenInfo*>& levels);
    // TowerComponent::updateFubenInfo on "ui_tower".
    virtual void updateFubenInfo();

    // --- notices and friends ---
    // ScrollNotifyManager::addNotifyToQueue: a server notice of the kind with its text.
    virtual void addNotifyToQueue(uint32_t kind, const std::string& text);
    // NewFriendComponent::showSearchResult on "ui_new_friend".
    virtual void showSearchResult();

    // --- money, tasks, visit, rebirth ---
    // HeroUpgradeComponent::refreshHeroUpgradeMoney on "ui_upgrade".
    virtual void refreshHeroUpgradeMoney();
    // HeroSoulupComponent::updateSoulupMoney on "ui_soulup".
    virtual void updateSoulupMoney();
    // VisitComponent on "ui_visit": its hero list (getVisitHeroList) becomes `heroes`, then
    // initEnvironment.
    virtual void setVisitHeroes(const msg::pack_hero& heroes);
    // TaskComponent::updateTaskInfo on "ui_task".
    virtual void updateTaskInfo();
    // MainComponent::delayPlayCommTaskAnimation on "ui_mainUI".
    virtual void delayPlayCommTaskAnimation();
    // HeroRebirthComponent::addRebirthEffectByType on "ui_rebirth".
    virtual void addRebirthEffectByType(int type);

    // --- cards gained ---
    // The level the upgrade screen "ui_equip_option" (EquipOptionComponent) showed before the
    // upgrade; 0 when it has none.
    virtual int equipOptionOldLevel();
    // EquipNewComponent::retEquipCompose on "ui_equip_new".
    virtual void retEquipCompose();
    // ArmyMaterialComponent::retEquipCompose on "ui_equip_new_gang".
    virtual void retGangEquipCompose();
    // HeroComponent::refreshTips on "ui_hero" when that screen is a HeroComponent; false when
    // it is not (nothing done).
    virtual bool refreshHeroTips();
    // PVPComponent::setExchangeTip on "ui_pvp".
    virtual void setExchangeTip();
    // UIManager::show of the card display "ui_newitem" with its block, which the screen then
    // owns; `recorded`: recorded as the current screen.
    virtual void showCardDisplay(std::shared_ptr<showCardComponentPara> block, int zOrder,
                                 bool recorded);

protected:
    static void notWired(const char* operation) {
        engine::log("handler: %s is not wired", operation);
    }
};
