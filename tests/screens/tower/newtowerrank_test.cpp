// The new tower ranking "ui_newtowerrank": yesterday's podium of the first k entries ("?????"
// for the empty places, "%d层  %d星" from the packed score), today's rows from entry k on
// (place, name, "R527 <floor> <stars>"), the visit button on the first ten rows of real
// players only, the player's line (reminder 528 with today's place, three blanks, 529 with
// yesterday's: "1000+" above 1000, 530 unranked), a reused cell of the other kind replaced,
// the visit request 10197 (towerb_requests.py) and the world's gateway answering 10159.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handler/msgsender.h"
#include "layouts/UI_newtower_rank.h"
#include "layouts/UI_newtower_rankcell.h"
#include "layouts/UI_pvp_rank_yesterday.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "screens/tower/newtowerrankcomponent.h"
#include "tower/towerlists_rig.h"

namespace newtowerranktest {
namespace {

constexpr const char* kScreen = "ui_newtowerrank";

// n entries as the world's gateway lists them: ids 34101 and up, the seventh a robot (2^31 +
// 34107), packed scores 30017, 29040, 12045, ...
std::string entries(int n) {
    const char* names[] = {"Ardent", "Brisk", "Cinder", "Dune", "Ember", "Flint", "Grove",
                           "Hollow", "Ivory", "Jasper", "Kite", "Lumen", "Moss",  "Nettle"};
    const int scores[] = {30017, 29040, 12045, 12044, 11003, 10010, 9009,
                          8008,  7007,  6006,  5005,  4004,  3003,  2002};
    std::string text;
    for (int i = 0; i < n; ++i) {
        const uint64_t id = i == 6 ? 2147483648ull + 34107 : 34101 + i;
        text += "user_list { charid: " + std::to_string(id) + " name: \"" + names[i] +
                "\" level: " + std::to_string(30 - i) + " fuwenstar: " + std::to_string(scores[i]) +
                " } ";
    }
    return text;
}

class NewTowerRankTest : public towertest::TowerListsRig {
protected:
    void TearDown() override {
        UIManager::sharedDirector()->remove(kScreen);
        TowerListsRig::TearDown();
    }
    static void setRanking(uint16_t podium, const std::string& text) {
        FubenManager::getInstance()->setNewFuWenRankData(fromText<msg::tower_rank_list>(text));
        FubenManager::getInstance()->towerRankValue = podium;
    }
    void open() {
        UIManager::sharedDirector()->remove(kScreen);
        runFrames(2);
        showScreen(kScreen, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(screen(), nullptr);
        screen()->update();
        runFrames(1);
    }
    NewTowerRankComponent* screen() { return screenOf<NewTowerRankComponent>(kScreen); }
    nak2000::NAK_TableView* table() { return screen()->getTable(); }
    // The row child of the table's cell at the index, scrolled into view first.
    engine::Node* childAt(unsigned int idx) {
        return scrolledRow(screen(), table(), idx, TableListComponent::kRowTag);
    }
    UI_pvp_rank_yesterday* podium() { return dynamic_cast<UI_pvp_rank_yesterday*>(childAt(0)); }
    UI_newtower_rankcell* rowAt(unsigned int idx) {
        return dynamic_cast<UI_newtower_rankcell*>(childAt(idx));
    }
    // The podium's six labels: first, second, third, each name then score.
    std::vector<std::string> podiumTexts() {
        UI_pvp_rank_yesterday* p = podium();
        if (!p) return {};
        return {p->getMc_first()->getTxt_name()->getString(),
                p->getMc_first()->getTxt_gold()->getString(),
                p->getMc_second()->getTxt_name()->getString(),
                p->getMc_second()->getTxt_gold()->getString(),
                p->getMc_third()->getTxt_name()->getString(),
                p->getMc_third()->getTxt_gold()->getString()};
    }
    static std::vector<std::string> rowTexts(UI_newtower_rankcell* row) {
        return {row->getTxt_rank()->getString(), row->getTxt_name()->getString(),
                row->getTxt_score()->getString()};
    }
};

TEST_F(NewTowerRankTest, APodiumOfTwoAndTodaysRowsFromTheThirdEntry) {
    setRanking(2, "todayrank: 1001 yestodayrank: 4294967295 " + entries(5));
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        useHeight(height);
        open();
        ASSERT_EQ(screen()->numberOfCellsInTableView(table()), 4u);
        EXPECT_EQ(screen()->tableCellSizeForIndex(table(), 0).width, 558);
        EXPECT_EQ(screen()->tableCellSizeForIndex(table(), 0).height, 200);
        EXPECT_EQ(screen()->tableCellSizeForIndex(table(), 1).width, 559);
        EXPECT_EQ(screen()->tableCellSizeForIndex(table(), 3).height, 125);
        EXPECT_EQ(podiumTexts(), (std::vector<std::string>{"Ardent", "30层  17星", "Brisk",
                                                           "29层  40星", "?????", "?????"}));
        EXPECT_EQ(podium()->getPositionX(), 19);
        const std::vector<std::string> rows[] = {
            {"R259 1", "Cinder", "R527 12 45"},
            {"R259 2", "Dune", "R527 12 44"},
            {"R259 3", "Ember", "R527 11 3"},
        };
        for (unsigned int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(i);
            UI_newtower_rankcell* row = rowAt(i);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(rowTexts(row), rows[i - 1]);
            EXPECT_EQ(row->getUIIntData(), int32_t(i - 1));
            EXPECT_EQ(row->getUIUInt64Data(), 34102u + i);
            EXPECT_EQ(row->getPositionX(), 10);
        }
        EXPECT_EQ(textAt("ui_newtowerrank/txt_me"), "R528:1000+   R529:R530:");
        table()->setContentOffset(
            engine::Point(0, table()->getViewSize().height - table()->getContentSize().height),
            false);
        runFrames(2);
        screenshot("newtower_rank_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(NewTowerRankTest, WithoutAPodiumEveryPlaceReadsQuestionMarksAndEveryEntryIsARow) {
    setRanking(0, "todayrank: 3 yestodayrank: 1000 " + entries(3));
    open();
    ASSERT_EQ(screen()->numberOfCellsInTableView(table()), 4u);
    EXPECT_EQ(podiumTexts(), std::vector<std::string>(6, "?????"));
    EXPECT_EQ(rowTexts(rowAt(1)), (std::vector<std::string>{"R259 1", "Ardent", "R527 30 17"}));
    EXPECT_EQ(rowTexts(rowAt(3)), (std::vector<std::string>{"R259 3", "Cinder", "R527 12 45"}));
}

TEST_F(NewTowerRankTest, ThePlayersLineWritesEachPlaceByItsRule) {
    struct Case {
        uint32_t today, yesterday;
        const char* line;
    } cases[] = {
        {1001, 0xFFFFFFFFu, "R528:1000+   R529:R530:"},
        {1000, 1000, "R528:1000   R529:1000"},
        {1, 1001, "R528:1   R529:1000+"},
        {0xFFFFFFFFu, 7, "R528:1000+   R529:7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        setRanking(0, "todayrank: " + std::to_string(c.today) +
                          " yestodayrank: " + std::to_string(c.yesterday));
        open();
        EXPECT_EQ(textAt("ui_newtowerrank/txt_me"), c.line);
        // An empty list still has its podium row.
        EXPECT_EQ(screen()->numberOfCellsInTableView(table()), 1u);
    }
}

// Rows 1 to 10 (r 0 to 9) of real players carry the visit button; the robot's row and the
// eleventh row do not.
TEST_F(NewTowerRankTest, TheVisitButtonStandsOnTheFirstTenRowsOfRealPlayers) {
    setRanking(0, "todayrank: 5 yestodayrank: 5 " + entries(12));
    open();
    ASSERT_EQ(screen()->numberOfCellsInTableView(table()), 13u);
    for (unsigned int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        UI_newtower_rankcell* row = rowAt(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getMc_show()->isVisible(), i <= 10 && i != 7);
    }
    // The robot's id is refused even when its row is touched.
    const std::map<std::string, std::string> expected = layouts();
    takeRequests();
    for (unsigned int i : {1u, 7u, 10u})
        screen()->onTouchEndCompoment(rowAt(i)->getMc_show(), nullptr, nullptr);
    EXPECT_EQ(takeRequests(),
              (std::vector<std::string>{expected.at("visit_34101"), expected.at("visit_34110")}));
}

// A podium count above 3 or above the list's size leaves the podium's labels as they were;
// the list then has the podium row alone rather than a count that wraps.
TEST_F(NewTowerRankTest, APodiumCountBeyondTheListLeavesThePodiumAlone) {
    setRanking(1, "todayrank: 1 yestodayrank: 1 " + entries(2));
    open();
    const std::vector<std::string> before = podiumTexts();
    EXPECT_EQ(before[0], "Ardent");
    for (uint16_t k : {4, 3}) {
        SCOPED_TRACE(k);
        setRanking(k, "todayrank: 1 yestodayrank: 1 " + entries(2));
        screen()->setYestdayCellData(podium());
        EXPECT_EQ(podiumTexts(), before);
        EXPECT_EQ(screen()->numberOfCellsInTableView(table()), 1u);
    }
}

// A cell that held a rank row and is asked for the podium gets a new podium (at x = 5), and
// the other way round a rank row at x = 10.
TEST_F(NewTowerRankTest, AReusedCellOfTheOtherKindIsReplaced) {
    setRanking(0, "todayrank: 1 yestodayrank: 1 " + entries(3));
    open();
    engine::TableViewCell* cell = table()->cellAtIndex(1);
    ASSERT_NE(cell, nullptr);
    screen()->updateCellAt(cell, 0, 0);
    auto* made =
        dynamic_cast<UI_pvp_rank_yesterday*>(cell->getChildByTag(TableListComponent::kRowTag));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getPositionX(), 5);
    EXPECT_EQ(made->getMc_first()->getTxt_name()->getString(), "?????");
    screen()->updateCellAt(cell, 2, 0);
    auto* row =
        dynamic_cast<UI_newtower_rankcell*>(cell->getChildByTag(TableListComponent::kRowTag));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getPositionX(), 10);
    EXPECT_EQ(row->getTxt_name()->getString(), "Brisk");
}

TEST_F(NewTowerRankTest, TheBackButtonHidesAndRemovesTheScreen) {
    open();
    ASSERT_TRUE(tap("ui_newtowerrank/mc_back"));
    runFrames(5);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kScreen));
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kScreen), nullptr);
}

// Against the world's gateway: 10159 is answered by 10160 with a podium of two and fourteen
// players; the shown screen is refreshed from the stored list.
TEST_F(NewTowerRankTest, TheWorldsGatewayAnswersTheRanking) {
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    open();
    MsgSender::getInstance()->sendReqNewFuwenRankInfo();
    FubenManager* fuben = FubenManager::getInstance();
    for (int frame = 0; frame < 600 && fuben->getNewFuWenRankData().user_list_size() == 0; ++frame)
        runFrames(1);
    EXPECT_EQ(fuben->getNewFuWenRankData().user_list_size(), 14);
    EXPECT_EQ(fuben->towerRankValue, 2);
    runFrames(10);
    EXPECT_EQ(screen()->numberOfCellsInTableView(table()), 13u);
    EXPECT_EQ(podiumTexts()[2], "Brisk");
    EXPECT_EQ(rowTexts(rowAt(1)), (std::vector<std::string>{"R259 1", "Cinder", "R527 12 45"}));
    EXPECT_EQ(textAt("ui_newtowerrank/txt_me"), "R528:1000+   R529:R530:");
}

}  // namespace
}  // namespace newtowerranktest
