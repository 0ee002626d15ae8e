// What the guild replies ask of the guild screens and of the screen framework beyond UiHooks
// and OverlayHooks: the guild list's page, the gain animations of the guild home and the
// house detail, the robbery screen's battle start, removing a screen and the battle-result
// screen of a robbery. Each screen operation is called only after the screen framework says
// the named screen exists (or is shown, where the handler says so). The screens install
// their implementation; until then every operation logs its name, does nothing and answers 0
// or false. Game thread only.
#pragma once

#include <string>

#include "engine/base/hookslot.h"

class GuildScreenHooks : public HookSlot<GuildScreenHooks> {
public:
    virtual ~GuildScreenHooks() = default;

    // --- the guild list "ui_gang_join" (JoinArmyComponent) ---
    // JoinArmyComponent::subIndex: the page index one back, never below 0.
    virtual void subIndex();
    // JoinArmyComponent::getIndex: the page index.
    virtual int getIndex();
    // JoinArmyComponent::setPageBtnState: enables or disables the previous-page button.
    virtual void setPageBtnState(bool enabled);

    // --- gain animations ---
    // ArmyHomeComponent::playGainAnimation on "ui_gang_home".
    virtual void playHomeGainAnimation();
    // ArmyHouseDetailComponent::playGainAnimation on "ui_gang_information".
    virtual void playHouseGainAnimation();

    // --- the robbery screen "ui_army_rob" ---
    // The screen is the robbery screen (ArmyRobComponent).
    virtual bool isArmyRobComponent();
    // ArmyRobComponent::beginBattle: starts the robbery of the chosen guild.
    virtual void beginBattle();

    // --- UIManager ---
    // UIManager::remove: takes the screen off its layer and destroys it.
    virtual void remove(const std::string& name);
    // UIManager::show of "ui_battleResult" at z-order 0 with a new BattleResultComponentParam
    // of the battle type and win flag, remembered as the current screen.
    virtual void showBattleResult(int battleType, bool win);
};
