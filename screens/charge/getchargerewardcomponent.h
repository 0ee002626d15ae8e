// The day screen "ui_huafei_second" of the phone-credit rebate event: the day OthersManager's
// selection names, with up to three items, its phone-credit or gift-card prize and the claim
// buttons. "btn_get" claims the items; the prize button opens the phone-number form for
// phone credit, or asks the confirm box (mode 36) before it claims a gift card. A claim sends
// the tier's amount and the day counted from 1 (the phone form sends its own numbers). The
// server answers a claim with the event's data again and a gift card with its number and
// password, which shows the card screen (showUI). Every update copies the event's data from
// OthersManager. Game thread only.
#pragma once

#include <array>

#include "manager/features/othersrecords.h"
#include "ui/uicompoment.h"

class UI_huafei_second;

namespace nak2000 {
class NAK_UIContainer;
}

class GetChargeRewardComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_huafei_second";
    static constexpr const char* kPhoneScreen = "ui_huafei_phone";
    static constexpr const char* kCardScreen = "ui_huafei_jingdong";
    static constexpr int kCardQuestion = 36;  // the confirm box's mode, with the card amount
    static constexpr int kAmountAfter = 209;
    static constexpr int kAlreadyClaimed = 49;
    static constexpr int kNotYetDue = 145;
    static constexpr int kIconSize = 3;

    GetChargeRewardComponent() = default;
    ~GetChargeRewardComponent() override;
    const char* getClassName() const override { return "GetChargeRewardComponent"; }

    // The layout and its three item containers.
    void onCreationComplete() override;
    void onShow() override {}
    void onHide() override {}
    // The event's data copied; with a tier the selected day (setUIInfo).
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) override {}
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The selected day: its prize panel, its items, the claim button, its prize and title.
    void setUIInfo();
    // The confirm box's OK for a gift card: the card claimed while the day is claimable.
    void showCardInfo();
    // The gift-card screen "ui_huafei_jingdong" shown.
    void showUI();

    const ChargeRewardRecord& getData() const { return data_; }
    UI_huafei_second* getLayout() const { return layout_; }

private:
    // The selected day of the copy and its tier's amount; null for a day outside the data.
    const recharge::chargeDayConfig* day(uint32_t* consume = nullptr) const;
    void claimItems();
    void openPrize();

    UI_huafei_second* layout_ = nullptr;  // child of the screen
    std::array<nak2000::NAK_UIContainer*, 3> items_{};
    ChargeRewardRecord data_;
};
