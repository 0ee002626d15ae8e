// The login gift "ui_logingift": the gift of the player's count of login days and the claim
// of today's gift. Not claimed, it shows the table's first two gifts small and today's gift
// large; claimed, the next day's gift large with how many days it is away. The claim is the
// login-gift request; on the first login day it waits until dungeon section 5 is passed.
// Game thread only.
#pragma once

#include <cstdint>

#include "ui/uicompoment.h"

class Table_logingift;
class UI_logingift;
namespace nak2000 {
class NAK_UIContainer;
}

// The holder kind: the large holder "mc_special_0" or a small one "mc_normal_<index>".
enum em_LoginGift {
    LOGIN_GIFT_SPECIAL = 0,
    LOGIN_GIFT_NORMAL = 1,
};

// Which holders show: the two small ones, the large one alone, or all three.
enum em_RewardPosition {
    REWARD_POSITION_NORMAL = 0,
    REWARD_POSITION_SPECIAL = 1,
    REWARD_POSITION_ALL = 2,
};

class LoginGiftComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_logingift";
    static constexpr int kFirstDayLocked = 36;
    static constexpr int kTitle = 474;  // filled with the login-day count
    static constexpr int kTomorrow = 475;
    static constexpr int kDaysAway = 476;  // filled with the days to the gift
    static constexpr int kClaimedButton = 477;
    static constexpr int kNotClaimedInfo = 478;
    static constexpr int kClaimButton = 173;
    static constexpr int kFirstDaySection = 5;
    static constexpr uint8_t kClaimedMark = 1;
    static constexpr uint8_t kSeenMark = 2;

    LoginGiftComponent() = default;
    ~LoginGiftComponent() override;
    const char* getClassName() const override { return "LoginGiftComponent"; }

    void onCreationComplete() override;
    // The opening sound, and the login-gift mark turned from 0 to 2.
    void onShow() override;
    // The gifts, the title, the information and the button text from the player's values.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    void setLoginInfo(uint32_t days, uint32_t second);
    void setGetRewardFlag(bool claimed);
    // Hides the three holders, then places and shows those of the position (x only).
    void updateRewardPosition(em_RewardPosition position);
    // Draws the gift text of the row ("type_id_count") in the holder of the kind and index;
    // nothing for a missing row, holder or table row, or a text that is not three numbers.
    void setRewardItem(const Table_logingift* row, int index, em_LoginGift kind);
    // The claim: refused with reminder 36 on the first login day while section 5 is not
    // passed, else the login-gift request.
    void giveLoginGift();

    nak2000::NAK_UIContainer* holderOf(em_LoginGift kind, int index) const;
    uint32_t getLoginDays() const { return loginDays_; }
    bool isClaimed() const { return claimed_; }
    UI_logingift* getLayout() const { return layout_; }

private:
    UI_logingift* layout_ = nullptr;  // child of the screen
    uint32_t loginDays_ = 0;
    uint32_t secondValue_ = 0;  // kept, not shown
    bool claimed_ = false;
};
