// The new player's sign-in rewards "ui_newuser_reward": one row per day with up to four
// rewards and a claim button, claimable as the days pass. The screen asks the server for the
// days when it shows and is drawn by the reply; while a day is still locked it counts down to
// the end of today. The days' claimable flags feed the player bar's reward marker. Hiding
// removes the screen, so each opening asks again. Game thread only.
#pragma once

#include <array>
#include <cstdint>

#include "screens/common/dragguard.h"
#include "screens/common/verticalscrolllist.h"
#include "ui/uicompoment.h"

class UI_newuser_rewards;
class UI_newuser_rewards_cell;
namespace msg {
class new_award_data;
class new_sign_award_data_list;
}  // namespace msg

class NewUserRewardComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_newuser_reward";
    static constexpr int kDayText = 620;  // filled with the day
    static constexpr int kClaimFailed = 621;
    static constexpr int kCountDown = 622;  // filled with the count-down text
    static constexpr int kAllClaimed = 623;
    static constexpr int kRewardHolders = 4;
    static constexpr int kLastFlaggedDay = 29;  // days above it are drawn but never flagged
    static constexpr int kTimerInterval = 60;   // ticks: one second
    static constexpr float kRowX = 18;
    static constexpr float kRowGap = 20;
    // The day states of the reply.
    static constexpr uint32_t kLocked = 0;
    static constexpr uint32_t kClaimable = 1;
    static constexpr uint32_t kClaimed = 2;

    NewUserRewardComponent() = default;
    ~NewUserRewardComponent() override;
    const char* getClassName() const override { return "NewUserRewardComponent"; }

    void onCreationComplete() override;
    // Asks the server for the days (the reply draws them).
    void onShow() override;
    // The player bar's marker, then the screen removes itself.
    void onHide() override;
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);

    // The reply with the days: rebuilds the rows (the integer is not used), starts the
    // count-down while a day is locked, and updates the player bar's marker.
    void updateSignStateData(int32_t value, const msg::new_sign_award_data_list& list);
    // The claim's reply: accepted, the day's flag is cleared and the screen hidden; refused,
    // reminder 621.
    void NotifyGainResult(uint8_t ok, uint32_t day);

    // Fills the row of one day; true when the day is still locked.
    bool setRewardItemInfo(const msg::new_award_data& entry, UI_newuser_rewards_cell* row);
    // Every second: the time left until the end of today, after reminder 622.
    void onCountDownTimer(uint64_t timerId);
    bool isHaveReward() const;
    void setRewardFlag(uint32_t day, bool flag);
    void setMainInfoFlag();
    void showMainInfoFlag();
    void clearMainInfoFlag();
    void setIconTips(nak2000::NAK_UISprite* holder);

    // The seconds from `now` to 23:59:59 of its local day (0 when none are left).
    static uint64_t secondsToDayEnd(uint32_t now);

    uint64_t getTimerId() const { return timerId_; }
    uint32_t getDays() const { return days_; }
    float getListHeight() const { return listHeight_; }
    UI_newuser_rewards* getLayout() const { return layout_; }
    const VerticalScrollList& getList() const { return list_; }

private:
    UI_newuser_rewards* layout_ = nullptr;  // child of the screen
    VerticalScrollList list_;               // in "mc_touch"
    DragGuard drag_;
    uint64_t timerId_ = 0;  // 0 while none was made
    uint8_t days_ = 0;
    std::array<bool, kLastFlaggedDay + 1> claimable_{};  // by day; index 0 unused
    float listHeight_ = 0;
};
