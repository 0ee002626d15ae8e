// The bun shop "ui_active_fox", a timed event: three tabs of three rows, each row asking the
// player to hand in hero cards, props or items (line-up cards and worn items do not count) for
// two amounts of money or gold. The player picks an exchangeable row (the highest one is
// picked by itself until the player picks) and opens one of two closed buns; the server
// answers with an amount, and the bun opens good when it equals the row's two amounts
// together, poor otherwise. The offers are refreshed free while free refreshes remain, then
// for gold at a rising, capped price. The screen removes itself when the event is not running
// and when closed. Game thread only.
#pragma once

#include <array>
#include <cstdint>

#include "screens/common/dragguard.h"
#include "screens/common/tablelistcomponent.h"

class Table_foxactive;
class UI_active_fox;
class UI_active_fox_cell;
class UI_active_fox_explain;

namespace msg {
class baozipu_cell_info;
}

class RecoverComponent : public TableListComponent {
public:
    static constexpr const char* kScreenName = "ui_active_fox";
    static constexpr int kRows = 3;
    static constexpr int kTabs = 3;
    static constexpr float kRowWidth = 600;
    static constexpr float kRowHeight = 130;
    static constexpr float kRowX = 32;
    static constexpr int kIconSize = 2;
    static constexpr uint32_t kMoneyIcon = 810;
    static constexpr uint32_t kGoldIcon = 815;
    static constexpr int kRefreshMode = 25;
    static constexpr size_t kRefreshTextBuffer = 60;
    static constexpr int kEffectZ = 100;
    static constexpr int kClickMeTag = 100;
    static constexpr const char* kClickMeFile = "ccb/baozipu3.ccbi";
    static constexpr const char* kGoodFile = "ccb/baozipu.ccbi";
    static constexpr const char* kPoorFile = "ccb/baozipu2.ccbi";
    static constexpr float kCellStateDelay = 0.1f;
    static constexpr float kClickMeDelay = 0.5f;
    static constexpr float kBunsBackDelay = 1.5f;
    // Reminders.
    static constexpr int kNoGold = 1;
    static constexpr int kThirdTabVip = 107;
    static constexpr int kRowGone = 108;
    static constexpr int kNoRow = 109;
    static constexpr int kMoney = 177;
    static constexpr int kGold = 178;
    static constexpr int kEventLeft = 192;
    static constexpr int kRefreshPrice = 301;  // a format taking the price
    static constexpr int kOwned = 302;

    RecoverComponent() = default;
    ~RecoverComponent() override;
    const char* getClassName() const override { return "RecoverComponent"; }

    // The layout, the table of three rows in "mc_touch", the open buns and the rules hidden.
    void onCreationComplete() override;
    // The first tab; the event's times and the click-me hint every second.
    void onShow() override;
    void onHide() override;
    // Without offers nothing; otherwise the rows, the times, the tabs.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    unsigned int numberOfCellsInTableView(engine::TableView*) override { return kRows; }
    engine::Size tableCellSizeForIndex(engine::TableView*, unsigned int) override {
        return engine::Size(kRowWidth, kRowHeight);
    }

    // Row `row` of the current tab: its count of suitable cards, props or items stored, and
    // whether it reaches the number the row asks for.
    bool isCanExchange(int row);
    void setCellData(UI_active_fox_cell* cell, int row);
    // The bars of the three rows, the row of `cell` the selected one.
    void setSelectState(UI_active_fox_cell* cell);
    // The tabs the VIP level opens, the current one selected.
    void updateSelectState();
    // The refresh count-down, the free refreshes, the event's time left (or the screen removed).
    void setOtherInfo(float = 0);
    // The rows recounted and redrawn (the server's answer to an opening).
    void setCellState();
    // The server's amount for the opened bun: the good or poor effect and open bun.
    void setReward(uint32_t amount);
    // The gold-priced refresh confirmed.
    void onConfirmRefreshFoxActive();

    // The price of the next paid refresh: (done + 1) steps, at most the cap.
    static uint32_t refreshPriceFor(uint32_t done, uint32_t step, uint32_t cap);

    int getTab() const { return tab_; }
    int getSelectedRow() const { return selectedRow_; }
    int getRowCount(int row) const { return row >= 0 && row < kRows ? rowCounts_[size_t(row)] : 0; }
    int getTarget() const { return target_; }
    uint32_t getResult() const { return result_; }
    bool canOpen() const { return canOpen_; }
    bool isIdle() const { return idle_; }
    uint32_t getRefreshPrice() const { return refreshPrice_; }
    UI_active_fox* getLayout() const { return layout_; }
    UI_active_fox_explain* getExplain() const { return explain_; }
    nak2000::NAK_TableView* getTable() const { return table_; }
    // The row layout of the table's cell that shows row `row` now, or null.
    UI_active_fox_cell* cellOfRow(int row) const;

protected:
    engine::Node* createRow(unsigned int idx) override;
    void fillRow(engine::Node* row, unsigned int idx, int mode) override;

private:
    // The current tab's entry of the offers, or null.
    const msg::baozipu_cell_info* currentTab() const;
    bool hasOffers() const;
    // The foxactive row of row `row` of the current tab, or null.
    const Table_foxactive* rowAt(int row) const;
    // A row's bars: exchangeable, selected (only when exchangeable) or neither.
    static void showBars(UI_active_fox_cell* cell, bool exchangeable, bool selected);
    // Row `row` selected (its layout, when shown, marked), can be opened, its target kept.
    void selectRow(int row, UI_active_fox_cell* layout);
    void chooseTab(int tab);
    void refreshOffers();
    // Opens bun 1 or 2 when a row can be opened and no opening runs.
    void open(int bun);
    void delayRecover();
    void delayCellState(float);
    void recoverEffect(float);
    void refreshBtn(float);
    void clickmeEffect(float);
    void removeClickMe();
    void setRewardPosition(bool good);
    void addEffectByResult(bool good);

    UI_active_fox* layout_ = nullptr;           // child of the screen
    UI_active_fox_explain* explain_ = nullptr;  // child of the screen
    nak2000::NAK_TableView* table_ = nullptr;   // in "mc_touch"
    DragGuard drag_;
    int tab_ = 0;
    uint32_t freeRefreshes_ = 0;
    int selectedRow_ = 0;
    std::array<int, kRows> rowCounts_{};
    uint32_t result_ = 0;
    int target_ = 0;
    int bun_ = 0;
    bool canOpen_ = false;
    bool autoSelect_ = true;
    bool idle_ = true;
    uint32_t refreshPrice_ = 0;
};
