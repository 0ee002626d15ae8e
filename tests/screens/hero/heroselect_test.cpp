// The hero chooser "ui_select" on the fixture world's hero rows (tests/world/world.json):
// 5101 "Lancer" (union 51, quality 4), its second form 5102 "Lancer+1" (union 51, quality 5),
// 5201 "Mage" (union 52, quality 3), 5301 "Ranger" (union 53, quality 2), 5401 "Monk" (union
// 54, quality 1), the locked 9995 "Frost" (quality 1) and 1101 "Archer" (quality 3) with its
// upgrade row (one more 1101 and three props 2002); the player at level 27, whose line-up
// holds five heroes. The bag of each case is set directly. Expected orders follow the
// chooser's rules: the chosen heroes first in reverse order of choice, then quality, base id
// and level, each descending (mode 3: the upgradable heroes before the rest).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "layouts/UI_select.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "manager/social/armymanager.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "net/recordingsender.h"
#include "proto/corps.pb.h"
#include "proto/message.pb.h"
#include "screens/hero/heroselectcomponent.h"
#include "screens/hero/selectcell.h"
#include "support/borrowed_rows.h"
#include "support/card_grid_cells.h"
#include "support/world.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace heroselecttest {
namespace {

constexpr const char* kSelect = "ui_select";
constexpr uint32_t kLevel = 27;  // the world's level with a line-up of five

struct Hero {
    uint64_t id;
    uint32_t baseId;
    uint32_t level;
    int equipment = 0;  // pieces worn
};

// The bag of the line-up cases: two Lancer forms, two Mages, two Rangers, a Monk and the
// locked Frost.
const std::vector<Hero> kLineUpBag = {
    {11, 5101, 10}, {12, 5102, 10}, {13, 5201, 10}, {14, 5301, 10},
    {15, 5401, 10}, {16, 9995, 10}, {17, 5201, 20}, {18, 5301, 5},
};
// The bag of the upgrade cases: Archer 21 can be upgraded (six pieces, Archer 22 and three
// potions as its materials); 22 cannot (no equipment).
const std::vector<Hero> kUpgradeBag = {
    {11, 5101, 10}, {13, 5201, 10}, {16, 9995, 10}, {21, 1101, 10, 6}, {22, 1101, 10, 0},
};

using Rows = screenstest::GridRows;

class HeroSelectTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GatewaySender::install(&sender);
        MainCharacter::getInstance()->getBaseInfo().level = kLevel;
    }
    void TearDown() override {
        rows_.restore();
        GatewaySender::install(nullptr);
        MainCharacter* player = MainCharacter::getInstance();
        player->bagcards().clear();
        player->prop_bag().clear();
        player->set_battlecards({});
        ArmyManager::getInstance()->set_myArmyHeros(corps::RetCorpHero());
        WorldRig::TearDown();
    }

    static void fillBag(const std::vector<Hero>& heroes, uint32_t potions = 0) {
        MainCharacter* player = MainCharacter::getInstance();
        player->bagcards().clear();
        player->prop_bag().clear();
        for (const Hero& hero : heroes) {
            msg::heroinfo info;
            info.set_qwthisid(hero.id);
            info.set_dwbaseid(hero.baseId);
            info.set_level(hero.level);
            for (int slot = 0; slot < hero.equipment; ++slot) {
                msg::Equip* piece = info.add_equip();
                piece->set_thisid(hero.id * 100 + static_cast<uint64_t>(slot));
                piece->set_level(static_cast<uint32_t>(slot));
            }
            player->add_card(info);
        }
        if (potions != 0) {
            msg::iteminfo prop;
            prop.set_qwthisid(500);
            prop.set_dwbaseid(2002);
            prop.set_num(potions);
            player->add_prop(prop);
        }
    }

    void open(int mode, uint64_t id = 0) {
        auto* block = new UIComponentPara;
        block->setIntParam(mode);
        block->setUInt64Param(id);
        showScreen(kSelect, 0, block, UIManager::kComponentLayer, true);
    }

    HeroSelectComponent* chooser() { return screenOf<HeroSelectComponent>(kSelect); }

    // The table's row cells on screen, by row.
    std::map<unsigned int, nak2000::NAK_TableViewCell*> rowCells() {
        return screenstest::gridRowCells(chooser()->getTableView());
    }
    static SelectCell* slot(nak2000::NAK_TableViewCell* row, unsigned int k) {
        return screenstest::gridSlot(row, k);
    }
    Rows shownRows() { return screenstest::gridShownRows(chooser()->getTableView()); }
    // The shown cell of the card, or null.
    SelectCell* cellOf(uint64_t id) {
        return screenstest::gridCellOf(chooser()->getTableView(), id);
    }
    static bool shows(engine::Node* node) { return node && node->isVisible(); }
    // The ids whose selection mark shows, in list order.
    std::vector<uint64_t> marked() {
        std::vector<uint64_t> ids;
        for (const auto& row : shownRows())
            for (uint64_t id : row)
                if (id != 0 && shows(cellOf(id)->getHero_info_0()->getMc_select()))
                    ids.push_back(id);
        return ids;
    }
    std::vector<uint64_t> locked() {
        std::vector<uint64_t> ids;
        for (const auto& row : shownRows())
            for (uint64_t id : row)
                if (id != 0 && shows(cellOf(id)->getHero_info_0()->getMc_lock())) ids.push_back(id);
        return ids;
    }
    std::string counter() { return textAt(std::string(kSelect) + "/mc_infobar"); }

    // A touch on the card's face, begun and ended through the screen's touch hooks as the
    // table view hands them on (the sample layout's list area is narrower than a row of four,
    // so a finger could not reach every card); the toasts it raised.
    std::vector<std::string> touch(uint64_t id) {
        ScrollMessageManager::sharedDirector()->getToastNode()->removeAllChildren();
        SelectCell* card = cellOf(id);
        EXPECT_NE(card, nullptr) << "card " << id;
        if (!card) return {"no card"};
        chooser()->onTouchBeginCompoment(card->getHero_info_0(), nullptr, nullptr);
        chooser()->onTouchEndCompoment(card->getHero_info_0(), nullptr, nullptr);
        runFrames(1);
        std::vector<std::string> toasts;
        for (engine::Node* node :
             ScrollMessageManager::sharedDirector()->getToastNode()->getChildren())
            if (auto* toast = dynamic_cast<ScrollMessage*>(node))
                toasts.push_back(toast->getText());
        return toasts;
    }

    void journalRow(const std::string& screenName, const std::string& tag) {
        rows_.journalRow(screenName, tag);
    }

    testsupport::RecordingSender sender;
    std::vector<std::string> journal;

private:
    screenstest::BorrowedRows rows_{&journal};
};

TEST_F(HeroSelectTest, TheGridHasFourCardsARowAndOneRowMoreThanTheFullRows) {
    struct Case {
        const char* what;
        size_t cards;
        Rows rows;
    } cases[] = {
        // Quality, base id, level descending: 12, 11, 17 and 13 (the Mage of level 20 first),
        // 14 and 18, 16 (base id 9995) and 15.
        {"eight cards: three rows, the last empty",
         8,
         {{12, 11, 17, 13}, {14, 18, 16, 15}, {0, 0, 0, 0}}},
        {"seven cards: two rows, the last cell hidden", 7, {{12, 11, 17, 13}, {14, 16, 15, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Hero> bag = kLineUpBag;
        if (c.cards == 7) bag.erase(bag.begin() + 7);  // the Ranger of level 5
        fillBag(bag);
        open(HeroSelectComponent::kModeLineUp);
        HeroSelectComponent* screen = chooser();
        ASSERT_NE(screen, nullptr);
        nak2000::NAK_TableView* table = screen->getTableView();
        EXPECT_EQ(screen->numberOfCellsInTableView(table), c.rows.size());
        EXPECT_EQ(shownRows(), c.rows);
        EXPECT_EQ(table->getDataSource()->tableCellSizeForIndex(table, 0), engine::Size(145, 165));
        EXPECT_EQ(table->getDataSource()->tableCellSizeForIndex(table, 1), engine::Size(145, 145));
        // The table fills the list area 20 points to its right; the cells stand 145 apart.
        EXPECT_EQ(table->getViewSize(), screen->getLayout()->getMc_touch()->getContentSize());
        EXPECT_EQ(table->getPosition(), engine::Point(20, 0));
        nak2000::NAK_TableViewCell* first = rowCells().at(0);
        for (unsigned int k = 0; k < 4; ++k)
            EXPECT_EQ(slot(first, k)->getPositionX(), 145.0f * static_cast<float>(k));
        // A filled cell carries its row's name and its card's id.
        EXPECT_EQ(slot(first, 2)->getUIName(), "hero_cell_0");
        EXPECT_EQ(slot(rowCells().at(1), 0)->getUIName(), "hero_cell_1");
        UIManager::sharedDirector()->hide(kSelect);
        runSeconds(1);
    }
}

TEST_F(HeroSelectTest, TheLineUpLeadsInReverseOrderMarkedWithTheCounter) {
    fillBag(kLineUpBag);
    MainCharacter::getInstance()->set_battlecards({13, 0, 11, 15});
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        UIManager::sharedDirector()->remove(kSelect);
        runFrames(10);
        useHeight(height);
        open(HeroSelectComponent::kModeLineUp, 11);
        // 15, 11, 13 (the line-up reversed, its empty place left out), then 12, 17, 14, 18,
        // 16.
        EXPECT_EQ(shownRows(), (Rows{{15, 11, 13, 12}, {17, 14, 18, 16}, {0, 0, 0, 0}}));
        EXPECT_EQ(marked(), (std::vector<uint64_t>{15, 11, 13}));
        EXPECT_EQ(chooser()->getSelection(), (std::vector<uint64_t>{13, 11, 15}));
        EXPECT_EQ(counter(), "R451:3/5");
        // The locked Frost only carries the lock; no cell shows a status or a red point.
        EXPECT_EQ(locked(), (std::vector<uint64_t>{16}));
        for (uint64_t id : {15, 11, 13, 12, 17, 14, 18, 16}) {
            EXPECT_FALSE(shows(cellOf(id)->getHero_info_0()->getMc_equipstate())) << id;
            EXPECT_FALSE(shows(cellOf(id)->getHero_info_0()->getMc_redpoint())) << id;
        }
        // The card faces are the heroes' own.
        EXPECT_EQ(cellOf(12)->getHero_info_0()->getTxt_name()->getString(), "Lancer+1");
        EXPECT_EQ(cellOf(16)->getHero_info_0()->getTxt_name()->getString(), "Frost");
        screenshot("hero_select_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(HeroSelectTest, TheLineUpRulesRefuseWithTheirReminders) {
    // The line-up bag and an Archer, a fifth kind of hero.
    std::vector<Hero> bag = kLineUpBag;
    bag.push_back({19, 1101, 10});
    fillBag(bag);
    MainCharacter::getInstance()->set_battlecards({13, 11, 15});
    open(HeroSelectComponent::kModeLineUp);
    struct Step {
        const char* what;
        uint64_t card;
        std::vector<std::string> toasts;
        std::vector<uint64_t> selection;
        std::string counter;
    } steps[] = {
        {"a second form of a line-up hero", 12, {"R66:"}, {13, 11, 15}, "R451:3/5"},
        {"the locked hero", 16, {"R67:"}, {13, 11, 15}, "R451:3/5"},
        {"a new hero", 14, {}, {13, 11, 15, 14}, "R451:4/5"},
        {"the same base id as a chosen one", 18, {"R66:"}, {13, 11, 15, 14}, "R451:4/5"},
        {"the fifth", 19, {}, {13, 11, 15, 14, 19}, "R451:5/5"},
        {"the line-up is full", 17, {"R68:"}, {13, 11, 15, 14, 19}, "R451:5/5"},
        {"a chosen one taken out", 11, {}, {13, 15, 14, 19}, "R451:4/5"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(touch(step.card), step.toasts);
        EXPECT_EQ(chooser()->getSelection(), step.selection);
        EXPECT_EQ(counter(), step.counter);
        const bool chosen = std::find(step.selection.begin(), step.selection.end(), step.card) !=
                            step.selection.end();
        EXPECT_EQ(shows(cellOf(step.card)->getHero_info_0()->getMc_select()), chosen);
    }
    // The list is not sorted again while the screen stays: 15, 11, 13 first, then 12, the
    // Mages' 17 before the Archer (same quality, higher base id), 14, 18, 16.
    EXPECT_EQ(shownRows(), (Rows{{15, 11, 13, 12}, {17, 19, 14, 18}, {16, 0, 0, 0}}));
}

TEST_F(HeroSelectTest, ADragOverTheListIsNoTouchOnACard) {
    fillBag(kLineUpBag);
    MainCharacter::getInstance()->set_battlecards({13});
    open(HeroSelectComponent::kModeLineUp);
    HeroSelectComponent* screen = chooser();
    SelectCell* card = cellOf(14);
    ASSERT_NE(card, nullptr);
    screen->onTouchBeginCompoment(card->getHero_info_0(), nullptr, nullptr);
    nak2000::NAK_TableView* table = screen->getTableView();
    table->setContentOffset(table->getContentOffset() + engine::Point(0, 30), false);
    screen->onTouchEndCompoment(card->getHero_info_0(), nullptr, nullptr);
    EXPECT_EQ(screen->getSelection(), (std::vector<uint64_t>{13}));
}

TEST_F(HeroSelectTest, TheLastChosenHeroStays) {
    fillBag(kLineUpBag);
    MainCharacter::getInstance()->set_battlecards({13});
    open(HeroSelectComponent::kModeLineUp);
    EXPECT_EQ(touch(13), (std::vector<std::string>{"R65:"}));
    EXPECT_EQ(chooser()->getSelection(), (std::vector<uint64_t>{13}));
    EXPECT_TRUE(shows(cellOf(13)->getHero_info_0()->getMc_select()));
}

TEST_F(HeroSelectTest, AHeroOfferedToTheGuildsDefenceIsNeverListed) {
    fillBag(kLineUpBag);
    corps::RetCorpHero barracks;
    corps::defence_hero_info* offered = barracks.add_herolist();
    offered->set_qwthisid(17);
    offered->set_dwbaseid(5201);
    ArmyManager::getInstance()->set_myArmyHeros(barracks);
    open(HeroSelectComponent::kModeLineUp);
    EXPECT_EQ(shownRows(), (Rows{{12, 11, 13, 14}, {18, 16, 15, 0}}));
    EXPECT_EQ(cellOf(17), nullptr);
}

TEST_F(HeroSelectTest, TheUpgradeTargetIsOneMarkMovedOnEveryRow) {
    fillBag(kUpgradeBag, 3);
    open(HeroSelectComponent::kModeUpgrade, 13);
    // 13 chosen; then the upgradable Archer 21, then 11 (quality 4), 22, 16.
    EXPECT_EQ(shownRows(), (Rows{{13, 21, 11, 22}, {16, 0, 0, 0}}));
    EXPECT_EQ(marked(), (std::vector<uint64_t>{13}));
    EXPECT_EQ(counter(), "R451:1/1");
    // Only the upgradable hero carries the green status.
    for (uint64_t id : {13, 11, 22, 16})
        EXPECT_FALSE(shows(cellOf(id)->getHero_info_0()->getMc_equipstate())) << id;
    UI_select_cell_mc_equipstate* state = cellOf(21)->getHero_info_0()->getMc_equipstate();
    ASSERT_TRUE(shows(state));
    EXPECT_EQ(state->getTxt_equipstate()->getString(), "R452:");
    EXPECT_EQ(state->getTxt_equipstate()->getColor(), engine::Color3B(0, 255, 0));

    EXPECT_TRUE(touch(11).empty());
    EXPECT_EQ(marked(), (std::vector<uint64_t>{11}));
    EXPECT_EQ(chooser()->getSelection(), (std::vector<uint64_t>{11}));
    EXPECT_EQ(counter(), "R451:1/1");
    EXPECT_TRUE(touch(11).empty());
    EXPECT_EQ(marked(), (std::vector<uint64_t>{11}));
    EXPECT_EQ(touch(16), (std::vector<std::string>{"R64:"}));
    EXPECT_EQ(marked(), (std::vector<uint64_t>{11}));

    journalRow("ui_upgrade", "upgrade");
    ASSERT_TRUE(tap(std::string(kSelect) + "/button_ok"));
    runSeconds(1);
    UIManager* screens = UIManager::sharedDirector();
    EXPECT_FALSE(screens->isShow(kSelect));
    ASSERT_TRUE(screens->isShow("ui_upgrade"));
    EXPECT_EQ(screens->getCurrentComponentName(), "ui_upgrade");
    UIComponentPara* handed = screens->getUICompomentPtrByName("ui_upgrade")->getComponentParam();
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->getUInt64Param(), 11u);
}

TEST_F(HeroSelectTest, TheUpgradeOpenedWithoutAHeroHandsBackZero) {
    fillBag(kUpgradeBag, 3);
    open(HeroSelectComponent::kModeUpgrade, 0);
    EXPECT_EQ(counter(), "R451:1/1");
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(shownRows(), (Rows{{21, 11, 13, 22}, {16, 0, 0, 0}}));
    journalRow("ui_upgrade", "upgrade");
    ASSERT_TRUE(tap(std::string(kSelect) + "/button_ok"));
    runSeconds(1);
    UIManager* screens = UIManager::sharedDirector();
    ASSERT_TRUE(screens->isShow("ui_upgrade"));
    UIComponentPara* handed = screens->getUICompomentPtrByName("ui_upgrade")->getComponentParam();
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->getUInt64Param(), 0u);
}

TEST_F(HeroSelectTest, CloseReturnsToTheOpenerOfTheMode) {
    struct Case {
        int mode;
        const char* opener;
    } cases[] = {{HeroSelectComponent::kModeLineUp, "ui_hero"},
                 {HeroSelectComponent::kModeUpgrade, "ui_upgrade"}};
    fillBag(kUpgradeBag, 3);
    journalRow("ui_hero", "hero");
    journalRow("ui_upgrade", "upgrade");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        open(c.mode, 13);
        ASSERT_TRUE(tap(std::string(kSelect) + "/button_cancel"));
        runSeconds(1);
        UIManager* screens = UIManager::sharedDirector();
        EXPECT_FALSE(screens->isShow(kSelect));
        EXPECT_TRUE(screens->isShow(c.opener));
        EXPECT_EQ(screens->getCurrentComponentName(), c.opener);
        EXPECT_EQ(screens->getUICompomentPtrByName(c.opener)->getComponentParam(), nullptr);
        EXPECT_EQ(chooser()->getMode(), 0);
        screens->hide(c.opener);
        runSeconds(1);
    }
    // Nothing is sent on closing.
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(HeroSelectTest, OkSendsTheLineUpInTheOrderChosen) {
    fillBag(kLineUpBag);
    MainCharacter::getInstance()->set_battlecards({13, 11, 15});
    open(HeroSelectComponent::kModeLineUp);
    EXPECT_TRUE(touch(14).empty());
    sender.sent.clear();
    ASSERT_TRUE(tap(std::string(kSelect) + "/button_ok"));
    // 10032: the count (one byte at 6), then the ids, 8 bytes each from 7.
    const std::vector<uint64_t> expected = {13, 11, 15, 14};
    ASSERT_EQ(sender.sent.size(), 1u);
    const std::vector<uint8_t>& cmd = sender.sent[0];
    ASSERT_EQ(cmd.size(), 7 + 8 * expected.size());
    EXPECT_EQ(cmd[0] | cmd[1] << 8, 10032);
    EXPECT_EQ(cmd[6], expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        uint64_t id = 0;
        for (size_t b = 8; b-- > 0;) id = id << 8 | cmd[7 + 8 * i + b];
        EXPECT_EQ(id, expected[i]) << i;
    }
    // Stored at once; the screen waits for the gateway's confirmation.
    EXPECT_EQ(MainCharacter::getInstance()->battlecards(), expected);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kSelect));
}

TEST_F(HeroSelectTest, ScrollingReusesTheRowsAndFillsThemAgain) {
    // 40 cards of one kind (the Monk, quality 1) with levels 1 to 40: sorted by level, the
    // highest first, so card 100 + level stands at position 40 - level.
    std::vector<Hero> bag;
    for (uint32_t level = 1; level <= 40; ++level) bag.push_back({100 + level, 5401, level});
    fillBag(bag);
    open(HeroSelectComponent::kModeLineUp);
    HeroSelectComponent* screen = chooser();
    nak2000::NAK_TableView* table = screen->getTableView();
    ASSERT_EQ(screen->numberOfCellsInTableView(table), 11u);
    for (float y = table->minContainerOffset().y; y < 0; y += 25) {
        table->setContentOffset(engine::Point(0, y), false);
        runFrames(1);
    }
    table->setContentOffset(engine::Point(0, 0), false);
    runFrames(1);
    // The rows seen at once, plus the one that enters as another leaves.
    const float view = table->getViewSize().height;
    EXPECT_LE(screen->getRowCellsMade(), static_cast<int>(std::ceil(view / 145)) + 2);
    // At the bottom: positions 36 to 39 (levels 4 to 1), then the empty last row.
    const Rows rows = shownRows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[rows.size() - 2], (std::vector<uint64_t>{104, 103, 102, 101}));
    EXPECT_EQ(rows.back(), (std::vector<uint64_t>{0, 0, 0, 0}));
    EXPECT_EQ(cellOf(101)->getUIName(), "hero_cell_9");
}

TEST_F(HeroSelectTest, TheGatewaysConfirmationClosesTheLineUpAndShowsTheHeroScreen) {
    // The world's gateway answers the line-up with the same command (its echo reply).
    GatewaySender::install(nullptr);
    logInToWorld();
    MainCharacter* player = MainCharacter::getInstance();
    // The world answers the login's bag and line-up requests after its user data: the test's
    // own bag and line-up go in once the world's line-up (5001 first) is in, or a late answer
    // would replace them (seen on a loaded machine).
    ASSERT_TRUE(world->peers().waitForRecord("SEND gateway 10038 ", std::chrono::seconds(30)))
        << world->peers().recordText();
    for (int frame = 0;
         frame < 600 && (player->battlecards().empty() || player->battlecards().front() != 5001);
         ++frame) {
        runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(player->battlecards().empty());
    ASSERT_EQ(player->battlecards().front(), 5001u);
    player->getBaseInfo().level = kLevel;
    fillBag(kLineUpBag);
    player->set_battlecards({13, 11});
    journalRow("ui_hero", "hero");
    open(HeroSelectComponent::kModeLineUp);
    EXPECT_TRUE(touch(15).empty());
    // The connecting overlay is up over the screens while the login's own requests wait for
    // answers the world does not give, so OK is pressed through the screen's action.
    chooser()->onTouchBtnOkDownAction();
    // The connection is pumped once a frame: the request leaves, the echo comes back and the
    // handler closes the chooser.
    UIManager* screens = UIManager::sharedDirector();
    for (int frame = 0; frame < 2000 && screens->isShow(kSelect); ++frame) {
        runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(world->peers().recordsStartingWith("SEND gateway 10032 ").empty())
        << world->peers().recordText();
    EXPECT_FALSE(screens->isShow(kSelect));
    EXPECT_TRUE(screens->isShow("ui_hero"));
    EXPECT_EQ(player->battlecards(), (std::vector<uint64_t>{13, 11, 15}));
    // The request as the gateway read it: after the id and the time stamp, the count 3 and
    // the ids 13, 11 and 15 (8 bytes each, little-endian).
    const std::vector<std::string> received =
        world->peers().recordsStartingWith("RECV gateway 10032 ");
    ASSERT_EQ(received.size(), 1u);
    std::istringstream fields(received[0]);
    std::string word, hex;
    for (int i = 0; i < 5 && fields >> word; ++i) hex = word;
    EXPECT_EQ(hex.substr(0, 4), "3027");
    EXPECT_EQ(hex.substr(12, 2 + 3 * 16),
              "03"
              "0d00000000000000"
              "0b00000000000000"
              "0f00000000000000");
}

}  // namespace
}  // namespace heroselecttest
