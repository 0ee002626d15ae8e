// The robbing screen "ui_pvp": its three tabs (the counters' tips, reminders 255, 260 and 262
// with the exploit; the refresh counter), the opponent rows (" Lv", reminder 254 with the rank
// or "1000+", the money pictures by gold, rows 153 high from the top of a list 20 higher), the
// ranking (yesterday's podium with reminders 256 to 258, today's rows 125 apart with reminder
// 259 and the visit control up to entry 9 for ids not negative as signed 32-bit values; 220
// high for three entries or fewer), the exchange goods (reminders 248, 249, 261, 263; the VIP
// level of the first row of the same item; refusals 102 and 103, the VIP box first), the
// fight's checks (energy 10, three robberies today: reminder 100; a drag is no tap) and the
// paid refresh (confirm box mode 5, or at once without the counter; reminder 101). Requests
// are compared as bytes with pvp_requests.py.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handler/pvpscreenhooks.h"
#include "handler/replyscreenhooks.h"
#include "layouts/UI_pvp.h"
#include "layouts/UI_pvp_cell.h"
#include "layouts/UI_pvp_exchangecell.h"
#include "layouts/UI_pvp_rank_yesterday.h"
#include "layouts/UI_pvp_rankcell.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "pvp_rig.h"
#include "screens/pvp/pvpcomponent.h"
#include "screens/pvp/pvpembattlecomponent.h"

namespace pvpscreentest {
namespace {

constexpr const char* kPvp = "ui_pvp";

// Raven: rank 7, 50000 gold, robbed once today, two line-up heroes; Slate: rank 0, 5000000
// gold, robbed three times; a robot ranked 1200 with 4999999 gold.
constexpr const char* kOpponents =
    "user_list { charid: 25001 playername: \"Raven\" level: 32 yestoday_rank: 7 gold_num: 50000 "
    "today_pvp_time: 1 battle_card { dwbaseid: 9990 qwthisid: 11 } battle_card { dwbaseid: 9991 "
    "qwthisid: 12 } } "
    "user_list { charid: 25002 playername: \"Slate\" level: 28 yestoday_rank: 0 gold_num: "
    "5000000 today_pvp_time: 3 battle_card { dwbaseid: 9991 qwthisid: 21 } } "
    "user_list { charid: 2147483649 robotid: 3 playername: \"Iron Golem\" level: 30 "
    "yestoday_rank: 1200 gold_num: 4999999 }";

msg::pvp_user_info entry(uint32_t id, const std::string& name, uint32_t gold) {
    msg::pvp_user_info user;
    user.set_charid(id);
    user.set_playername(name);
    user.set_wingold(gold);
    return user;
}

class PvpScreenTest : public pvptest::PvpRig {
protected:
    PVPComponent* pvp() { return screenOf<PVPComponent>(kPvp); }
    void setOpponents(const std::string& text) {
        PVPUserManager::getInstance()->setPvpMatchUsers(fromText<msg::pack_pvp_match_user>(text));
    }
    // Yesterday's three (the third an empty place), then `today` rows; row 3 + 1 a robot.
    static void setRanking(int today) {
        PVPUserManager* users = PVPUserManager::getInstance();
        users->clear_lueduoRankList();
        users->addLueduoRankUser(entry(25011, "Apex", 90000));
        users->addLueduoRankUser(entry(25012, "Brand", 80000));
        users->addLueduoRankUser(entry(0, "", 0));
        for (int i = 0; i < today; ++i) {
            const uint32_t id = i == 1 ? 2147483650u : 25013 + uint32_t(i);
            users->addLueduoRankUser(entry(id, "Row" + std::to_string(i), 70000 - 1000 * i));
        }
    }
    void showPvp(UIComponentPara* block = nullptr) {
        showScreen(kPvp, 0, block);
        ASSERT_NE(pvp(), nullptr);
    }
    std::vector<UI_pvp_cell*> userCells() {
        std::vector<UI_pvp_cell*> cells;
        for (engine::Node* row : pvp()->getUserList().getRows())
            cells.push_back(dynamic_cast<UI_pvp_cell*>(row));
        return cells;
    }
    UI_pvp_exchangecell* exchangeCell(int index) {
        return dynamic_cast<UI_pvp_exchangecell*>(
            pvp()->getExchangeList().getContainer()->getChildByTag(1000 + index));
    }
    static void setInfo(std::array<uint32_t, 6> values) {
        PvpScreenHooks::get().setUserInfoData(values);
    }
    // A touch's begin and end on the widget, handed to the screen as the framework reports
    // them (for widgets the sample layouts draw under others).
    void touch(nak2000::NAK_UISprite* widget) {
        pvp()->onTouchBeginCompoment(widget, nullptr, nullptr);
        pvp()->onTouchEndCompoment(widget, nullptr, nullptr);
    }
};

TEST_F(PvpScreenTest, TheFirstShowingAsksForTheCountersAndAFreeMatch) {
    showPvp();
    EXPECT_EQ(takeRequests(), expected({"info", "match_free"}));
    EXPECT_EQ(pvp()->getShowType(), PVP_UI_TYPE_USER);
    // With opponents listed, a change back to tab 1 asks only for the counters.
    setOpponents(kOpponents);
    pvp()->setShowType(PVP_UI_TYPE_EXCHANGE);
    EXPECT_TRUE(takeRequests().empty());
    pvp()->setShowType(PVP_UI_TYPE_USER);
    EXPECT_EQ(takeRequests(), expected({"info"}));
    // The tab already current asks nothing.
    pvp()->setShowType(PVP_UI_TYPE_USER);
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(PvpScreenTest, EachTabShowsItsListItsButtonAndItsTip) {
    showPvp();
    setInfo({3, 5, 2, 120, 0, 4});
    UI_pvp* layout = pvp()->getLayout();
    struct Case {
        int tab;
        const char* tip;
    } cases[] = {
        {PVP_UI_TYPE_USER, "R255 3 5 2"},
        {PVP_UI_TYPE_RANK, "R260 3 2 120"},
        {PVP_UI_TYPE_EXCHANGE, "R262:15"},
        {PVP_UI_TYPE_USER, "R255 3 5 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        pvp()->setShowType(c.tab);
        EXPECT_EQ(textAt("ui_pvp/txt_info"), c.tip);
        EXPECT_EQ(layout->getMc_battle()->getBtn_hero()->isSelected(), c.tab == 1);
        EXPECT_EQ(layout->getMc_rank()->getBtn_equip()->isSelected(), c.tab == 2);
        EXPECT_EQ(layout->getMc_exchange()->getBtn_item()->isSelected(), c.tab == 3);
        EXPECT_EQ(pvp()->getUserList().getScrollView()->isVisible(), c.tab == 1);
        EXPECT_EQ(pvp()->getRankList().getScrollView()->isVisible(), c.tab == 2);
        EXPECT_EQ(pvp()->getExchangeList().getScrollView()->isVisible(), c.tab == 3);
        EXPECT_EQ(layout->getMc_refresh()->isVisible(), c.tab == 1);
        EXPECT_EQ(layout->getMc_refresh_num()->isVisible(), c.tab == 1);
    }
    EXPECT_EQ(textAt("ui_pvp/mc_refresh_num/txt_num"), "4");
    // Value 5 not 0 hides the counter; the values are taken on tab 1 only.
    setInfo({3, 5, 2, 120, 1, 4});
    EXPECT_FALSE(layout->getMc_refresh_num()->isVisible());
    pvp()->setShowType(PVP_UI_TYPE_RANK);
    setInfo({9, 9, 9, 9, 9, 9});
    EXPECT_EQ(textAt("ui_pvp/txt_info"), "R260 3 2 120");
    // The exploit tip follows the player's exploit, only on tab 3.
    MainCharacter::getInstance()->getPlayerBaseInfo().exploit = 40;
    ReplyScreenHooks::get().setExchangeTip();
    EXPECT_EQ(textAt("ui_pvp/txt_info"), "R260 3 2 120");
    pvp()->setShowType(PVP_UI_TYPE_EXCHANGE);
    ReplyScreenHooks::get().setExchangeTip();
    EXPECT_EQ(textAt("ui_pvp/txt_info"), "R262:40");
}

TEST_F(PvpScreenTest, ABlockChoosesTheTabWithoutARequest) {
    showPvp();
    takeRequests();
    UIManager::sharedDirector()->hide(kPvp);
    runFrames(10);
    showPvp(intBlock(3));
    EXPECT_EQ(pvp()->getShowType(), PVP_UI_TYPE_EXCHANGE);
    EXPECT_TRUE(pvp()->getExchangeList().getScrollView()->isVisible());
    EXPECT_TRUE(takeRequests().empty());
    // Without a block the last tab stays.
    UIManager::sharedDirector()->hide(kPvp);
    runFrames(10);
    showPvp();
    EXPECT_EQ(pvp()->getShowType(), PVP_UI_TYPE_EXCHANGE);
    // An integer 0 leaves no tab current, so that the next switch to tab 1 is a change.
    UIManager::sharedDirector()->hide(kPvp);
    runFrames(10);
    showPvp(intBlock(0));
    EXPECT_EQ(pvp()->getShowType(), PVP_UI_TYPE_NONE);
    pvp()->setShowType(PVP_UI_TYPE_USER);
    EXPECT_EQ(takeRequests(), expected({"info", "match_free"}));
}

TEST_F(PvpScreenTest, OpponentRowsShowNameRankMoneyAndHeroesFromTheTop) {
    setOpponents(kOpponents);
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        UIManager::sharedDirector()->remove(kPvp);
        runFrames(10);
        useHeight(height);
        showPvp();
        setInfo({3, 5, 2, 120, 0, 4});
        const std::vector<UI_pvp_cell*> cells = userCells();
        ASSERT_EQ(cells.size(), 3u);
        struct Row {
            uint32_t id;
            const char* info;
            const char* rank;
            const char* money;
        } rows[] = {{25001, "Raven Lv32", "R254:7", "itemicon/img_pvp_money2"},
                    {25002, "Slate Lv28", "R254:1000+", "itemicon/img_pvp_money5"},
                    {2147483649u, "Iron Golem Lv30", "R254:1000+", "itemicon/img_pvp_money4"}};
        const float listHeight = 3 * 153 + 20;
        for (size_t i = 0; i < cells.size(); ++i) {
            ASSERT_NE(cells[i], nullptr);
            EXPECT_EQ(cells[i]->getUIUInt32Data(), rows[i].id);
            EXPECT_EQ(cells[i]->getTxt_info()->getString(), rows[i].info);
            EXPECT_EQ(cells[i]->getTxt_rank()->getString(), rows[i].rank);
            EXPECT_EQ(cells[i]->getLoader_money()->getCurrentPath().rfind(rows[i].money, 0), 0u)
                << cells[i]->getLoader_money()->getCurrentPath();
            EXPECT_FLOAT_EQ(cells[i]->getPositionY(), listHeight - 153 * float(i + 1));
        }
        // The first hero in the right holder, the second in the left one; Slate has one.
        EXPECT_FALSE(cells[0]->getLoader_item_1()->getLoader_icon()->getCurrentPath().empty());
        EXPECT_FALSE(cells[0]->getLoader_item_0()->getLoader_icon()->getCurrentPath().empty());
        EXPECT_FALSE(cells[1]->getLoader_item_1()->getLoader_icon()->getCurrentPath().empty());
        EXPECT_TRUE(cells[1]->getLoader_item_0()->getLoader_icon()->getCurrentPath().empty());
        nak2000::NAK_ScrollView* view = pvp()->getUserList().getScrollView();
        EXPECT_FLOAT_EQ(view->getContentSize().height, listHeight);
        EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height - listHeight);
        screenshot("pvp_opponents_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(PvpScreenTest, MoneyPicturesFollowTheGoldBands) {
    struct Case {
        int64_t money;
        int image;
    } cases[] = {{0, 1},      {49999, 1},   {50000, 2},   {199999, 2},  {200000, 3},
                 {999999, 3}, {1000000, 4}, {4999999, 4}, {5000000, 5}, {2147483647, 5}};
    for (const Case& c : cases) EXPECT_EQ(PVPComponent::moneyImage(c.money), c.image) << c.money;
}

TEST_F(PvpScreenTest, AnEmptyListClearsTheOldRows) {
    setOpponents(kOpponents);
    setRanking(4);
    showPvp();
    ASSERT_EQ(pvp()->getUserList().getRows().size(), 3u);
    ASSERT_EQ(pvp()->getRankList().getRows().size(), 5u);
    clearOpponents();
    pvp()->update();
    EXPECT_TRUE(pvp()->getUserList().getRows().empty());
    EXPECT_TRUE(pvp()->getRankList().getRows().empty());
    EXPECT_EQ(widget("ui_pvp/mc_touch/mc_go"), nullptr);
}

TEST_F(PvpScreenTest, TheRankingShowsThePodiumAndTodaysRows) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        UIManager::sharedDirector()->remove(kPvp);
        runFrames(10);
        useHeight(height);
        setRanking(8);
        showPvp();
        pvp()->setShowType(PVP_UI_TYPE_RANK);
        const std::vector<engine::Node*> rows = pvp()->getRankList().getRows();
        ASSERT_EQ(rows.size(), 9u);  // the podium and eight rows
        const float listHeight = 11 * 125 - 155;
        EXPECT_FLOAT_EQ(pvp()->getRankHeight(), listHeight);
        auto* podium = dynamic_cast<UI_pvp_rank_yesterday*>(rows[0]);
        ASSERT_NE(podium, nullptr);
        EXPECT_FLOAT_EQ(podium->getPositionY(), listHeight - 200);
        EXPECT_EQ(podium->getMc_first()->getTxt_name()->getString(), "Apex");
        EXPECT_EQ(podium->getMc_first()->getTxt_gold()->getString(), "90000R257:");
        EXPECT_EQ(podium->getMc_second()->getTxt_name()->getString(), "Brand");
        EXPECT_EQ(podium->getMc_second()->getTxt_gold()->getString(), "80000R257:");
        EXPECT_EQ(podium->getMc_third()->getTxt_name()->getString(), "R256:");
        EXPECT_EQ(podium->getMc_third()->getTxt_gold()->getString(), "R258:");
        for (int i = 3; i < 11; ++i) {
            SCOPED_TRACE(i);
            auto* row = dynamic_cast<UI_pvp_rankcell*>(rows[size_t(i - 2)]);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->getUIName(), "rankcell_" + std::to_string(i - 3));
            EXPECT_FLOAT_EQ(row->getPositionY(), listHeight - 125 * float(i) + 50);
            EXPECT_EQ(row->getTxt_name()->getString(), "Row" + std::to_string(i - 3));
            EXPECT_EQ(row->getTxt_rank()->getString(), "R259 " + std::to_string(i - 2));
            EXPECT_EQ(row->getTxt_score()->getString(),
                      std::to_string(70000 - 1000 * (i - 3)) + "R257:");
            // Entry 4 is a robot (negative as a signed id); rank 7 (entry 9) still shows the
            // visit, rank 8 (entry 10) no longer.
            EXPECT_EQ(row->getMc_show()->isVisible(), i != 4 && i <= 9);
        }
        screenshot("pvp_ranking_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(PvpScreenTest, ThreeEntriesOrFewerGiveThePodiumAlone) {
    for (int today : {-3, -2, 0}) {
        SCOPED_TRACE(today);
        UIManager::sharedDirector()->remove(kPvp);
        runFrames(10);
        setRanking(0);
        // -3 and -2: keep only 0 or 1 entries of yesterday's three.
        PVPUserManager* users = PVPUserManager::getInstance();
        std::vector<msg::pvp_user_info> kept = users->get_lueduoRankList();
        kept.resize(size_t(3 + today));
        users->clear_lueduoRankList();
        for (const auto& user : kept) users->addLueduoRankUser(user);
        showPvp();
        pvp()->setShowType(PVP_UI_TYPE_RANK);
        const std::vector<engine::Node*> rows = pvp()->getRankList().getRows();
        if (kept.empty()) {
            EXPECT_TRUE(rows.empty());
            continue;
        }
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_FLOAT_EQ(pvp()->getRankHeight(), 220);
        EXPECT_FLOAT_EQ(pvp()->getRankList().getScrollView()->getContentSize().height, 220);
        auto* podium = dynamic_cast<UI_pvp_rank_yesterday*>(rows[0]);
        ASSERT_NE(podium, nullptr);
        EXPECT_EQ(podium->getMc_first()->getTxt_name()->getString(), "Apex");
    }
}

TEST_F(PvpScreenTest, TheVisitButtonAsksForThePlayer) {
    setRanking(8);
    showPvp();
    takeRequests();
    ASSERT_TRUE(tap("ui_pvp/mc_rank/btn_equip"));
    EXPECT_EQ(takeRequests(), expected({"rank"}));
    EXPECT_EQ(pvp()->getShowType(), PVP_UI_TYPE_RANK);
    // The sample layouts draw the row's labels over its button, so the touch's end is handed
    // to the screen with the button, as the framework reports it.
    auto* row = dynamic_cast<UI_pvp_rankcell*>(pvp()->getRankList().getRows()[1]);
    ASSERT_NE(row, nullptr);
    touch(row->getMc_show()->getBtn_show());
    EXPECT_EQ(takeRequests(), expected({"observe_cobalt"}));
    // The robot's row (entry 4) asks nothing, even when its hidden button is reported.
    auto* robot = dynamic_cast<UI_pvp_rankcell*>(pvp()->getRankList().getRows()[2]);
    ASSERT_NE(robot, nullptr);
    touch(robot->getMc_show()->getBtn_show());
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(PvpScreenTest, ExchangeRowsShowTheGoodsAndWhatIsLeft) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        UIManager::sharedDirector()->remove(kPvp);
        runFrames(10);
        useHeight(height);
        showPvp(intBlock(3));
        EXPECT_FLOAT_EQ(pvp()->getExchangeHeight(), 4 * 178 + 20);
        struct Row {
            int id;
            const char* name;
            const char* info;
            const char* money;
            const char* count;
        } rows[] = {{25021, "Rune Shard", "Shard text", "10R261:", "5"},
                    {25022, "Gold Sack", "Sack text", "30R261:", "1"},
                    {25023, "Crown", "Crown text", "5R261:", "1"},
                    {25024, "Rune Shard", "Shard text", "12R261:", "10"}};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            UI_pvp_exchangecell* cell = exchangeCell(i);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->getUIIntData(), rows[i].id);
            EXPECT_EQ(cell->getTxt_name()->getString(), rows[i].name);
            EXPECT_EQ(cell->getTxt_info()->getString(), rows[i].info);
            EXPECT_EQ(cell->getButton_exchange()->getTxt_money()->getString(), rows[i].money);
            EXPECT_FLOAT_EQ(cell->getPositionY(), 4 * 178 + 20 - 178 * float(i + 1));
        }
        // One shard exchanged: 25021 has 2 of 3 left; 25024 exchanges the same item, so it
        // takes the VIP level 0 of 25021 and has 0 of 1 left; the crown needs VIP 20.
        PvpScreenHooks::get().setExchangeTime(25101, 1);
        PvpScreenHooks::get().updateExchange();
        const char* lines[] = {"Rune ShardR248 2", "Gold SackR248 1", "CrownR249 20",
                               "Rune ShardR248 0"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(exchangeCell(i)->getTxt_name()->getString(), lines[i]) << i;
        screenshot("pvp_exchange_640x" + std::to_string(height) + ".png");
        PvpScreenHooks::get().setExchangeTime(25101, 0);
    }
}

TEST_F(PvpScreenTest, AnExchangeChecksVipCountAndExploitInThisOrder) {
    showPvp(intBlock(3));
    takeRequests();
    struct Case {
        const char* what;
        int index;
        uint32_t used;     // of item 25101
        uint32_t exploit;  // the player's
        int mode;          // the confirm box's, or -1
        std::vector<std::string> toasts;
    } cases[] = {
        {"a VIP-locked row opens mode 9 before any other test", 2, 0, 0, 9, {}},
        {"every exchange made", 0, 3, 100, -1, {"R102:"}},
        {"the price above the exploit", 1, 0, 29, -1, {"R103:"}},
        {"enough exploit", 0, 2, 10, 15, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PvpScreenHooks::get().setExchangeTime(25101, c.used);
        MainCharacter::getInstance()->getPlayerBaseInfo().exploit = c.exploit;
        toasts();
        // The sample layouts draw the row's item over its exchange button, so the touch's end
        // is handed to the screen with the button, as the framework reports it.
        UI_pvp_exchangecell* cell = exchangeCell(c.index);
        touch(cell->getButton_exchange());
        runSeconds(1);
        EXPECT_EQ(confirmMode(), c.mode);
        EXPECT_EQ(toasts(), c.toasts);
        if (c.mode == 15) {
            EXPECT_EQ(confirmBlock()->getUInt64Param(), 25021u);
            EXPECT_EQ(confirmBlock()->getStringParam(), "R263 10 Rune Shard");
            EXPECT_EQ(pvp()->getPendingExchange(), 25021);
            EXPECT_TRUE(takeRequests().empty());
            confirm();
            EXPECT_EQ(takeRequests(), expected({"exchange_25021"}));
        } else {
            EXPECT_TRUE(takeRequests().empty());
        }
        closeConfirm();
    }
}

TEST_F(PvpScreenTest, AFightChecksEnergyAndTodaysRobberies) {
    setOpponents(kOpponents);
    showPvp();
    setInfo({3, 5, 2, 120, 0, 4});
    takeRequests();
    struct Case {
        const char* what;
        int row;
        uint32_t energy;
        std::vector<const char*> sent;
        std::vector<std::string> toasts;
        bool needAlert;
    } cases[] = {
        {"energy 9", 0, 9, {}, {}, true},
        {"robbed three times today", 1, 10, {}, {"R100:"}, false},
        {"energy 10", 0, 10, {"begin_raven"}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainCharacter::getInstance()->getPlayerBaseInfo().energy = c.energy;
        toasts();
        UI_pvp_cell* cell = userCells()[size_t(c.row)];
        bringIntoView(pvp()->getUserList().getScrollView(), cell->getMc_go());
        ASSERT_TRUE(tap("ui_pvp/mc_touch/mc_go[" + std::to_string(c.row) + "]"));
        runFrames(2);
        EXPECT_EQ(takeRequests(), expected(c.sent));
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(UIManager::sharedDirector()->isShow("ui_needalter"), c.needAlert);
        UIManager::sharedDirector()->remove("ui_needalter");
        runFrames(10);
    }
}

TEST_F(PvpScreenTest, ATouchThatDragsTheListStartsNoFight) {
    setOpponents(kOpponents);
    showPvp();
    takeRequests();
    UI_pvp_cell* cell = userCells()[0];
    nak2000::NAK_ScrollView* view = pvp()->getUserList().getScrollView();
    bringIntoView(view, cell->getMc_go());
    pvp()->onTouchBeginCompoment(nullptr, nullptr, nullptr);
    const engine::Point offset = view->getContentOffset();
    view->setContentOffset(engine::Point(offset.x, offset.y + 30), false);
    pvp()->onTouchEndCompoment(cell->getMc_go(), nullptr, nullptr);
    EXPECT_TRUE(takeRequests().empty());
    // Not moved: the same end starts the fight.
    pvp()->onTouchBeginCompoment(nullptr, nullptr, nullptr);
    pvp()->onTouchEndCompoment(cell->getMc_go(), nullptr, nullptr);
    EXPECT_EQ(takeRequests(), expected({"begin_raven"}));
}

TEST_F(PvpScreenTest, ThePaidRefreshAsksFirstWhileTheCounterShows) {
    showPvp();
    takeRequests();
    struct Case {
        const char* what;
        std::array<uint32_t, 6> info;
        int mode;
        std::vector<std::string> sentAtOnce;
        std::vector<std::string> toasts;
    } cases[] = {
        {"counter shown, refreshes left", {3, 5, 2, 120, 0, 4}, 5, {}, {}},
        {"counter hidden", {3, 5, 2, 120, 1, 0}, -1, expected({"match_paid"}), {}},
        {"counter shown, none left", {3, 5, 2, 120, 0, 0}, -1, {}, {"R101:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setInfo(c.info);
        toasts();
        ASSERT_TRUE(tap("ui_pvp/mc_refresh/btn_refresh"));
        runSeconds(1);
        EXPECT_EQ(takeRequests(), c.sentAtOnce);
        EXPECT_EQ(confirmMode(), c.mode);
        EXPECT_EQ(toasts(), c.toasts);
        if (c.mode == 5) {
            confirm();
            EXPECT_EQ(takeRequests(), expected({"match_paid"}));
        }
        closeConfirm();
    }
}

TEST_F(PvpScreenTest, TheTabButtonsSwitchAndTheCloseHides) {
    showPvp();
    takeRequests();
    ASSERT_TRUE(tap("ui_pvp/mc_exchange/btn_item"));
    EXPECT_EQ(pvp()->getShowType(), PVP_UI_TYPE_EXCHANGE);
    EXPECT_TRUE(takeRequests().empty());
    ASSERT_TRUE(tap("ui_pvp/mc_battle/btn_hero"));
    EXPECT_EQ(pvp()->getShowType(), PVP_UI_TYPE_USER);
    // The button asks for the counters, and so does the change to tab 1 (no opponent yet:
    // also the free match).
    EXPECT_EQ(takeRequests(), expected({"info", "info", "match_free"}));
    ASSERT_TRUE(tap("ui_pvp/btn_close"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kPvp));
}

TEST_F(PvpScreenTest, TheLineUpPopupShowsItsLayout) {
    for (int height : {960, 1136}) {
        UIManager::sharedDirector()->remove("ui_pvp_embattle");
        runFrames(10);
        useHeight(height);
        showScreen("ui_pvp_embattle", 0);
        auto* popup = screenOf<PvpEmBattleComponent>("ui_pvp_embattle");
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->getLayout(), nullptr);
        EXPECT_NE(widget("ui_pvp_embattle/btn_start"), nullptr);
        screenshot("pvp_embattle_640x" + std::to_string(height) + ".png");
    }
}

}  // namespace
}  // namespace pvpscreentest
