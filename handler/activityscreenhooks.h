// What the activity and event replies ask of particular screen controllers beyond the screen
// framework's UiHooks: the card-drawing event, the daily sign-in calendar, the bun shop, the
// new-player rewards, the player bar's hot-buy button, the lucky dial and the recharge-reward
// screen. Each operation is called only after the screen framework says the named screen
// exists (or is shown, where the handler says so). The screens install their
// implementation; until then every operation logs its name and does nothing. Game thread
// only.
#pragma once

#include <cstdint>

#include "engine/base/hookslot.h"

namespace msg {
class new_sign_award_data_list;
class retCardDrawing;
class retClickQuestionMark;
class sign_award_data_list;
}  // namespace msg

class ActivityScreenHooks : public HookSlot<ActivityScreenHooks> {
public:
    virtual ~ActivityScreenHooks() = default;

    // --- the card-drawing event "ui_cardactive" (CardActive) ---
    // CardActive::setActivityData: the event reply and its count-downs.
    virtual void setActivityData(const msg::retCardDrawing& data);
    // CardActive::updateTipsContent: the ranking reward tip.
    virtual void updateTipsContent(const msg::retClickQuestionMark& data);
    // CardActive::setFreeStartTime: the server time of the next free draw.
    virtual void setFreeStartTime(int32_t time);

    // --- the daily sign-in "ui_dailysignin" (DailySigninComponent) ---
    // DailySigninComponent::updateSignStateData: the first count is shown as the signed days.
    virtual void updateDailySignStateData(int32_t first, int32_t second,
                                          const msg::sign_award_data_list& list);
    // DailySigninComponent::updateSignState: one day's cell and its two claim flags.
    virtual void updateSignState(int32_t day, uint8_t firstFlag, uint8_t secondFlag);

    // --- the bun shop "ui_active_fox" (RecoverComponent) ---
    // RecoverComponent::setCellState: recounts and redraws the exchangeable cells.
    virtual void setCellState();

    // --- the new-player rewards "ui_newuser_reward" (NewUserRewardComponent) ---
    // NewUserRewardComponent::updateSignStateData: rebuilds the reward cells.
    virtual void updateNewUserSignStateData(int32_t value,
                                            const msg::new_sign_award_data_list& list);
    // NewUserRewardComponent::NotifyGainResult: the claim's success flag and position.
    virtual void NotifyGainResult(uint8_t success, uint32_t position);

    // --- the player bar "ui_playerInfo" (PlayerInfoComponent) ---
    // PlayerInfoComponent::updateHotBuy: shows or hides the timed-offer button.
    virtual void updateHotBuy(uint8_t state);

    // --- the lucky dial "ui_trun_plate" (TrunplateComponent) ---
    // TrunplateComponent::updateTrunplateData: redraws the dial from OthersManager's record.
    virtual void updateTrunplateData();

    // --- the recharge rewards "ui_huafei_second" (GetChargeRewardComponent) ---
    // GetChargeRewardComponent::showUI: shows the gift-card screen "ui_huafei_jingdong".
    virtual void showUI();
};
