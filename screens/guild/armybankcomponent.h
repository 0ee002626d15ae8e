// The guild bank "ui_armybank": the bank's level, deposits, shared assets and daily rate, the
// player's next deposit offer (the "armybankinfo" row of the player's deposit count: amount,
// term, expected income, contribution, the bank level it needs), the day task that raises the
// bank's level (money or diamonds and materials), the level's progress and the bank's history
// as rich text. The content scrolls vertically inside "mc_touch"; a touch that dragged it is
// no tap. Every showing asks for the bank, whose reply refreshes the screen. The deposit list
// is "ui_armybank_draw". Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "screens/common/dragguard.h"
#include "ui/uicompoment.h"

class UI_gang_bank;
class CCMediaText;

namespace nak2000 {
class NAK_ScrollView;
}

class ArmyBankComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_armybank";
    static constexpr int kScrollTag = 100;
    static constexpr int kHistoryParagraphs = 5;
    static constexpr int kHistoryZOrder = 10;
    static constexpr int kTaskMaterialsShort = 72;

    ArmyBankComponent() = default;
    ~ArmyBankComponent() override;
    const char* getClassName() const override { return "ArmyBankComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    void refreshView();
    void onClickDeposit();
    void onClickDoTask();

    // The expected income of a deposit: amount x daily rate (hundredths of a percent) x whole
    // hours / 240000, in 64 bits.
    static uint64_t expectedIncome(uint64_t amount, uint32_t interest, uint32_t hours);
    // The bar's share: experience / need, at most 1, and full for a need of 0.
    static float levelShare(uint32_t exp, int need);

    UI_gang_bank* getLayout() const { return layout_; }
    CCMediaText* getHistory() const { return history_; }
    nak2000::NAK_ScrollView* getScrollView() const { return scrollView_; }
    bool materialsEnough() const { return materialsEnough_; }

private:
    void refreshBankUpgradeUI();
    void refreshBankInOroutUI();
    void refreshUpgradeProgress();
    void refreshBankOpHistory();
    void showMaterialDetail(int kind, uint64_t id, uint32_t needed);

    UI_gang_bank* layout_ = nullptr;                 // child of the screen
    CCMediaText* history_ = nullptr;                 // in "mc_all"
    nak2000::NAK_ScrollView* scrollView_ = nullptr;  // in "mc_touch", holds "mc_all"
    bool materialsEnough_ = true;
    DragGuard drag_;
};
