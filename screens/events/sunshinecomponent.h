// The sunshine shop "ui_sunshine": an event shop of two lists of offers, the normal shop (mode
// 1) and the high shop (mode 2, open to players of level 40 and VIP 9 or more, and to everybody
// during the server's high sunshine period). Each offer is a hero or an item bought once for
// sunshine tokens (item 850), money or gold, one cell 153 points high in a vertical scroll
// list. The list is asked for on every show and redrawn when the server's list arrives; it is
// refreshed for a refresh stone (item 851) or for gold; the sale entry leads to the card
// option screen in its sale mode. A touch that drags the list does nothing but "mc_close".
// Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "manager/features/othersrecords.h"
#include "screens/common/dragguard.h"
#include "screens/common/verticalscrolllist.h"
#include "ui/uicompoment.h"

class Table_sunshine;
class UI_sunshine;
class UI_sunshine_cell;

class SunShineComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_sunshine";
    static constexpr const char* kSaleScreen = "ui_equip_option";
    static constexpr const char* kTipsScreen = "ui_itemtips";
    static constexpr uint32_t kTokenItem = 850;
    static constexpr uint32_t kStoneItem = 851;
    static constexpr int kNormalMode = 1;
    static constexpr int kHighMode = 2;
    static constexpr int kCellHeight = 153;
    static constexpr int kContentMargin = 20;
    static constexpr int kCellTop = 173;  // the first cell's distance below the content's top
    static constexpr float kCellLeft = 70;
    static constexpr int kIconSize = 3;
    static constexpr int kSaleMode = 5;  // the card option screen's sale of cards
    static constexpr int kRefreshMode = 8;
    static constexpr int kBuyMode = 23;
    static constexpr int kTipsZ = 499;
    static constexpr size_t kBuyTextBuffer = 60;
    // The privilege of the high shop: above these.
    static constexpr uint32_t kHighLevelAbove = 39;
    static constexpr int kHighVipAbove = 8;
    // Reminders.
    static constexpr int kTokens = 489;
    static constexpr int kNextRefresh = 490;
    static constexpr int kNormalPrice = 491;
    static constexpr int kStones = 492;
    static constexpr int kStonesAfter = 204;
    static constexpr int kHighPrice = 493;
    static constexpr int kHighPrivileged = 494;
    static constexpr int kHighPeriod = 495;      // a format taking the count-down
    static constexpr int kHighPeriodTick = 499;  // the same, every second
    static constexpr int kHighClosed = 125;
    static constexpr int kBought = 126;
    static constexpr int kNoTokens = 127;
    static constexpr int kNoMoney = 26;
    static constexpr int kNoGold = 1;
    static constexpr int kTokenPrice = 489;
    static constexpr int kMoneyPrice = 177;
    static constexpr int kGoldPrice = 178;
    static constexpr int kBuyTokens = 486;  // formats taking the price and the name
    static constexpr int kBuyMoney = 487;
    static constexpr int kBuyGold = 488;

    SunShineComponent() = default;
    ~SunShineComponent() override;
    const char* getClassName() const override { return "SunShineComponent"; }

    // The layout and the scroll list over "mc_touch"; mode 1.
    void onCreationComplete() override;
    // The block's mode when given; the count-down every second; the current list asked for.
    void onShow() override;
    void onHide() override;
    // The cells rebuilt from the manager's list of the mode, the texts and the tabs.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The offers of the screen's mode, in the server's order.
    void getCurItemList();
    // The token count, the refresh count-down, the price and stone texts of the mode.
    void updateTips();
    // One cell per offer, the content's size and the scroll position.
    void updateItemList();
    // Only the mode's tab selected.
    void updateSelectState();
    // Offer `index` (its row, null for a missing row) into the cell.
    void fillCellData(UI_sunshine_cell* cell, const Table_sunshine* row, int index);
    // The next refresh's count-down, and in mode 2 the high period's.
    void countDown(float = 0);
    // The buy question of the touched cell's offer, or the toast that says why not.
    void onClickExchange(nak2000::NAK_UISprite* button);
    void onConfirmExchange();
    void onConfirmRefresh();

    // The player may use the high shop now: the privilege, or the high period running.
    static bool highShopOpen();
    // The cell's y for offer `index` in content `height` high.
    static float cellY(int height, int index) {
        return float(height - kCellHeight * index - kCellTop);
    }

    int getMode() const { return mode_; }
    int getContentHeight() const { return contentHeight_; }
    const std::vector<SunShineSlot>& getOffers() const { return offers_; }
    UI_sunshine* getLayout() const { return layout_; }
    const VerticalScrollList& getList() const { return list_; }
    uint32_t getChosenId() const { return chosenId_; }
    uint32_t getChosenIndex() const { return chosenIndex_; }

private:
    // The refresh asked for: a stone at once, or the price question.
    void refresh();
    void askRefresh();

    UI_sunshine* layout_ = nullptr;  // child of the screen
    VerticalScrollList list_;
    DragGuard drag_;
    std::vector<SunShineSlot> offers_;
    int contentHeight_ = 0;
    int previousHeight_ = 0;
    bool scrollToTop_ = false;
    int mode_ = kNormalMode;
    uint32_t chosenId_ = 0;
    uint32_t chosenIndex_ = 0;
};
