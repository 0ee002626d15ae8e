// The old tower's ranking "ui_tower_rank": the rows (reminder 259 with the place, the name,
// reminder 569 with the floor's name and the wave of the score, which packs the floor's level
// id × 1000 + the wave), the player's own line (reminder 570 unranked, else 571 with "1000+"
// above place 1000), a score whose floor has no row, an empty list, a reused cell holding
// another row, the visit and back buttons, and the world's gateway answering 10138.
#include <string>

#include "engine/ui/tableviewcell.h"
#include "layouts/UI_tower_rank.h"
#include "layouts/UI_tower_rankcell.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "screens/tower/towerrankcomponent.h"
#include "tower_rig.h"

namespace towertest {
namespace {

constexpr const char* kRank = "ui_tower_rank";

class TowerRankTest : public TowerRig {
protected:
    void setRanking(const std::string& text) {
        msg::pve_rank_list ranking;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &ranking)) << text;
        FubenManager::getInstance()->setRankData(ranking);
    }
    void open(int height = 960) {
        useHeight(height);
        showScreen(kRank, 0);
        ASSERT_NE(rank(), nullptr);
        rank()->update();
        runFrames(2);
    }
    TowerRankComponent* rank() { return screenOf<TowerRankComponent>(kRank); }
    std::string ownLine() { return rank()->getLayout()->getTxt_info()->getString(); }
    UI_tower_rankcell* rowAt(unsigned index) {
        engine::TableViewCell* cell = rank()->tableCellAtIndex(rank()->getTable(), index);
        return cell ? dynamic_cast<UI_tower_rankcell*>(
                          cell->getChildByTag(TowerRankComponent::kRowTag))
                    : nullptr;
    }
};

constexpr const char* kThreeRows =
    "rank: 1000 score: 1103017 "
    "rank_list { charid: 33001 playername: \"Aster\" level: 40 score: 1106020 } "
    "rank_list { charid: 33002 playername: \"Briar\" level: 38 score: 1105012 } "
    "rank_list { charid: 33003 playername: \"Cobalt\" level: 35 score: 30017 }";

TEST_F(TowerRankTest, TheRowsTellThePlaceTheNameAndTheFloorAndWaveOfTheScore) {
    setRanking(kThreeRows);
    open();
    EXPECT_EQ(rank()->numberOfCellsInTableView(rank()->getTable()), 3u);
    UI_tower_rankcell* first = rowAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTxt_rank()->getString(), "R259 1");
    EXPECT_EQ(first->getTxt_name()->getString(), "Aster");
    EXPECT_EQ(first->getTxt_score()->getString(), "R569 Floor Six 20");
    EXPECT_EQ(rowAt(1)->getTxt_score()->getString(), "R569 Floor Five 12");
    // 30017: level id 30, which has no row: an empty name and the wave 17.
    EXPECT_EQ(rowAt(2)->getTxt_rank()->getString(), "R259 3");
    EXPECT_EQ(rowAt(2)->getTxt_score()->getString(), "R569  17");
    EXPECT_EQ(rank()->cellSizeForTable(rank()->getTable()).height, 143);
    // Place 1000 is shown as it is.
    EXPECT_EQ(ownLine(), "R571 Floor Three 17 1000");
}

TEST_F(TowerRankTest, TheOwnLineByPlace) {
    struct Case {
        const char* ranking;
        const char* line;
    };
    const Case cases[] = {
        {"rank: 1001 score: 1103017", "R571 Floor Three 17 1000+"},
        {"rank: 1 score: 1101005", "R571 Floor One 5 1"},
        {"rank: 4294967295 score: 1101005", "R570:"},
    };
    open();
    for (const Case& c : cases) {
        setRanking(c.ranking);
        rank()->update();
        EXPECT_EQ(ownLine(), c.line) << c.ranking;
        // An empty list keeps the player's own line.
        EXPECT_EQ(rank()->numberOfCellsInTableView(rank()->getTable()), 0u);
    }
}

TEST_F(TowerRankTest, AReusedCellHoldingAnotherRowGetsARankRow) {
    setRanking(kThreeRows);
    open();
    auto* cell = nak2000::NAK_TableViewCell::create();
    cell->addChild(engine::Node::create(), 0, TowerRankComponent::kRowTag);
    rank()->prepareCell(cell, 1);
    auto* row = dynamic_cast<UI_tower_rankcell*>(cell->getChildByTag(TowerRankComponent::kRowTag));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(cell->getChildren().size(), 1u);
    EXPECT_EQ(row->getTxt_name()->getString(), "Briar");
    EXPECT_EQ(row->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    // A cell past the list keeps its row unfilled.
    rank()->prepareCell(cell, 7);
    EXPECT_EQ(row->getTxt_name()->getString(), "Briar");
}

TEST_F(TowerRankTest, TheVisitAndTheBackButtons) {
    setRanking(kThreeRows);
    open();
    UI_tower_rankcell* row = rowAt(0);
    rank()->onTouchEndCompoment(row->getMc_show(), nullptr, nullptr);
    EXPECT_EQ(toasts(), std::vector<std::string>{"R43:"});
    rank()->onTouchEndCompoment(rank()->getLayout()->getBtn_back(), nullptr, nullptr);
    runFrames(2);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kRank));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_tower"));
}

TEST_F(TowerRankTest, TheWorldsGatewayAnswersTheRankingRequest) {
    GatewaySender::install(nullptr);
    FubenManager::getInstance()->towerTriesLeft = 0;
    logInToWorld();
    hideMainMenu();
    FubenManager::getInstance()->currentSection = FubenManager::getInstance()->getSectionInfo(110);
    showScreen("ui_tower", 0);
    ASSERT_TRUE(tap("ui_tower/mc_rank"));
    for (int frame = 0;
         frame < 300 && rank() && rank()->numberOfCellsInTableView(rank()->getTable()) == 0;
         ++frame)
        runFrames(1);
    ASSERT_NE(rank(), nullptr);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kRank));
    EXPECT_EQ(rank()->numberOfCellsInTableView(rank()->getTable()), 3u);
    EXPECT_EQ(ownLine(), "R571 Floor Three 17 1000+");
    // The world pushed the challenges after the login: 2 of 5 used.
    EXPECT_EQ(FubenManager::getInstance()->towerTriesLeft, 3);
}

TEST_F(TowerRankTest, Screenshots) {
    setRanking(kThreeRows);
    for (int height : {960, 1136}) {
        open(height);
        screenshot("tower_rank_640x" + std::to_string(height) + ".png");
        UIManager::sharedDirector()->remove(kRank);
        runFrames(10);
    }
}

}  // namespace
}  // namespace towertest
