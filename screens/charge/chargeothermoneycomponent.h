// The custom amount of the recharge screen, "ui_charge_othermoney": an amount of 1 to 1000
// yuan typed into an edit box and handed to the pay view as the recharge screen's packs are.
// The box shows its prompt when the dialog shows and is emptied when touched; the return key
// writes the amount back as read (an amount above 1000 as "1000"). The amount is read from
// the leading digits with a range check, so that no digit string overflows or wraps into
// the range. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/editboxdelegate.h"
#include "ui/uicompoment.h"

class UI_charge_othermoney;

class ChargeOtherMoneyComponent : public UICompoment, public engine::EditBoxDelegate {
public:
    static constexpr const char* kScreenName = "ui_charge_othermoney";
    static constexpr uint32_t kLowest = 1;
    static constexpr uint32_t kHighest = 1000;
    static constexpr int kPrompt = 574;
    static constexpr int kOutOfRange = 25;

    ChargeOtherMoneyComponent() = default;
    ~ChargeOtherMoneyComponent() override;
    const char* getClassName() const override { return "ChargeOtherMoneyComponent"; }

    // The layout, with this screen as the edit box's delegate.
    void onCreationComplete() override;
    // The prompt in the box.
    void onShow() override;
    void onHide() override {}
    void update() override {}
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) override {}
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    void editBoxTextChanged(engine::EditBox*, const std::string&) override {}
    // The amount written back: above 1000 as "1000", else as read ("abc" as "0").
    void editBoxReturn(engine::EditBox* box) override;

    // The leading decimal digits of the text as a number: 0 without any, and kHighest + 1 for
    // every value above kHighest, however many digits, so that a long string never wraps.
    static uint32_t amountOf(const std::string& text);

    UI_charge_othermoney* getLayout() const { return layout_; }

private:
    UI_charge_othermoney* layout_ = nullptr;  // child of the screen
};
