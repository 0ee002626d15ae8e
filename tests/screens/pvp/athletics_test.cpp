// The arena "ui_athletics" on the fixture world: the tabs' elements, the try purchase (prices
// 10, 20, ... capped at 50 from "addJJCTimes", gold equal to the price and one less, the VIP
// offer once the row's purchases are used up), the challenge (energy 10 and 9, no tries
// left), the emblems by band (rank 1 in the 1-1 band, a rank beyond every band), the visit
// control on ranking rows 0 to 9 by id, the exchange (a good without a VIP level, too few
// points, too low a VIP level, the question and its OK) and the exchange list's offset kept
// across a tab switch. Requests against arena_requests.py; reminders as the world's markers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena_rig.h"
#include "layouts/UI_jjc.h"
#include "layouts/UI_jjc_cell.h"
#include "layouts/UI_jjc_cell_2.h"
#include "layouts/UI_jjc_exchangecell.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/pvp/athleticscomponent.h"
#include "screens/pvp/athleticscontainer.h"

namespace athleticstest {
namespace {

constexpr const char* kScreen = "ui_athletics";

bool startsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

class AthleticsTest : public arenatest::ArenaRig {
protected:
    void SetUp() override {
        ArenaRig::SetUp();
        setArena(45, 5, 0, 260);
        setOpponents(arenatest::kOpponents);
        setRanking(arenatest::ranking());
    }
    void open(UIComponentPara* block = nullptr) {
        showScreen(kScreen, 0, block, UIManager::kComponentLayer, true);
        ASSERT_NE(screen(), nullptr);
        runFrames(2);
        toasts();
    }
    AthleticsComponent* screen() { return screenOf<AthleticsComponent>(kScreen); }
    UI_jjc* layout() { return screen()->getLayout(); }
    void touch(const std::string& path) {
        ASSERT_TRUE(tap(std::string(kScreen) + "/" + path)) << path;
        runFrames(2);
    }
    UI_jjc_cell* rankRow(unsigned int k) {
        AthleticsContainer* container = screen()->containerOf(2);
        engine::TableViewCell* cell = container->getTableView()->cellAtIndex(k);
        return cell ? dynamic_cast<UI_jjc_cell*>(cell->getChildByTag(TableListComponent::kRowTag))
                    : nullptr;
    }
    UI_jjc_exchangecell* exchangeRow(unsigned int k) {
        AthleticsContainer* container = screen()->containerOf(3);
        engine::TableViewCell* cell = container->getTableView()->cellAtIndex(k);
        return cell ? dynamic_cast<UI_jjc_exchangecell*>(
                          cell->getChildByTag(TableListComponent::kRowTag))
                    : nullptr;
    }
    static void setVip(uint64_t chargeNum) {
        msg::vip_get_step record;
        record.set_charge_num(chargeNum);
        MainCharacter::getInstance()->set_charge_info(record);
    }
};

TEST_F(AthleticsTest, ShowingAsksForTheOpponentsAndDrawsThem) {
    open();
    EXPECT_EQ(screen()->getTab(), 1);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{layouts()["compete_1"]});
    AthleticsContainer* container = screen()->containerOf(1);
    ASSERT_NE(container, nullptr);
    const char* names[] = {"Brakka Lv14", "Corwin Lv13", "Sentinel Lv12"};
    const char* forces[] = {"3200", "2900", "2500"};
    const char* ranks[] = {"41", "44", "47"};
    for (int b = 0; b < 3; ++b) {
        UI_jjc_cell_2* cell = container->opponentCell(b);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->isVisible());
        EXPECT_EQ(cell->getTag(), 100 + b);
        EXPECT_EQ(cell->getUIIntData(), b);
        EXPECT_EQ(cell->getTxt_info()->getString(), names[b]);
        EXPECT_EQ(cell->getTxt_status()->getString(), forces[b]);
        EXPECT_EQ(arenatest::imageText(cell->getMc_rank()->getTxt_rank()), ranks[b]);
        // Ranks 41 to 47 stand in the band 11~50, emblem 3, in the opponents' style.
        EXPECT_TRUE(startsWith(cell->getMc_rank()->getLoader_emblem()->getCurrentPath(),
                               "itemicon/img_jjc_03"))
            << cell->getMc_rank()->getLoader_emblem()->getCurrentPath();
    }
    // The cells stand at the gravity points, less the list area's position.
    const engine::Point area = layout()->getMc_touch()->getPosition();
    EXPECT_EQ(container->opponentCell(0)->getPosition(),
              layout()->getMc_gravityPoint1()->getPosition() - area);
    EXPECT_EQ(container->opponentCell(2)->getPosition(),
              layout()->getMc_gravityPoint3()->getPosition() - area);
    EXPECT_EQ(layout()->getTxt_battlenum()->getString(), "R303 5");
    EXPECT_EQ(arenatest::imageText(layout()->getMc_playerrank()->getTxt_rank()), "45");

    // Two opponents left: the third cell hides.
    setOpponents(
        "competerinfos { charid: 24101 name: \"Brakka\" level: 14 rank: 41 } "
        "competerinfos { charid: 24102 name: \"Corwin\" level: 13 rank: 44 }");
    screen()->update();
    EXPECT_TRUE(container->opponentCell(1)->isVisible());
    EXPECT_FALSE(container->opponentCell(2)->isVisible());
    for (const int height : {960, 1136}) {
        if (height == 1136) {
            useHeight(1136);
            UIManager::sharedDirector()->removeAll();
            setOpponents(arenatest::kOpponents);
            open();
        }
        screenshot("arena_opponents_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(AthleticsTest, EachTabShowsItsOwnElements) {
    open();
    struct Case {
        const char* tab;
        bool refresh, gift, rank, rank2, tips, battlenum, buy;
    };
    const Case cases[] = {
        {"mc_rank", false, true, false, true, false, false, false},
        {"mc_exchange", false, false, false, false, true, false, false},
        {"mc_battle", true, true, true, false, false, true, true},
    };
    for (const Case& c : cases) {
        touch(c.tab);
        SCOPED_TRACE(c.tab);
        EXPECT_EQ(layout()->getMc_refresh()->isVisible(), c.refresh);
        EXPECT_EQ(layout()->getMc_giftlistbutton()->isVisible(), c.gift);
        EXPECT_EQ(layout()->getMc_playerrank()->isVisible(), c.rank);
        EXPECT_EQ(layout()->getMc_playerrank2()->isVisible(), c.rank2);
        EXPECT_EQ(layout()->getMc_exchange_tips()->isVisible(), c.tips);
        EXPECT_EQ(layout()->getTxt_battlenum()->isVisible(), c.battlenum);
        EXPECT_EQ(layout()->getMc_buy()->isVisible(), c.buy);
        // Only the tab's container shows, and only its button is selected.
        for (int tab = 1; tab <= 3; ++tab)
            if (AthleticsContainer* container = screen()->containerOf(tab)) {
                EXPECT_EQ(container->isVisible(), tab == screen()->getTab());
            }
        EXPECT_EQ(layout()->getMc_battle()->getBtn_hero()->isSelected(), screen()->getTab() == 1);
        EXPECT_EQ(layout()->getMc_rank()->getBtn_equip()->isSelected(), screen()->getTab() == 2);
        EXPECT_EQ(layout()->getMc_exchange()->getBtn_item()->isSelected(), screen()->getTab() == 3);
    }
    takeRequests();
    touch("mc_rank");
    EXPECT_EQ(arenatest::imageText(layout()->getMc_playerrank2()->getTxt_rank()), "45");
    EXPECT_TRUE(startsWith(layout()->getMc_playerrank2()->getLoader_emblem()->getCurrentPath(),
                           "itemicon/ranktype3"));
    touch("mc_exchange");
    EXPECT_EQ(layout()->getMc_exchange_tips()->getTxt_title()->getString(), "R304 260");
    touch("mc_battle");
    touch("mc_refresh");
    const auto expected = layouts();
    EXPECT_EQ(takeRequests(),
              (std::vector<std::string>{expected.at("compete_3"), expected.at("exchange_0"),
                                        expected.at("compete_1"), expected.at("compete_2")}));
}

TEST_F(AthleticsTest, ABlockChoosesTheTabAndKeepsTheTabTouched) {
    open(intBlock(3));
    EXPECT_EQ(screen()->getTab(), 3);
    // Not the opponents' tab: no list asked for on showing.
    EXPECT_TRUE(takeRequests().empty());
    touch("mc_rank");
    EXPECT_EQ(screen()->getComponentParam()->getIntParam(), 2);
    // Hidden and shown again without a block: the same tab.
    touch("btn_close");
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kScreen));
    open();
    EXPECT_EQ(screen()->getTab(), 2);
}

TEST_F(AthleticsTest, TryPricesRiseByTheStepUpToTheCap) {
    struct Case {
        uint32_t bought;
        uint32_t price;
    };
    // Step 10, cap 50: the first try 10, the second 20, the sixth and later 50.
    const Case cases[] = {{0, 10}, {1, 20}, {2, 30}, {3, 40}, {4, 50}, {5, 50}, {9, 50}};
    for (const Case& c : cases)
        EXPECT_EQ(AthleticsComponent::tryPrice(c.bought, 10, 50), c.price) << c.bought;
}

TEST_F(AthleticsTest, BuyingATryAsksWithThePriceOrOpensThePrompts) {
    setVip(10);  // VIP 2: eight purchases a day
    setArena(45, 0, 3, 260);
    open();
    // The fourth purchase costs 40: gold 40 asks, mode 41.
    base().gold = 40;
    touch("mc_buy");
    UIComponentPara* box = alertBlock("ui_choisebox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getIntParam(), 41);
    EXPECT_EQ(box->getUInt32Param(), 40u);
    EXPECT_EQ(screen()->getPendingPrice(), 40u);
    takeRequests();
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    runFrames(2);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{layouts()["buytimes"]});
    UIManager::sharedDirector()->remove("ui_choisebox");

    // Gold 39: the gold prompt for 40, nothing asked.
    base().gold = 39;
    touch("mc_buy");
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_choisebox"));
    UIComponentPara* prompt = alertBlock("ui_needalter");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getIntParam(), 3);
    EXPECT_EQ(prompt->getUInt32Param(), 40u);
    UIManager::sharedDirector()->remove("ui_needalter");

    // VIP 0 allows two: with two bought the VIP offer, mode 9.
    setVip(0);
    setArena(45, 0, 2, 260);
    base().gold = 500;
    touch("mc_buy");
    box = alertBlock("ui_choisebox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getIntParam(), 9);
    EXPECT_TRUE(takeRequests().empty());
    // Hiding forgets the asked price.
    UIManager::sharedDirector()->hide(kScreen);
    runFrames(30);
    EXPECT_EQ(screen()->getPendingPrice(), 0u);
}

TEST_F(AthleticsTest, TheChallengeNeedsATryAndTenEnergy) {
    open();
    takeRequests();
    const auto expected = layouts();
    // Energy 9: the energy prompt (kind 4, amount 0), nothing sent.
    base().energy = 9;
    screen()->containerOf(1)->onClickAthletic(0);
    UIComponentPara* prompt = alertBlock("ui_needalter");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getIntParam(), 4);
    EXPECT_EQ(prompt->getUInt32Param(), 0u);
    EXPECT_TRUE(takeRequests().empty());
    UIManager::sharedDirector()->remove("ui_needalter");
    runFrames(2);
    // Energy 10: the challenge of the second opponent goes out through a touch on its cell,
    // and his rank is noted.
    base().energy = 10;
    touch("mc_touch/btn_bar[1]");
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected.at("challenge_24102_44")});
    EXPECT_EQ(AthleticsManager::getInstance()->counters[1], 44u);
    // No tries left: reminder 152.
    setArena(45, 0, 0, 260);
    toasts();
    screen()->containerOf(1)->onClickAthletic(0);
    EXPECT_EQ(toasts(), std::vector<std::string>{"R152:"});
    EXPECT_TRUE(takeRequests().empty());
    // A cell past the list sends nothing.
    setArena(45, 5, 0, 260);
    screen()->containerOf(1)->onClickAthletic(3);
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(AthleticsTest, EmblemsFollowTheFirstBandHoldingTheRank) {
    struct Case {
        uint32_t rank;
        const char* opponentStyle;
        const char* rankStyle;
    };
    // Bands 1-1, 2-10, 11-50, 51-100 with emblems 1 to 4; beyond 100 no band: emblem 0.
    const Case cases[] = {{1, "itemicon/img_jjc_01", "itemicon/ranktype1"},
                          {2, "itemicon/img_jjc_02", "itemicon/ranktype2"},
                          {50, "itemicon/img_jjc_03", "itemicon/ranktype3"},
                          {100, "itemicon/img_jjc_04", "itemicon/ranktype4"},
                          {101, "itemicon/img_jjc_00", "itemicon/ranktype0"}};
    for (const Case& c : cases) {
        UIManager::sharedDirector()->removeAll();
        setArena(c.rank, 5, 0, 0);
        open();
        SCOPED_TRACE(c.rank);
        EXPECT_TRUE(startsWith(layout()->getMc_playerrank()->getLoader_emblem()->getCurrentPath(),
                               c.opponentStyle))
            << layout()->getMc_playerrank()->getLoader_emblem()->getCurrentPath();
        touch("mc_rank");
        EXPECT_TRUE(startsWith(layout()->getMc_playerrank2()->getLoader_emblem()->getCurrentPath(),
                               c.rankStyle));
        EXPECT_EQ(arenatest::imageText(layout()->getMc_playerrank2()->getTxt_rank()),
                  std::to_string(c.rank));
    }
}

TEST_F(AthleticsTest, TheVisitControlShowsOnTheFirstTenRowsOfOrdinaryPlayers) {
    open();
    touch("mc_rank");
    AthleticsContainer* container = screen()->containerOf(2);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->getTableView()->getPositionX(), 23);
    EXPECT_EQ(container->tableCellSizeForIndex(nullptr, 0), engine::Size(572, 125));
    EXPECT_EQ(container->tableCellSizeForIndex(nullptr, 1), engine::Size(572, 115));
    // Rows 3 (2147483648) and 7 (3000000000) are robots; rows 10 and 11 lie past the ten.
    const bool visit[12] = {true, true,  true, false, true,  true,
                            true, false, true, true,  false, false};
    for (unsigned int k = 0; k < 12; ++k) {
        UI_jjc_cell* row = nullptr;
        // A row the view does not hold yet is made by filling it.
        auto* cell = static_cast<UI_jjc_cell*>(UI_jjc_cell::create());
        container->setCellDataForRank(cell, k);
        row = cell;
        SCOPED_TRACE(k);
        EXPECT_EQ(row->getMc_jjc_rank()->isVisible(), visit[k]);
        EXPECT_FALSE(row->getMc_jjc_battle()->isVisible());
        EXPECT_FALSE(row->getMc_go()->isVisible());
        EXPECT_EQ(row->getTxt_info()->getString(),
                  "P" + std::to_string(k) + " Lv" + std::to_string(30 - k));
        EXPECT_EQ(row->getTxt_status()->getString(), std::to_string(9000 - 100 * k));
        EXPECT_EQ(arenatest::imageText(row->getMc_playerrank()->getTxt_rank()),
                  std::to_string(k + 1));
        EXPECT_EQ(row->getUIIntData(), static_cast<int>(k));
    }
    // The first row's visit: 10197 with its id, through a touch on its "mc_show".
    takeRequests();
    UI_jjc_cell* first = rankRow(0);
    ASSERT_NE(first, nullptr);
    // A finger on the first row's control, through the touch dispatcher. The sample layout
    // lays the second gravity point over the control's right part (where the probe's tap at
    // the centre lands; the control spans x 445-571 and y 677-710 of the window, the point
    // begins at x 512), so the finger goes down on its left part, inside the list's view.
    tapAt(470, 694);
    runFrames(2);
    UI_jjc_cell* sixth = rankRow(5);
    if (sixth)
        container->onTouchEndCompoment(sixth->getMc_jjc_rank()->getMc_show(), nullptr, nullptr);
    // A robot's row sends nothing, whatever its control.
    if (UI_jjc_cell* robot = rankRow(3))
        container->onTouchEndCompoment(robot->getMc_jjc_rank()->getMc_show(), nullptr, nullptr);
    std::vector<std::string> expected{layouts()["visit_24201"]};
    if (sixth) expected.push_back(layouts()["visit_2147483647"]);
    EXPECT_EQ(takeRequests(), expected);
    for (const int height : {960, 1136}) {
        if (height == 1136) {
            useHeight(1136);
            UIManager::sharedDirector()->removeAll();
            open();
            touch("mc_rank");
        }
        screenshot("arena_ranking_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(AthleticsTest, ExchangeRowsShowTheGoodsAndAskBeforeTheExchange) {
    open();
    touch("mc_exchange");
    AthleticsContainer* container = screen()->containerOf(3);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->numberOfCellsInTableView(nullptr), 6u);
    EXPECT_EQ(container->tableCellSizeForIndex(nullptr, 0), engine::Size(573, 176));
    struct Case {
        const char* name;
        const char* info;
        const char* money;
    };
    // Goods 1 to 6: VIP levels 0, 0, 3, 0, 0, 1 (reminder 249 with the level after the name).
    const Case cases[] = {{"Ironhide", "Holds the line", "300"},
                          {"Arena Token", "Spent in the arena", "50"},
                          {"Champion CrestR249 3", "Worn by champions", "120"},
                          {"Whetstone", "Sharpens a blade", "80"},
                          {"Arena Token", "Spent in the arena", "90"},
                          {"WhetstoneR249 1", "Sharpens a blade", "150"}};
    for (unsigned int k = 0; k < 6; ++k) {
        auto* row = UI_jjc_exchangecell::create();
        container->setCellDataForExchange(row, k);
        SCOPED_TRACE(k);
        EXPECT_EQ(row->getTxt_name()->getString(), cases[k].name);
        EXPECT_EQ(row->getTxt_info()->getString(), cases[k].info);
        EXPECT_EQ(row->getButton_exchange()->getTxt_money()->getString(), cases[k].money);
        EXPECT_EQ(row->getUIIntData(), static_cast<int>(k));
    }
    takeRequests();
    toasts();
    // Good 3 wants VIP 3: the VIP offer.
    container->onClickExchange(2);
    ASSERT_NE(alertBlock("ui_choisebox"), nullptr);
    EXPECT_EQ(alertBlock("ui_choisebox")->getIntParam(), 9);
    UIManager::sharedDirector()->remove("ui_choisebox");
    // Good 1 costs 300 of the 260 points: reminder 13.
    container->onClickExchange(0);
    EXPECT_EQ(toasts(), std::vector<std::string>{"R13:"});
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_choisebox"));
    // Good 2, 50 points: asked in mode 22 with reminder 305, OK sends its key.
    UI_jjc_exchangecell* second = exchangeRow(1);
    ASSERT_NE(second, nullptr);
    container->onTouchEndCompoment(second->getButton_exchange(), nullptr, nullptr);
    UIComponentPara* box = alertBlock("ui_choisebox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getIntParam(), 22);
    EXPECT_EQ(box->getStringParam(), "R305 50 Arena Token");
    EXPECT_EQ(container->getAskedExchange(), 2u);
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    runFrames(2);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{layouts()["exchange_2"]});
    // A row without a good does nothing.
    container->onClickExchange(6);
    EXPECT_TRUE(takeRequests().empty());
    for (const int height : {960, 1136}) {
        if (height == 1136) {
            useHeight(1136);
            UIManager::sharedDirector()->removeAll();
            open(intBlock(3));
        }
        screenshot("arena_exchange_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(AthleticsTest, TheExchangeListKeepsItsOffsetAcrossATabSwitch) {
    open();
    touch("mc_exchange");
    nak2000::NAK_TableView* table = screen()->containerOf(3)->getTableView();
    const engine::Point start = table->getContentOffset();
    const engine::Point moved(start.x, start.y + 100);
    table->setContentOffset(moved);
    touch("mc_battle");
    EXPECT_FALSE(screen()->containerOf(3)->isVisible());
    touch("mc_exchange");
    EXPECT_TRUE(screen()->containerOf(3)->isVisible());
    EXPECT_EQ(table->getContentOffset(), moved);
    // A reply's refresh keeps it too.
    screen()->update();
    EXPECT_EQ(table->getContentOffset(), moved);
}

TEST_F(AthleticsTest, TheRewardButtonOpensTheRankRewards) {
    open();
    touch("mc_giftlistbutton");
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_athleticReward"));
}

// Against the world's gateway: the arena asks for its lists, the answers (the opponents,
// then the ranking) fill the manager and redraw the shown screen.
TEST_F(AthleticsTest, TheWorldsGatewayAnswersTheLists) {
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    AthleticsManager::getInstance()->clear_data();
    showScreen(kScreen, 0, nullptr, UIManager::kComponentLayer, true);
    AthleticsManager* arena = AthleticsManager::getInstance();
    for (int frame = 0; frame < 600 && arena->getRankPlayerInfoList().competerinfos_size() == 0;
         ++frame)
        runFrames(1);
    ASSERT_EQ(arena->getAthleticPlayerInfoList().competerinfos_size(), 3);
    EXPECT_EQ(arena->getRankPlayerInfoList().competerinfos_size(), 12);
    EXPECT_EQ(arena->counters[0], 45u);
    EXPECT_EQ(arena->counters[4], 5u);
    runFrames(5);
    EXPECT_EQ(screen()->containerOf(1)->opponentCell(0)->getTxt_info()->getString(), "Brakka Lv14");
    EXPECT_EQ(layout()->getTxt_battlenum()->getString(), "R303 5");
}

}  // namespace
}  // namespace athleticstest
