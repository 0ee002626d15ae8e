// What the mail, activity and task stores ask of particular screen controllers: the player
// bar's badges and buttons and the count-downs of open event screens. Each operation is
// called only after the screen framework (UiHooks) says the screen exists or is shown. The
// screens install their implementation; until then every operation logs its name and does
// nothing. Game thread only.
#pragma once

#include "engine/base/hookslot.h"

class FeatureScreenHooks : public HookSlot<FeatureScreenHooks> {
public:
    virtual ~FeatureScreenHooks() = default;

    // --- the player bar "ui_playerInfo" (PlayerInfoComponent) ---
    // Redraws the new-mail badge from MailManager::getTotalNewMailNum.
    virtual void updateMailNum();
    virtual void showActivityBtn();
    // The badge of collectable daily tasks.
    virtual void updateOthersNum(int count);
    // The new-user reward button and its badge.
    virtual void updateOthersNum1(int badge);

    // --- count-downs driven by the one-second tick ---
    // SecretSummonComponent::showFreeColdDownTime on "ui_summon".
    virtual void showFreeColdDownTime();
    // TaskComponent::taskColdDown on "ui_task".
    virtual void taskColdDown();
    // HotbuyComponent::showHotBuyTimer on "ui_hot_buy".
    virtual void showHotBuyTimer();
};
