#include "engine/ui/tableview.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/touch.h"
#include "engine/scene/touchdispatcher.h"
#include "engine/ui/tableviewcell.h"
#include "engine/ui/tableviewdatasource.h"
#include "engine/ui/tableviewdelegate.h"
#include "engine_fixture.h"

namespace {

using engine::Point;
using engine::Size;
using engine::TableView;
using engine::TableViewCell;
using engine::TouchPhase;
using enginetest::EngineTest;

constexpr float kRow = 50;
constexpr float kView = 200;

// A list of rows of one height that counts the cells it had to create.
class Rows : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    explicit Rows(unsigned int count) : count(count) {}
    Size tableCellSizeForIndex(TableView*, unsigned int) override { return Size(kView, kRow); }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned int idx) override {
        asked.push_back(idx);
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++created;
        }
        return cell;
    }
    unsigned int numberOfCellsInTableView(TableView*) override { return count; }
    void tableCellTouched(TableView*, TableViewCell* cell, engine::Touch* touch,
                          engine::Event* event) override {
        touched.push_back(cell->getIdx());
        touchedAt = touch->getLocation();
        phase = event->getPhaseNumber();
    }
    void scrollViewDidScroll(engine::ScrollView*) override { ++scrolls; }

    unsigned int count;
    int created = 0;
    int scrolls = 0;
    std::vector<unsigned int> asked;
    std::vector<unsigned int> touched;
    Point touchedAt;
    int phase = 0;
};

class TableViewTest : public EngineTest {
protected:
    // A table at (20, 30) of a running scene.
    TableView* makeTable(TableView::VerticalFillOrder order) {
        auto* scene = engine::Scene::create();
        director()->runWithScene(scene);
        TableView* table = TableView::create(&rows, Size(kView, kView));
        table->setDelegate(&rows);
        table->setVerticalFillOrder(order);
        table->setPosition(20, 30);
        scene->addChild(table);
        return table;
    }
    // The indices of the cells the table shows, read from its container.
    static std::set<unsigned int> shown(TableView* table) {
        std::set<unsigned int> indices;
        for (engine::Node* child : table->getContainer()->getChildren()) {
            if (child->isClassNamed("TableViewCell")) {
                indices.insert(static_cast<TableViewCell*>(child)->getIdx());
            }
        }
        return indices;
    }
    static void touch(TouchPhase phase, float x, float y) {
        director()->getTouchDispatcher()->injectTouch(phase, 1, Point(x, y));
    }
    Rows rows{100};
};

TEST_F(TableViewTest, HasNoCellBeforeReloadButKnowsItsContentSize) {
    TableView* table = makeTable(TableView::VerticalFillOrder::TopDown);
    runFrames(2);
    EXPECT_TRUE(shown(table).empty());
    EXPECT_TRUE(rows.asked.empty());
    EXPECT_EQ(table->getContentSize(), Size(kView, 100 * kRow));
    // The view starts at the top of the content.
    EXPECT_EQ(table->getContentOffset(), Point(0, kView - 100 * kRow));
}

TEST_F(TableViewTest, ShowsOnlyTheCellsInViewTopDown) {
    TableView* table = makeTable(TableView::VerticalFillOrder::TopDown);
    table->reloadData();
    EXPECT_EQ(shown(table), (std::set<unsigned int>{0, 1, 2, 3}));
    EXPECT_EQ(rows.created, 4);
    // Index 0 is the top row of the content.
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Point(0, 100 * kRow - kRow));
    EXPECT_EQ(table->cellAtIndex(3)->getPosition(), Point(0, 100 * kRow - 4 * kRow));
    EXPECT_EQ(table->cellAtIndex(4), nullptr);
}

TEST_F(TableViewTest, FillsBottomUpWhenAsked) {
    TableView* table = makeTable(TableView::VerticalFillOrder::BottomUp);
    table->reloadData();
    // The top of the content shows the last rows; index 0 lies at the bottom.
    EXPECT_EQ(shown(table), (std::set<unsigned int>{96, 97, 98, 99}));
    EXPECT_EQ(table->cellAtIndex(99)->getPosition(), Point(0, 99 * kRow));
    table->setContentOffset(Point(0, 0));
    EXPECT_EQ(shown(table), (std::set<unsigned int>{0, 1, 2, 3}));
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Point(0, 0));
}

TEST_F(TableViewTest, ReusesCellsWhileAFingerScrollsThroughTheList) {
    TableView* table = makeTable(TableView::VerticalFillOrder::TopDown);
    table->reloadData();
    // A finger moving up by 10 points a frame carries the content along.
    float y = 100;
    touch(TouchPhase::Began, 120, y);
    for (int step = 0; step < 60; ++step) {
        y += 10;
        touch(TouchPhase::Moved, 120, y);
        runFrames(1);
        EXPECT_EQ(table->getShownCellCount(), shown(table).size());
        EXPECT_LE(shown(table).size(), 5u);
    }
    // 600 points down the list the rows 12 to 15 show.
    EXPECT_EQ(table->getContentOffset().y, kView - 100 * kRow + 600);
    EXPECT_EQ(shown(table), (std::set<unsigned int>{12, 13, 14, 15}));
    // Scrolling past a dozen rows made no more cells than fit in the view at once.
    EXPECT_LE(rows.created, 5);
    touch(TouchPhase::Ended, 120, y);
}

TEST_F(TableViewTest, DeliversTheTappedCellWithItsIndexAndTouch) {
    TableView* table = makeTable(TableView::VerticalFillOrder::TopDown);
    table->reloadData();
    // 80 points below the view's top edge: the second row.
    Point tap(20 + 100, 30 + kView - 80);
    touch(TouchPhase::Began, tap.x, tap.y);
    touch(TouchPhase::Moved, tap.x + 2, tap.y - 3);
    touch(TouchPhase::Ended, tap.x + 2, tap.y - 3);
    ASSERT_EQ(rows.touched, (std::vector<unsigned int>{1}));
    EXPECT_EQ(rows.touchedAt, Point(tap.x + 2, tap.y - 3));
    EXPECT_EQ(rows.phase, 2);

    // A touch that scrolled the content is no tap.
    touch(TouchPhase::Began, tap.x, tap.y);
    touch(TouchPhase::Moved, tap.x, tap.y + 30);
    touch(TouchPhase::Ended, tap.x, tap.y + 30);
    EXPECT_EQ(rows.touched.size(), 1u);
    // Neither is a touch that began outside the view.
    touch(TouchPhase::Began, 5, 5);
    touch(TouchPhase::Ended, 25, 35);
    EXPECT_EQ(rows.touched.size(), 1u);
    (void)table;
}

TEST_F(TableViewTest, KeepsItsOffsetAcrossAReloadUnlessAskedToReset) {
    TableView* table = makeTable(TableView::VerticalFillOrder::TopDown);
    table->reloadData();
    Point middle(0, kView - 100 * kRow + 1000);
    table->setContentOffset(middle);
    ASSERT_EQ(shown(table), (std::set<unsigned int>{20, 21, 22, 23}));
    table->reloadData();
    EXPECT_EQ(table->getContentOffset(), middle);
    EXPECT_EQ(shown(table), (std::set<unsigned int>{20, 21, 22, 23}));

    // A list that grows keeps the reader's place from the top.
    rows.count = 150;
    table->reloadData();
    EXPECT_EQ(table->getContentOffset().y, kView - 150 * kRow + 1000);
    EXPECT_EQ(shown(table), (std::set<unsigned int>{20, 21, 22, 23}));

    // One that shrinks below the place ends at its bottom.
    rows.count = 10;
    table->reloadData();
    EXPECT_EQ(table->getContentOffset(), Point(0, 0));
    EXPECT_EQ(shown(table), (std::set<unsigned int>{6, 7, 8, 9}));

    table->reloadData(true);
    EXPECT_EQ(table->getContentOffset(), Point(0, kView - 10 * kRow));
    EXPECT_EQ(shown(table), (std::set<unsigned int>{0, 1, 2, 3}));
}

TEST_F(TableViewTest, UpdatesOneShownCellAndIgnoresOthers) {
    TableView* table = makeTable(TableView::VerticalFillOrder::TopDown);
    table->reloadData();
    rows.asked.clear();
    table->updateCellAtIndex(2);
    table->updateCellAtIndex(50);
    table->updateCellAtIndex(1000);
    EXPECT_EQ(rows.asked, (std::vector<unsigned int>{2}));
    EXPECT_EQ(shown(table), (std::set<unsigned int>{0, 1, 2, 3}));
}

TEST_F(TableViewTest, ShowsNothingForAnEmptyList) {
    rows.count = 0;
    TableView* table = makeTable(TableView::VerticalFillOrder::TopDown);
    table->reloadData();
    EXPECT_TRUE(shown(table).empty());
    EXPECT_EQ(table->dequeueCell(), nullptr);
    touch(TouchPhase::Began, 100, 100);
    touch(TouchPhase::Ended, 100, 100);
    EXPECT_TRUE(rows.touched.empty());
}

}  // namespace
