// The vertical scroll list: made in the list area, rows laid out from the top by a spacing,
// the content as high as the rows and gaps, the first row shown at the top of the view. The
// expected places are the two list formulas the screens state for themselves, computed here
// in their own form: H = 20 + (h + 20) * n with row i at (18, H - (i + 1) * (h + 20)), and
// H = 70 * n + 20 with row i at y = H - 70 * i - 90 for rows of any height.
#include "screens/common/verticalscrolllist.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/block_fixture.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"

namespace {

struct ListCase {
    const char* name;
    int rows;
    float rowLayoutHeight;  // the content height of each row node
    VerticalScrollList::Spacing spacing;
    float expectedHeight;
    std::vector<float> expectedY;
    float expectedX;
};

std::vector<ListCase> cases() {
    std::vector<ListCase> out;
    // Gift rows: 20 points above and below every row.
    for (int n : {0, 1, 4}) {
        const float h = 130;
        const float height = 20 + (h + 20) * n;
        std::vector<float> ys;
        for (int i = 0; i < n; ++i) ys.push_back(height - (i + 1) * (h + 20));
        out.push_back({"gift rows", n, h, {18, 20, 20, 0}, height, ys, 18});
    }
    // Zone rows: 70 points each whatever the layout's height, 20 at the top.
    for (int n : {0, 1, 5}) {
        const float height = 70.0f * n + 20;
        std::vector<float> ys;
        for (int i = 0; i < n; ++i) ys.push_back(height - 70.0f * i - 90);
        out.push_back({"zone rows", n, 64, {12, 20, 0, 70}, height, ys, 12});
    }
    return out;
}

class VerticalScrollListTest : public commontest::BlockTest {
protected:
    void SetUp() override {
        BlockTest::SetUp();
        area = nak2000::NAK_UIContainer::create();
        area->setContentSize(engine::Size(600, 500));
        area->retain();
    }
    void TearDown() override {
        area->release();
        BlockTest::TearDown();
    }
    static engine::Node* rowOfHeight(float height) {
        auto* row = nak2000::NAK_UIContainer::create();
        row->setContentSize(engine::Size(560, height));
        return row;
    }
    nak2000::NAK_UIContainer* area = nullptr;
};

TEST_F(VerticalScrollListTest, MadeInTheListArea) {
    VerticalScrollList list;
    ASSERT_TRUE(list.create(area));
    nak2000::NAK_ScrollView* view = list.getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), area);
    EXPECT_EQ(view->getViewSize(), engine::Size(600, 500));
    EXPECT_EQ(view->getDirection(), engine::ScrollView::Direction::Vertical);
    EXPECT_EQ(view->getContainer(), list.getContainer());
    EXPECT_EQ(list.getContainer()->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(list.getContainer()->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(view->getContentOffset(), engine::Point(0, 0));
    // Once only; and a missing area makes nothing.
    EXPECT_FALSE(list.create(area));
    VerticalScrollList other;
    EXPECT_FALSE(other.create(nullptr));
    EXPECT_EQ(other.getScrollView(), nullptr);
    other.clear();
    other.setContentHeight(100);
    EXPECT_EQ(other.layoutTopDown({}), 0);
}

TEST_F(VerticalScrollListTest, RowsStandFromTheTopAndTheTopShows) {
    for (const ListCase& c : cases()) {
        SCOPED_TRACE(testing::Message() << c.name << ", " << c.rows << " rows");
        nak2000::NAK_UIContainer* place = nak2000::NAK_UIContainer::create();
        place->setContentSize(engine::Size(600, 500));
        VerticalScrollList list;
        ASSERT_TRUE(list.create(place));
        for (int i = 0; i < c.rows; ++i) list.addRow(rowOfHeight(c.rowLayoutHeight));

        EXPECT_FLOAT_EQ(list.layoutTopDown(c.spacing), c.expectedHeight);
        const std::vector<engine::Node*> rows = list.getRows();
        ASSERT_EQ(rows.size(), c.expectedY.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_FLOAT_EQ(rows[i]->getPositionX(), c.expectedX) << i;
            EXPECT_FLOAT_EQ(rows[i]->getPositionY(), c.expectedY[i]) << i;
        }
        EXPECT_EQ(list.getContainer()->getContentSize(), engine::Size(600, c.expectedHeight));
        EXPECT_EQ(list.getScrollView()->getContentSize(), engine::Size(600, c.expectedHeight));
        // The first row at the top: an empty list's offset is the view's whole height.
        EXPECT_EQ(list.getScrollView()->getContentOffset(),
                  engine::Point(0, 500 - c.expectedHeight));
    }
}

TEST_F(VerticalScrollListTest, ClearingEmptiesTheListAndResetsTheOffset) {
    VerticalScrollList list;
    ASSERT_TRUE(list.create(area));
    for (int i = 0; i < 6; ++i) list.addRow(rowOfHeight(100));
    list.layoutTopDown({0, 10, 10, 0});
    ASSERT_EQ(list.getScrollView()->getContentOffset(), engine::Point(0, 500 - 670));
    list.clear();
    EXPECT_TRUE(list.getRows().empty());
    EXPECT_EQ(list.getScrollView()->getContentOffset(), engine::Point(0, 0));
    // A list placed by its own rule sets its own height.
    list.addRow(rowOfHeight(100));
    list.setContentHeight(240);
    EXPECT_EQ(list.getScrollView()->getContentSize(), engine::Size(600, 240));
    EXPECT_EQ(list.getScrollView()->getContentOffset(), engine::Point(0, 260));
}

}  // namespace
