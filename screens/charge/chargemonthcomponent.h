// The monthly card's calendar "ui_charge_month": 30 day marks in rows of six, the days the
// player has already claimed (the month record's `gettimes`) marked done. Its close and
// accept buttons both hide it. Game thread only.
#pragma once

#include "ui/uicompoment.h"

class UI_charge_month;

namespace engine {
class Node;
}

class ChargeMonthComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_charge_month";
    static constexpr int kDays = 30;
    static constexpr int kDaysARow = 6;
    static constexpr float kFirstX = 12;
    static constexpr float kColumnGap = 6;
    static constexpr float kRowGap = 4;

    ChargeMonthComponent() = default;
    ~ChargeMonthComponent() override;
    const char* getClassName() const override { return "ChargeMonthComponent"; }

    void onCreationComplete() override;
    // The day cells made again from the month record.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onShow() override {}
    void onHide() override {}
    virtual void onUpdate() {}
    void onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) override {}
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    UI_charge_month* getLayout() const { return layout_; }
    // The node in "mc_daily" that holds the day cells.
    engine::Node* getDays() const { return days_; }

private:
    UI_charge_month* layout_ = nullptr;  // child of the screen
    engine::Node* days_ = nullptr;       // child of "mc_daily"
};
