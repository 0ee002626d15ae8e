// The table-list screen: one row layout per table cell under the row tag, made with the cell
// and found again when the cell is reused; a row of the wrong kind is replaced; the row's key
// is read back from a tap through the touched widget's parent.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/block_fixture.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/common/rowkey.h"
#include "screens/common/tablelistcomponent.h"

namespace {

constexpr float kAreaX = 100;
constexpr float kAreaY = 200;
constexpr float kRowWidth = 300;
constexpr float kRowHeight = 40;

// A list of `count` rows in a 300 x 120 area at (100, 200). Row 0 is a header ("header"),
// the others entries ("entry"), each a 300 x 40 container holding a button "btn_row"; the
// row's key is 1000 + its index (int), 2^40 + index (64-bit) and "k<index>" (text).
class NumberList : public TableListComponent {
public:
    NumberList(int rowTag, unsigned int count) : TableListComponent(rowTag), count_(count) {}

    void initUI() override {
        auto* area = nak2000::NAK_UIContainer::create();
        area->setUIName("mc_touch");
        area->setContentSize(engine::Size(kRowWidth, 3 * kRowHeight));
        area->setPosition(kAreaX, kAreaY);
        addChild(area);
        table = createTableView(area);
        table->reloadData();
    }

    engine::TableViewCell* createCellAt(engine::TableView* view, unsigned int idx) override {
        ++cellsMade;
        return TableListComponent::createCellAt(view, idx);
    }
    engine::Size tableCellSizeForIndex(engine::TableView*, unsigned int) override {
        return engine::Size(kRowWidth, kRowHeight);
    }
    unsigned int numberOfCellsInTableView(engine::TableView*) override { return count_; }
    void setCount(unsigned int count) { count_ = count; }

    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                             engine::Event*) override {
        // The list acts on its row button only; the containers the touch passed through are
        // reported too.
        if (widget->getUIName() != "btn_row") return;
        touched.push_back(widget->getUIName());
        intKeys.push_back(rowkey::intKey(widget));
        uint64Keys.push_back(rowkey::uint64Key(widget));
        stringKeys.push_back(rowkey::stringKey(widget));
    }
    using TableListComponent::onTouchEndCompoment;

    nak2000::NAK_TableView* table = nullptr;
    int cellsMade = 0;
    int rowsMade = 0;
    std::vector<std::string> touched;
    std::vector<std::optional<int32_t>> intKeys;
    std::vector<std::optional<uint64_t>> uint64Keys;
    std::vector<std::optional<std::string>> stringKeys;

protected:
    static std::string kindOf(unsigned int idx) { return idx == 0 ? "header" : "entry"; }

    engine::Node* createRow(unsigned int idx) override {
        ++rowsMade;
        auto* row = nak2000::NAK_UIContainer::create();
        row->setUIName(kindOf(idx));
        row->setContentSize(engine::Size(kRowWidth, kRowHeight));
        auto* button = nak2000::NAK_Button::create();
        button->setUIName("btn_row");
        button->setPreferredSize(engine::Size(kRowWidth, kRowHeight));
        button->setAnchorPoint(engine::Point(0, 0));
        row->addChild(button);
        return row;
    }
    void fillRow(engine::Node* row, unsigned int idx, int) override {
        nak2000::NAK_UISprite* widget = nak2000::NAK_UISprite::widgetOf(row);
        widget->setUIIntData(static_cast<int32_t>(1000 + idx));
        widget->setUIUInt64Data((uint64_t{1} << 40) + idx);
        widget->setUIStringData("k" + std::to_string(idx));
    }
    bool rowFits(engine::Node* row, unsigned int idx) const override {
        return nak2000::NAK_UISprite::widgetOf(row)->getUIName() == kindOf(idx);
    }

private:
    unsigned int count_;
};

class TableListTest : public commontest::BlockTest {
protected:
    NumberList* showList(int rowTag, unsigned int count) {
        borrowRow("ui_gang_join", [this, rowTag, count] {
            list = new NumberList(rowTag, count);
            return list;
        });
        showScreen("ui_gang_join", 0);
        return list;
    }

    // Every cell the table holds now has exactly one child under `tag` (and none under the
    // other row tag), the row of the cell's kind filled with the cell's index.
    void expectOneFilledRowPerCell(int tag, int otherTag) {
        for (nak2000::NAK_TableViewCell* cell : list->table->getTableViewCellList()) {
            int underTag = 0;
            for (engine::Node* child : cell->getChildren()) {
                EXPECT_NE(child->getTag(), otherTag);
                if (child->getTag() == tag) ++underTag;
            }
            ASSERT_EQ(underTag, 1) << "cell of row " << cell->getIndex();
            auto* row = nak2000::NAK_UISprite::widgetOf(TableListComponent::rowOf(cell, tag));
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->getUIIntData(), static_cast<int32_t>(1000 + cell->getIndex()));
            EXPECT_EQ(row->getUIName(), cell->getIndex() == 0 ? "header" : "entry");
        }
    }

    // Scrolls the table from its top to its bottom and back, 10 points at a time.
    void scrollThrough(int tag, int otherTag) {
        engine::ScrollView* view = list->table;
        const float low = view->minContainerOffset().y;
        const float high = view->maxContainerOffset().y;
        for (float y = low; y <= high; y += 10) {
            view->setContentOffset(engine::Point(0, y));
            expectOneFilledRowPerCell(tag, otherTag);
        }
        for (float y = high; y >= low; y -= 10) {
            view->setContentOffset(engine::Point(0, y));
            expectOneFilledRowPerCell(tag, otherTag);
        }
    }

    NumberList* list = nullptr;
};

TEST_F(TableListTest, AReusedCellKeepsOneRowUnderTag100) {
    ASSERT_NE(showList(TableListComponent::kRowTag, 20), nullptr);
    ASSERT_NE(list->table, nullptr);
    expectOneFilledRowPerCell(100, 99);
    scrollThrough(100, 99);
    // Rows are made with their cells, and again only when the header's cell is reused for an
    // entry or an entry's for the header (twice each way at most in one sweep down and up).
    EXPECT_GE(list->rowsMade, list->cellsMade);
    EXPECT_LE(list->rowsMade, list->cellsMade + 2);
    // Far fewer cells than rows: the table reused them.
    EXPECT_LT(list->cellsMade, 8);
}

TEST_F(TableListTest, ListsThatSaySoPutTheirRowsUnderTag99) {
    ASSERT_NE(showList(TableListComponent::kOtherRowTag, 12), nullptr);
    expectOneFilledRowPerCell(99, 100);
    scrollThrough(99, 100);
}

TEST_F(TableListTest, AReloadCanKeepTheScrollOffset) {
    ASSERT_NE(showList(TableListComponent::kRowTag, 20), nullptr);
    const engine::Point scrolled(0, list->table->minContainerOffset().y + 130);
    list->table->setContentOffset(scrolled);
    // A refresh that adds rows below keeps the offset as it was, not the distance to the top.
    list->setCount(25);
    TableListComponent::reloadKeepingOffset(list->table);
    EXPECT_EQ(list->table->getContentOffset(), scrolled);
    expectOneFilledRowPerCell(100, 99);
    TableListComponent::reloadKeepingOffset(nullptr);
}

TEST_F(TableListTest, TheKeyIsReadBackThroughTheTouchedWidgetsParent) {
    ASSERT_NE(showList(TableListComponent::kRowTag, 20), nullptr);
    // The table shows rows 0, 1 and 2 from its top; row 1 is the middle 40 points.
    tapAt(kAreaX + 150, kAreaY + 60);
    ASSERT_EQ(list->touched, (std::vector<std::string>{"btn_row"}));
    EXPECT_EQ(list->intKeys[0], std::optional<int32_t>(1001));
    EXPECT_EQ(list->uint64Keys[0], std::optional<uint64_t>((uint64_t{1} << 40) + 1));
    EXPECT_EQ(list->stringKeys[0], std::optional<std::string>("k1"));
}

TEST_F(TableListTest, ATouchedWidgetOutsideARowHasNoKey) {
    EXPECT_EQ(rowkey::intKey(nullptr), std::nullopt);
    nak2000::NAK_UIContainer* alone = nak2000::NAK_UIContainer::create();
    EXPECT_EQ(rowkey::rowOf(alone), nullptr);
    EXPECT_EQ(rowkey::uint32Key(alone), std::nullopt);
    EXPECT_EQ(rowkey::stringKey(alone), std::nullopt);
}

TEST_F(TableListTest, ARowThatCannotBeMadeLeavesAnEmptyCell) {
    class NoRows : public NumberList {
    public:
        NoRows() : NumberList(TableListComponent::kRowTag, 3) {}
        engine::Node* createRow(unsigned int) override { return nullptr; }
    };
    borrowRow("ui_gang_join", [this] {
        list = new NoRows;
        return list;
    });
    showScreen("ui_gang_join", 0);
    ASSERT_NE(list, nullptr);
    for (nak2000::NAK_TableViewCell* cell : list->table->getTableViewCellList())
        EXPECT_EQ(TableListComponent::rowOf(cell, 100), nullptr);
    tapAt(kAreaX + 150, kAreaY + 60);
    EXPECT_TRUE(list->touched.empty());
}

}  // namespace
