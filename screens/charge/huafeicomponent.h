// The phone-number form "ui_huafei_phone" of the phone-credit rebate event: the number typed
// into "txt_detail" claims the phone credit of the day OthersManager's selection names. This
// claim names the tier by its place among the tiers and the day counted from 0 (the day
// screen's claims send the tier's amount and the day counted from 1), on its own channel, and
// sends the number as typed. Every update copies the event's data from OthersManager. Game
// thread only.
#pragma once

#include "manager/features/othersrecords.h"
#include "ui/uicompoment.h"

class UI_huafei_phone;

class HuafeiComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_huafei_phone";
    static constexpr int kAlreadyClaimed = 97;

    HuafeiComponent() = default;
    ~HuafeiComponent() override;
    const char* getClassName() const override { return "HuafeiComponent"; }

    void onCreationComplete() override;
    void onShow() override {}
    void onHide() override {}
    // The event's data copied.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) override {}
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The claim of the typed number while the day is claimable; reminder 97 once claimed.
    void claim();

    const ChargeRewardRecord& getData() const { return data_; }
    UI_huafei_phone* getLayout() const { return layout_; }

private:
    UI_huafei_phone* layout_ = nullptr;  // child of the screen
    ChargeRewardRecord data_;
};
