// The robbing screen "ui_pvp": three tabs over one list area ("mc_touch"), each a scroll list
// of its own. Tab 1 lists the matched opponents (name, yesterday's rank, a money picture by the
// opponent's gold, two line-up heroes, the fight control "mc_go") with the day's counters and
// the paid refresh; tab 2 yesterday's podium and today's ranking with the visit control; tab 3
// the exchange goods of the pvpExchange table, bought with exploit within each good's count
// limit and VIP level. Opponents and rankings come from PVPUserManager, the six counters and
// the exchange counts from the PvP replies (through PvpScreenHooks). Kept while hidden.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "proto/message.pb.h"
#include "screens/common/dragguard.h"
#include "screens/common/verticalscrolllist.h"
#include "ui/uicompoment.h"

class BaseUser;
class Table_pvpExchange;
class UI_pvp;
class UI_pvp_cell;
class UI_pvp_exchangecell;
class UI_pvp_rankcell;

namespace nak2000 {
class NAK_UILoader;
}

enum PVP_UI_TYPE {
    PVP_UI_TYPE_NONE = 0,
    PVP_UI_TYPE_USER = 1,      // the opponents
    PVP_UI_TYPE_RANK = 2,      // yesterday's podium and today's ranking
    PVP_UI_TYPE_EXCHANGE = 3,  // the exchange goods
};

class PVPComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_pvp";
    static constexpr int kZOrder = 1000;  // the confirm box's
    static constexpr float kUserRowHeight = 153;
    static constexpr float kRankRowHeight = 125;
    static constexpr float kExchangeRowHeight = 178;
    static constexpr float kListMargin = 20;
    static constexpr float kShortRankHeight = 220;  // three or fewer entries: the podium alone
    static constexpr int kExchangeTagBase = 1000;
    static constexpr int kMinEnergy = 10;
    static constexpr uint32_t kMaxRobbedToday = 2;
    static constexpr int kLastVisitRow = 9;  // ranking rows past it show no visit control
    static constexpr int kPodiumPlaces = 3;

    // Reminders: the day's counters (tab 1 and 2), the exploit (tab 3), the cells' texts, the
    // refusals.
    static constexpr int kUserTip = 255;
    static constexpr int kRankTip = 260;
    static constexpr int kExchangeTip = 262;
    static constexpr int kRankPrefix = 254;
    static constexpr int kTodayRank = 259;
    static constexpr int kGoldUnit = 257;
    static constexpr int kExploitUnit = 261;
    static constexpr int kTimesLeft = 248;
    static constexpr int kVipNeeded = 249;
    static constexpr int kExchangeQuestion = 263;
    static constexpr int kRobbedTooOften = 100;
    static constexpr int kNoRefreshLeft = 101;
    static constexpr int kExchangedAll = 102;
    static constexpr int kExploitShort = 103;
    // Confirm box modes and the lack-of-energy prompt's kind.
    static constexpr int kRefreshMode = 5;
    static constexpr int kVipMode = 9;
    static constexpr int kExchangeMode = 15;
    static constexpr int kEnergyKind = 4;

    PVPComponent() = default;
    ~PVPComponent() override;
    const char* getClassName() const override { return "PVPComponent"; }

    // The layout, the three lists (hidden), tab 1 (which asks for the counters and, with no
    // opponent yet, a free match) and the exchange list built once.
    void onCreationComplete() override;
    // A block's integer becomes the current tab; when not 0 the tab is re-applied without a
    // request. Without a block the last tab stays.
    void onShow() override;
    // The opponents and the ranking rebuilt from PVPUserManager.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onHide() override {}
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                               engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // Switches to the tab; a change to tab 1 asks for the counters (and a free match while no
    // opponent is listed).
    void setShowType(int type);
    // The PvP info reply's six values, taken only on tab 1.
    void setUserInfoData(const std::array<uint32_t, 6>& values);
    // How often the item was exchanged already (the entry inserted when absent).
    void setExchangeTime(uint32_t itemId, uint32_t times);
    // Every exchange row's name line from the counts.
    void updateExchange();
    // The exploit tip, only on tab 3.
    void setExchangeTip();

    void start_battle(uint32_t opponentId);
    void beginExchange(UI_pvp_exchangecell* cell);
    // The VIP level an exchange row needs: that of the first row in table order exchanging
    // the same item.
    static int getLimitLevel(const Table_pvpExchange* row);
    // The money picture's digit for the opponent's gold.
    static int moneyImage(int64_t money);

    void fillTypeUserCellData(UI_pvp_cell* cell, const BaseUser* user);
    void fillTypeRankCellData(UI_pvp_rankcell* cell, const msg::pvp_user_info& entry, int index);
    void fillTypeExchangeCellData(UI_pvp_exchangecell* cell, const Table_pvpExchange* row,
                                  int index);
    static void fillLoaderMoney(nak2000::NAK_UILoader* holder, int64_t money);

    void onConfirmRefreshUser();
    void onConfirmPvpExchange();

    UI_pvp* getLayout() const { return layout_; }
    int getShowType() const { return currentTab_; }
    const VerticalScrollList& getUserList() const { return users_; }
    const VerticalScrollList& getRankList() const { return ranks_; }
    const VerticalScrollList& getExchangeList() const { return exchanges_; }
    float getUserHeight() const { return userHeight_; }
    float getRankHeight() const { return rankHeight_; }
    float getExchangeHeight() const { return exchangeHeight_; }
    int getPendingExchange() const { return pendingExchange_; }
    const std::map<int, int>& getExchangeTimes() const { return exchangeTimes_; }

private:
    void rebuildUsers();
    void rebuildRanks();
    void buildExchange();
    void applyTab();
    void setUserTip();
    void setRankTip();
    void showList(int tab, bool visible);
    VerticalScrollList* listOf(int tab);

    UI_pvp* layout_ = nullptr;  // child of the screen
    DragGuard drag_;            // over the opponent list
    int currentTab_ = PVP_UI_TYPE_NONE;
    VerticalScrollList users_;
    VerticalScrollList ranks_;
    VerticalScrollList exchanges_;
    float userHeight_ = 0;
    float rankHeight_ = 0;
    float exchangeHeight_ = 0;
    int exchangeCount_ = 0;
    std::array<int32_t, 6> info_{};
    int pendingExchange_ = 0;
    std::map<int, int> exchangeTimes_;  // item id -> times exchanged
};
