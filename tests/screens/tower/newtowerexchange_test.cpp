// The new tower exchange "ui_newtowerexchange": the world's "towerNewExchange" offers (keys 1,
// 2, 4 and 5: a gap at 3) with the times left ("R525 <name> <left>"), their info texts and
// prices, the first row 200 points high and the others 180; an offer at its limit (5 of 5, or
// 7 of a lowered 5) answering reminder 92, too little currency reminder 91 whatever the times
// left, the confirm box's mode 21 whose OK sends the row's own key (10161, towerb_requests.py);
// the world's gateway answering an exchange with the new counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layouts/UI_newtower_exchange.h"
#include "layouts/UI_towernew_exchangecell.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "screens/tower/newtowerexchangecomponent.h"
#include "tower/towerlists_rig.h"

namespace newtowerexchangetest {
namespace {

constexpr const char* kScreen = "ui_newtowerexchange";

class NewTowerExchangeTest : public towertest::TowerListsRig {
protected:
    void TearDown() override {
        UIManager::sharedDirector()->remove(kScreen);
        UIManager::sharedDirector()->remove("ui_choisebox");
        TowerListsRig::TearDown();
    }
    void open() {
        UIManager::sharedDirector()->remove(kScreen);
        runFrames(2);
        showScreen(kScreen, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(screen(), nullptr);
        screen()->update();
        runFrames(1);
    }
    NewTowerExchangeComponent* screen() { return screenOf<NewTowerExchangeComponent>(kScreen); }
    // The row the table shows at the index, scrolled into view first.
    UI_towernew_exchangecell* rowAt(unsigned int idx) {
        return dynamic_cast<UI_towernew_exchangecell*>(
            scrolledRow(screen(), screen()->getTable(), idx, TableListComponent::kRowTag));
    }
    // The row's exchange button as the table hands its touch on to the screen.
    void exchange(unsigned int idx) {
        UI_towernew_exchangecell* row = rowAt(idx);
        ASSERT_NE(row, nullptr) << idx;
        screen()->onTouchEndCompoment(row->getButton_exchange(), nullptr, nullptr);
        runFrames(5);
    }
    static std::string money(UI_towernew_exchangecell* row) {
        return row->getButton_exchange()->getTxt_money()->getString();
    }
};

TEST_F(NewTowerExchangeTest, TheRowsShowEveryOfferWithItsTimesLeft) {
    setCurrency(250);
    setExchanged(2001, 2);
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        useHeight(height);
        open();
        EXPECT_EQ(textAt("ui_newtowerexchange/txt_title"), "R524 250");
        nak2000::NAK_TableView* table = screen()->getTable();
        ASSERT_EQ(screen()->numberOfCellsInTableView(table), 4u);
        EXPECT_EQ(screen()->tableCellSizeForIndex(table, 0).width, 573);
        EXPECT_EQ(screen()->tableCellSizeForIndex(table, 0).height, 200);
        EXPECT_EQ(screen()->tableCellSizeForIndex(table, 1).height, 180);
        EXPECT_EQ(screen()->tableCellSizeForIndex(table, 3).height, 180);
        struct Row {
            const char* name;
            const char* info;
            const char* price;
            uint32_t key;
        } rows[] = {
            {"R525 Archer 5", "Shoots far", "300", 1},
            {"R525 Sword 3", "A sharp blade", "200", 2},
            {"R525 Tower Crest 3", "Worn by climbers", "100", 4},
            {"R525 Storm Shard 1", "Hums in the wind", "50", 5},
        };
        for (unsigned int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            UI_towernew_exchangecell* row = rowAt(i);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->getTxt_name()->getString(), rows[i].name);
            EXPECT_EQ(row->getTxt_info()->getString(), rows[i].info);
            EXPECT_EQ(money(row), rows[i].price);
            EXPECT_EQ(row->getUIIntData(), int32_t(i));
            EXPECT_EQ(row->getUIUInt32Data(), rows[i].key);
            EXPECT_EQ(row->getPositionX(), 10);
        }
        table->setContentOffset(
            engine::Point(0, table->getViewSize().height - table->getContentSize().height), false);
        runFrames(2);
        screenshot("newtower_exchange_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(NewTowerExchangeTest, AnOfferAtItsLimitShowsNoneLeftAndAnswersReminder92) {
    setCurrency(1000);
    for (uint32_t done : {5u, 7u}) {
        SCOPED_TRACE(done);
        setExchanged(3001, done);
        open();
        toasts();
        EXPECT_EQ(rowAt(0)->getTxt_name()->getString(), "R525 Archer 0");
        exchange(0);
        EXPECT_EQ(toasts(), std::vector<std::string>{"R92:"});
        EXPECT_EQ(alertBlock("ui_choisebox"), nullptr);
        EXPECT_TRUE(takeRequests().empty());
    }
}

TEST_F(NewTowerExchangeTest, TooLittleCurrencyAnswersReminder91WhateverTheTimesLeft) {
    struct Case {
        uint32_t currency, done;
    } cases[] = {{299, 0}, {0, 0}, {0, 5}, {299, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.currency) + " owned, " + std::to_string(c.done) + " done");
        setCurrency(c.currency);
        setExchanged(3001, c.done);
        open();
        toasts();
        exchange(0);
        EXPECT_EQ(toasts(), std::vector<std::string>{"R91:"});
        EXPECT_EQ(alertBlock("ui_choisebox"), nullptr);
    }
}

// The third row is the offer of key 4 (key 3 is missing): its question and its request name
// that key, not the row's position + 1.
TEST_F(NewTowerExchangeTest, TheConfirmedExchangeSendsTheRowsOwnKey) {
    const std::map<std::string, std::string> expected = layouts();
    struct Case {
        unsigned int row;
        const char* question;
        const char* request;
    } cases[] = {
        {2, "R526 100 Tower Crest", "exchange_4"},
        {0, "R526 300 Archer", "exchange_1"},
        {1, "R526 200 Sword", "exchange_2"},
    };
    setCurrency(300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        open();
        takeRequests();
        exchange(c.row);
        UIComponentPara* box = alertBlock("ui_choisebox");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getIntParam(), 21);
        EXPECT_EQ(box->getStringParam(), c.question);
        EXPECT_EQ(textAt("ui_choisebox/txt_title"), "R369:");
        EXPECT_TRUE(takeRequests().empty());
        ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
        runFrames(5);
        EXPECT_EQ(takeRequests(), std::vector<std::string>{expected.at(c.request)});
        UIManager::sharedDirector()->remove("ui_choisebox");
        runFrames(2);
    }
}

TEST_F(NewTowerExchangeTest, TheBackButtonHidesAndRemovesTheScreen) {
    open();
    ASSERT_TRUE(tap("ui_newtowerexchange/mc_back"));
    runFrames(5);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kScreen));
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kScreen), nullptr);
}

// Against the world's gateway: the exchange's answer 10204 stores the new count (the Archer
// once) and refreshes the shown list, which keeps its offset.
TEST_F(NewTowerExchangeTest, TheWorldsGatewayAnswersAnExchange) {
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    setCurrency(1000);
    open();
    nak2000::NAK_TableView* table = screen()->getTable();
    exchange(0);
    const engine::Point offset = table->getContentOffset();
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    for (int frame = 0;
         frame < 600 && MainCharacter::getInstance()->getNewFuwenExchangeTime(3001) == 0; ++frame)
        runFrames(1);
    EXPECT_EQ(MainCharacter::getInstance()->getNewFuwenExchangeTime(3001), 1u);
    runFrames(10);
    EXPECT_EQ(table->getContentOffset(), offset);
    EXPECT_EQ(rowAt(0)->getTxt_name()->getString(), "R525 Archer 4");
}

}  // namespace
}  // namespace newtowerexchangetest
