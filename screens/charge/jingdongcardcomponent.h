// The gift-card screen "ui_huafei_jingdong" of the phone-credit rebate event: the card the
// server awarded for the selected day, its amount, number and password. The number and the
// password are held by OthersManager only while this screen shows: hiding it empties its
// labels and has OthersManager forget both (the log-out does too). They are never logged.
// Every update copies the event's data from OthersManager. Game thread only.
#pragma once

#include "manager/features/othersrecords.h"
#include "ui/uicompoment.h"

class UI_huafei_jingdong;

class JingDongCardComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_huafei_jingdong";
    static constexpr int kAmountAfter = 210;
    static constexpr int kNumberBefore = 211;
    static constexpr int kPasswordBefore = 212;

    JingDongCardComponent() = default;
    ~JingDongCardComponent() override;
    const char* getClassName() const override { return "JingDongCardComponent"; }

    void onCreationComplete() override;
    void onShow() override {}
    // The card's texts emptied and the card forgotten.
    void onHide() override;
    // The event's data copied; with a card its texts.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) override {}
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The selected day's card amount, the card's number and its password.
    void setCardInfo();

    const ChargeRewardRecord& getData() const { return data_; }
    UI_huafei_jingdong* getLayout() const { return layout_; }

private:
    UI_huafei_jingdong* layout_ = nullptr;  // child of the screen
    ChargeRewardRecord data_;
};
