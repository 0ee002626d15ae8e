// The two lists drawn from the sample layouts at both heights, a screenshot of each beside
// the test program: a table list of guild rows in the guild list's "mc_touch", and a scroll
// list of gift rows with reward icons in the level-up gift screen's "mc_touch". Both are
// touched as a finger would: a tap on a row reads its key (or shows its reward's tips), a
// drag of the list does nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/block_fixture.h"
#include "layouts/UI_gang_join.h"
#include "layouts/UI_gang_join_cell.h"
#include "layouts/UI_levelupgift.h"
#include "layouts/UI_levelupgift_cell.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "screens/common/dragguard.h"
#include "screens/common/rewardicon.h"
#include "screens/common/rowkey.h"
#include "screens/common/tablelistcomponent.h"
#include "screens/common/verticalscrolllist.h"
#include "ui/uidatamanager.h"

namespace {

constexpr unsigned int kGuilds = 7;
constexpr int kGifts = 5;

// The sample files place every element in a grid cell of its container, so the list area is
// given the place and size of a real list before the list is made in it.
void fitListArea(engine::Node* area) {
    area->setAnchorPoint(engine::Point(0, 0));
    area->setPosition(20, 100);
    area->setContentSize(engine::Size(600, 720));
}

// Guild rows, each a UI_gang_join_cell 17 points in, the cells as high as the sample row;
// the row's int key is 500 + its index.
class GuildList : public TableListComponent {
public:
    void onCreationComplete() override {
        layout = UI_gang_join::create();
        addChild(layout);
        if (UI_gang_join_cell* sample = UI_gang_join_cell::create())
            rowHeight = sample->getContentSize().height;
        fitListArea(layout->getMc_touch());
        table = createTableView(layout->getMc_touch());
        if (table) table->reloadData();
    }
    engine::Size tableCellSizeForIndex(engine::TableView*, unsigned int) override {
        return engine::Size(600, rowHeight);
    }
    unsigned int numberOfCellsInTableView(engine::TableView*) override { return kGuilds; }
    void onTouchBeginCompoment(engine::Touch*, engine::Event*) override { guard.touchBegan(table); }
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                             engine::Event*) override {
        if (guard.isDrag(table) || widget->getUIName() != "btn_join") return;
        keys.push_back(rowkey::intKey(widget));
    }
    using TableListComponent::onTouchBeginCompoment;
    using TableListComponent::onTouchEndCompoment;

    UI_gang_join* layout = nullptr;
    nak2000::NAK_TableView* table = nullptr;
    DragGuard guard;
    float rowHeight = 150;
    std::vector<std::optional<int32_t>> keys;

protected:
    engine::Node* createRow(unsigned int) override {
        UI_gang_join_cell* row = UI_gang_join_cell::create();
        if (row) row->setPositionX(17);
        return row;
    }
    void fillRow(engine::Node* node, unsigned int idx, int) override {
        auto* row = dynamic_cast<UI_gang_join_cell*>(node);
        if (!row) return;
        row->setUIIntData(static_cast<int32_t>(500 + idx));
        if (row->getTxt_name()) row->getTxt_name()->setString("Guild " + std::to_string(idx));
    }
};

// Gift rows laid out 20 points apart from the top, 18 points in; each row's first reward
// holder shows an item reward of id 40000 + row and count row + 1.
class GiftList : public UICompoment {
public:
    void onCreationComplete() override {
        layout = UI_levelupgift::create();
        addChild(layout);
        fitListArea(layout->getMc_touch());
        list.create(layout->getMc_touch());
        for (int i = 0; i < kGifts; ++i) {
            UI_levelupgift_cell* row = UI_levelupgift_cell::create();
            if (!row) continue;
            if (row->getTxt_name())
                row->getTxt_name()->setString("Level " + std::to_string(10 * (i + 1)));
            if (row->getMc_reward())
                rewardicon::fill(row->getMc_reward()->getMc_item_0(), 2, 40000 + i, i + 1,
                                 IMG_SIZE_SMALL);
            list.addRow(row);
        }
        list.layoutTopDown({18, 20, 20, 0});
    }
    void onTouchBeginCompoment(engine::Touch*, engine::Event*) override {
        guard.touchBegan(list.getScrollView());
    }
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                             engine::Event*) override {
        if (guard.isDrag(list.getScrollView())) return;
        if (widget->getUIName() == "mc_item_0") rewardicon::showTips(widget);
    }
    KESRA_UI_OVERLOADS(UICompoment);

    UI_levelupgift* layout = nullptr;
    VerticalScrollList list;
    DragGuard guard;
};

// The centre of a node in the design space.
engine::Point centreOf(engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    return node->getParent()->convertToWorldSpace(
        engine::Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
}

// The top edge of a node in the design space.
float topOf(engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    return node->getParent()
        ->convertToWorldSpace(engine::Point(box.origin.x, box.origin.y + box.size.height))
        .y;
}

class ListsDrawingTest : public commontest::BlockTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        BlockTest::SetUp();
        useHeight(GetParam());
    }
    // A finger down at `from`, moved up 10 points a frame by `dy`, then lifted.
    void drag(const engine::Point& from, float dy) {
        touch(1, from.x, from.y);
        for (float moved = 10; moved <= dy; moved += 10) {
            touch(3, from.x, from.y + moved);
            runFrames(1);
        }
        touch(2, from.x, from.y + dy);
        runFrames(1);
    }
    std::string suffix() const { return "_640x" + std::to_string(GetParam()) + ".png"; }
};

TEST_P(ListsDrawingTest, TableListOfGuildRows) {
    GuildList* screen = nullptr;
    borrowRow("ui_gang_join", [&screen] { return screen = new GuildList; });
    showScreen("ui_gang_join", 0);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->table, nullptr);
    engine::Node* area = screen->layout->getMc_touch();

    // Row 0 stands at the top of the area; each row's name is its own.
    auto* first = screen->table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    auto* row0 = dynamic_cast<UI_gang_join_cell*>(TableListComponent::rowOf(first, 100));
    ASSERT_NE(row0, nullptr);
    EXPECT_EQ(row0->getTxt_name()->getString(), "Guild 0");
    const float cellTop =
        first->getParent()->convertToWorldSpace(first->getPosition()).y + screen->rowHeight;
    EXPECT_NEAR(cellTop, topOf(area), 0.5f);
    const std::string texts = dump("ui_gang_join");
    EXPECT_NE(texts.find("\tGuild 0\n"), std::string::npos) << texts;
    EXPECT_NE(texts.find("\tGuild 1\n"), std::string::npos) << texts;
    screenshot("common_tablelist" + suffix());

    // A tap on row 1's join button reads key 501 back through the button's parent.
    auto* second = screen->table->cellAtIndex(1);
    ASSERT_NE(second, nullptr);
    auto* row1 = dynamic_cast<UI_gang_join_cell*>(TableListComponent::rowOf(second, 100));
    ASSERT_NE(row1, nullptr);
    ASSERT_NE(row1->getBtn_join(), nullptr);
    const engine::Point join = centreOf(row1->getBtn_join());
    tapAt(join.x, join.y);
    EXPECT_EQ(screen->keys, (std::vector<std::optional<int32_t>>{501}));

    // A drag that starts on the same button scrolls the list and reads nothing.
    screen->keys.clear();
    const engine::Point before = screen->table->getContentOffset();
    drag(join, 80);
    EXPECT_NE(screen->table->getContentOffset(), before);
    EXPECT_TRUE(screen->keys.empty());
}

TEST_P(ListsDrawingTest, ScrollListOfGiftRowsWithRewardIcons) {
    journalRow("ui_itemtips", "tips");
    GiftList* screen = nullptr;
    borrowRow("ui_levelupgift", [&screen] { return screen = new GiftList; });
    showScreen("ui_levelupgift", 0);
    ASSERT_NE(screen, nullptr);
    const std::vector<engine::Node*> rows = screen->list.getRows();
    ASSERT_EQ(rows.size(), static_cast<size_t>(kGifts));
    // The first row 20 points below the top of the area, the next 20 points below it.
    engine::Node* area = screen->layout->getMc_touch();
    EXPECT_NEAR(topOf(rows[0]), topOf(area) - 20, 0.5f);
    const float h = rows[0]->getContentSize().height;
    EXPECT_NEAR(topOf(rows[1]), topOf(area) - 20 - (h + 20), 0.5f);
    screenshot("common_scrolllist" + suffix());

    // A tap on row 0's first reward shows the tips of item 40000.
    auto* row0 = dynamic_cast<UI_levelupgift_cell*>(rows[0]);
    ASSERT_NE(row0, nullptr);
    engine::Node* holder = row0->getMc_reward()->getMc_item_0();
    ASSERT_NE(holder, nullptr);
    const engine::Point icon = centreOf(holder);
    tapAt(icon.x, icon.y);
    UICompoment* tips = UIManager::sharedDirector()->getUICompomentPtrByName("ui_itemtips");
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(tips->getComponentParam(), nullptr);
    EXPECT_EQ(tips->getComponentParam()->getIntParam(), 2);
    EXPECT_EQ(tips->getComponentParam()->getUInt64Param(), 40000u);
    UIManager::sharedDirector()->remove("ui_itemtips");
    runFrames(10);

    // A drag that starts on the icon moves the list and shows nothing.
    drag(icon, 80);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName("ui_itemtips"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothHeights, ListsDrawingTest, testing::Values(960, 1136),
                         [](const testing::TestParamInfo<int>& info) {
                             return "640x" + std::to_string(info.param);
                         });

}  // namespace
