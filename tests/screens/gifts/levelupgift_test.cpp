// The level-up gift list "ui_levelupgift" on the world's three rows: level 12 (hero 1101 x1,
// item 2002 with count 0, item 2101 x5), level 15 (item 2003 x1, two rewards of kind 0) and
// level 20 (item 2002 x4, a reward of kind 0, hero 1101 x2), and the row of this test's part
// (levelupgift_world.json): level 25 (item 28999, which has no row, x4), for a player of
// level 12. Texts follow the marker rule ("R469 %d"); places are worked out from the row
// layout's height and the 20-point gaps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/table_manager.h"
#include "daily_rig.h"
#include "layouts/UI_levelupgift.h"
#include "layouts/UI_levelupgift_cell.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/gifts/levelupgiftcomponet.h"

namespace levelupgifttest {
namespace {

// The tests open the level-up gift list for a player of level 12 and read the built rows back:
// their places, reached marks, reward holders and the tips that a touch opens. The row order of
// cells() is the table's order, so a row index and a reward index k from 0 to 2 name one reward
// throughout. Expected heights are computed from a separately created cell, not from the screen. A
// second fixture swaps in an empty table to show the list without rows.
constexpr const char* kScreen = "ui_levelupgift";

class LevelupGiftTest : public dailytest::DailyRig {
protected:
    // Adds the level 25 row, whose item has no row of its own; without this part the tests that
    // ask for four rows would stop at their size check.
    std::vector<std::string> worldParts() const override {
        return {"tests/screens/gifts/levelupgift_world.json"};
    }
    void SetUp() override {
        DailyRig::SetUp();
        // Set after the base set-up and before any test opens the screen. Level 12 equals the
        // first row's level, so the reached mark is tested on its boundary.
        MainCharacter::getInstance()->getBaseInfo().level = 12;
    }
    LevelupGiftComponet* screen() { return screenOf<LevelupGiftComponet>(kScreen); }
    // Keeps only the list nodes that are cells, in list order. Callers check the size before they
    // index into the result.
    std::vector<UI_levelupgift_cell*> cells() {
        std::vector<UI_levelupgift_cell*> out;
        for (engine::Node* node : screen()->getList().getRows())
            if (auto* cell = dynamic_cast<UI_levelupgift_cell*>(node)) out.push_back(cell);
        return out;
    }
    static nak2000::NAK_UIContainer* holder(UI_levelupgift_cell* cell, int k) {
        return cell->getMc_reward()->getChildContainerByName("mc_item_" + std::to_string(k));
    }
    // Calls the screen's begin and end handlers directly with the holder, so neither hit testing
    // nor the scroll position matters. The frame afterwards lets the tips screen appear.
    void touch(nak2000::NAK_UISprite* widget) {
        screen()->onTouchBeginCompoment(widget, nullptr, nullptr);
        screen()->onTouchEndCompoment(widget, nullptr, nullptr);
        runFrames(1);
    }
};

TEST_F(LevelupGiftTest, RowsTheirPlacesAndTheReachedMark) {
    showScreen(kScreen, 0);
    ASSERT_NE(screen(), nullptr);
    const std::vector<UI_levelupgift_cell*> rows = cells();
    ASSERT_EQ(rows.size(), 4u);
    UI_levelupgift_cell* sample = UI_levelupgift_cell::create();
    const float h = sample->getContentSize().height;
    // One gap of 20 plus a row and a gap for each of the four rows. With h = 100, H is 500: row 0
    // lies at 500 - 120 = 380 and row 3 at 500 - 480 = 20, as y counts upwards from the bottom of
    // the content.
    const float H = 20 + (h + 20) * 4;
    EXPECT_FLOAT_EQ(screen()->getListHeight(), H);
    const char* names[] = {"R469 12", "R469 15", "R469 20", "R469 25"};
    // A player of exactly level 12 has reached the first row only.
    const bool done[] = {true, false, false, false};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->getTxt_name()->getString(), names[i]);
        EXPECT_EQ(rows[i]->getMc_done()->isVisible(), done[i]);
        EXPECT_FLOAT_EQ(rows[i]->getPositionX(), 18);
        EXPECT_FLOAT_EQ(rows[i]->getPositionY(), H - float(i + 1) * (h + 20));
    }
    nak2000::NAK_ScrollView* view = screen()->getList().getScrollView();
    EXPECT_FLOAT_EQ(view->getContentSize().height, H);
    // This offset puts the top of the content at the top of the view, so the list opens on its
    // first row. A view of 400 over a content of 500 gives -100.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height - H);
    screenshot("gifts_levelupgift_640x960.png");
    useHeight(1136);
    UIManager::sharedDirector()->remove(kScreen);
    runFrames(2);
    showScreen(kScreen, 0);
    screenshot("gifts_levelupgift_640x1136.png");
}

TEST_F(LevelupGiftTest, RewardsOfKindOrCountZeroHideAndAMissingRowShowsZeroes) {
    showScreen(kScreen, 0);
    const std::vector<UI_levelupgift_cell*> rows = cells();
    ASSERT_EQ(rows.size(), 4u);
    // The digit that ends the frame name is the quality. Whether a holder shows depends on the
    // reward's kind and count alone, so the item without a row still counts as shown.
    struct Case {
        size_t row;
        int k;
        bool shown;
        std::string icon, frame, count;
    } cases[] = {
        // Hero 1101: quality 3 (the world's hero row, no small icon number: 0).
        {0, 0, true, "itemicon/0", "itemicon/img_item_3", "1"},
        {0, 1, false, "", "", ""},  // count 0
        // Item 2101: quality 2.
        {0, 2, true, "itemicon/0", "itemicon/img_item_2", "5"},
        {1, 0, true, "itemicon/0", "itemicon/img_item_3", "1"},
        {1, 1, false, "", "", ""},  // kind 0
        {1, 2, false, "", "", ""},
        // Item 2002: quality 1, small icon 2002.
        {2, 0, true, "itemicon/2002", "itemicon/img_item_1", "4"},
        {2, 1, false, "", "", ""},
        {2, 2, true, "itemicon/0", "itemicon/img_item_3", "2"},
        // Item 28999 has no row: icon and quality 0, the count still shown.
        {3, 0, true, "itemicon/0", "itemicon/img_item_0", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " reward " << c.k);
        nak2000::NAK_UIContainer* item = holder(rows[c.row], c.k);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->isVisible(), c.shown);
        // The empty texts of a hidden reward are only fillers; what its loaders hold is not
        // tested.
        if (!c.shown) continue;
        EXPECT_EQ(dailytest::loaded(item->getChildUILoader("loader_icon")), c.icon);
        EXPECT_EQ(dailytest::loaded(item->getChildUILoader("loader_iconbottom")), c.frame);
        EXPECT_EQ(dailytest::imageText(item->getChildImageLabelByName("txt_num")), c.count);
    }
}

TEST_F(LevelupGiftTest, TipsOfAHeroAnItemAndNoneWithoutARow) {
    showScreen(kScreen, 0);
    const std::vector<UI_levelupgift_cell*> rows = cells();
    ASSERT_EQ(rows.size(), 4u);
    struct Case {
        size_t row;
        int k;
        bool tips;
        int kind;
        uint64_t id;
    } cases[] = {{0, 0, true, 1, 1101}, {0, 2, true, 2, 2101}, {3, 0, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " reward " << c.k);
        // The tips of the previous case must go first. Otherwise the last case, which expects
        // none, would find the block of the one before.
        UIManager::sharedDirector()->remove("ui_itemtips");
        runFrames(1);
        touch(holder(rows[c.row], c.k));
        UIComponentPara* block = blockOf("ui_itemtips");
        ASSERT_EQ(block != nullptr, c.tips);
        if (!block) continue;
        EXPECT_EQ(block->getIntParam(), c.kind);
        EXPECT_EQ(block->getUInt64Param(), c.id);
    }
}

TEST_F(LevelupGiftTest, CloseGoesBackToTheActivityList) {
    // The activity list is lent as a journal row, so the close can open it by name without its
    // real screen.
    journalRow("ui_otherlist2", "list");
    showScreen(kScreen, 0);
    ASSERT_TRUE(tap("ui_levelupgift/mc_close"));
    runSeconds(1);
    UIManager* screens = UIManager::sharedDirector();
    EXPECT_FALSE(screens->isShow(kScreen));
    EXPECT_TRUE(screens->isShow("ui_otherlist2"));
    EXPECT_EQ(screens->getUICompomentPtrByName("ui_otherlist2")->getZOrder(), 0);
}

// Without the table: no row and a content of height 0.
class LevelupGiftWithoutRows : public screenstest::ScreenRig {
protected:
    // The old table manager is deleted before the new one is made, and nothing is parsed into the
    // new one, so every table stays empty. tables_ owns it from here on.
    void SetUp() override {
        ScreenRig::SetUp();
        delete Table_Manager::getInstance();
        tables_.reset(new Table_Manager);
    }
    // The tables go last: the screen is removed, frames run and the base is torn down while they
    // still exist.
    void TearDown() override {
        UIManager::sharedDirector()->remove(kScreen);
        runFrames(10);
        ScreenRig::TearDown();
        tables_.reset();
    }
    std::unique_ptr<Table_Manager> tables_;
};

TEST_F(LevelupGiftWithoutRows, AnEmptyTableLeavesAnEmptyList) {
    showScreen(kScreen, 0);
    auto* screen = screenOf<LevelupGiftComponet>(kScreen);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->getList().getRows().empty());
    // An empty list gets no leading gap: the height formula for filled lists would give 20 for no
    // rows, but 0 is expected.
    EXPECT_FLOAT_EQ(screen->getList().getScrollView()->getContentSize().height, 0);
}

}  // namespace
}  // namespace levelupgifttest
