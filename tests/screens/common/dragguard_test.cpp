// The drag guard over a screen's vertical scroll list, touched through the engine's touch
// dispatcher as a finger would: a tap on a row counts, a drag of the list never does, and a
// finger that trembles less than the scroll view's move threshold still taps.
#include "screens/common/dragguard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/block_fixture.h"
#include "engine/ui/scrollview.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/common/verticalscrolllist.h"

namespace {

// A screen whose list area at (100, 100), 300 x 200, holds ten 300 x 50 rows, each a button
// named "row<i>"; taps that the guard lets through are noted by the button's name.
class GuardedListScreen : public UICompoment {
public:
    static constexpr float kAreaX = 100;
    static constexpr float kAreaY = 100;

    explicit GuardedListScreen(std::vector<std::string>* taps) : taps_(taps) {}

    void initUI() override {
        auto* area = nak2000::NAK_UIContainer::create();
        area->setUIName("mc_touch");
        area->setContentSize(engine::Size(300, 200));
        area->setPosition(kAreaX, kAreaY);
        addChild(area);
        list.create(area);
        for (int i = 0; i < 10; ++i) {
            auto* row = nak2000::NAK_UIContainer::create();
            row->setContentSize(engine::Size(300, 50));
            auto* button = nak2000::NAK_Button::create();
            button->setUIName("row" + std::to_string(i));
            button->setPreferredSize(engine::Size(300, 50));
            button->setAnchorPoint(engine::Point(0, 0));
            row->addChild(button);
            list.addRow(row);
        }
        list.layoutTopDown({});
    }
    void onTouchBeginCompoment(engine::Touch*, engine::Event*) override {
        guard.touchBegan(list.getScrollView());
    }
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                             engine::Event*) override {
        // Screens act by the widget's name; the containers the touch passed through are
        // reported too and mean nothing here.
        if (guard.isDrag(list.getScrollView())) return;
        if (widget->getUIName().rfind("row", 0) == 0) taps_->push_back(widget->getUIName());
    }
    KESRA_UI_OVERLOADS(UICompoment);

    VerticalScrollList list;
    DragGuard guard;

private:
    std::vector<std::string>* taps_;
};

class DragGuardTest : public commontest::BlockTest {
protected:
    void SetUp() override {
        BlockTest::SetUp();
        borrowRow("ui_levelupgift", [this] {
            screen = new GuardedListScreen(&taps);
            return screen;
        });
        showScreen("ui_levelupgift", 0);
        ASSERT_NE(screen, nullptr);
    }
    // A finger down at (x, y), moved up by `dy` in steps of at most 5 points, then lifted.
    void swipe(float x, float y, float dy) {
        touch(1, x, y);
        float moved = 0;
        while (moved < dy) {
            moved = std::min(dy, moved + 5);
            touch(3, x, y + moved);
            runFrames(1);
        }
        touch(2, x, y + dy);
        runFrames(1);
    }

    GuardedListScreen* screen = nullptr;
    std::vector<std::string> taps;
};

TEST_F(DragGuardTest, ATapOnARowCounts) {
    ASSERT_TRUE(tap("ui_levelupgift/mc_touch/row0"));
    EXPECT_EQ(taps, (std::vector<std::string>{"row0"}));
}

TEST_F(DragGuardTest, ADragOfTheListNeverCountsAsATap) {
    const engine::Point before = screen->list.getScrollView()->getContentOffset();
    swipe(GuardedListScreen::kAreaX + 150, GuardedListScreen::kAreaY + 120, 60);
    EXPECT_NE(screen->list.getScrollView()->getContentOffset(), before);
    EXPECT_TRUE(taps.empty()) << taps.front();
}

TEST_F(DragGuardTest, AFingerThatMovesLessThanTheThresholdStillTaps) {
    swipe(GuardedListScreen::kAreaX + 150, GuardedListScreen::kAreaY + 175,
          engine::ScrollView::kMoveThreshold - 2);
    EXPECT_EQ(taps, (std::vector<std::string>{"row0"}));
}

using DragGuardAlone = commontest::BlockTest;

TEST_F(DragGuardAlone, ComparesTheOffsetAtTheEndWithTheOneAtTheBegin) {
    nak2000::NAK_ScrollView* view = nak2000::NAK_ScrollView::create(engine::Size(100, 100));
    view->setContentSize(engine::Size(100, 400));
    view->setContentOffset(engine::Point(0, -300));
    DragGuard guard;
    guard.touchBegan(view);
    EXPECT_EQ(guard.beganOffset(), engine::Point(0, -300));
    EXPECT_TRUE(guard.isTap(view));
    view->setContentOffset(engine::Point(0, -299.5f));
    EXPECT_TRUE(guard.isDrag(view));
    // A screen that has no list yet has nothing to drag.
    EXPECT_TRUE(guard.isTap(nullptr));
}

}  // namespace
