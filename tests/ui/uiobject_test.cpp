// The touch routing of a screen, driven through its entry points: which widget is reported
// for which phase, the click rule, containers, disabled buttons, plain images; the screen's
// own opacity; the parameter block's hand-over; the table-view screen's cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/touch.h"
#include "nak2000/widgets/nak_image.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_tableviewcell.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "ui/uicomponentpara.h"
#include "ui/uitableviewcomponent.h"
#include "ui_fixture.h"

namespace {

using uitest::JournalScreen;
using uitest::UiTest;
using Journal = std::vector<std::string>;

class RoutingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        screen = new JournalScreen("s", &journal);
        screen->setAcceptTouch(true);
        a = screen->addButton("A", 0, 0);
        b = screen->addButton("B", 200, 0);
    }
    void TearDown() override {
        screen->release();
        UiTest::TearDown();
    }
    // One phase of finger 1 at (x, y), straight into the screen.
    bool phase(int number, float x, float y) {
        finger.setTouchInfo(1, x, y);
        engine::Event event(static_cast<engine::TouchPhase>(number));
        switch (number) {
            case 1:
                return screen->touchBeginComponent(&finger, &event);
            case 2:
                return screen->touchEndedComponent(&finger, &event);
            case 3:
                return screen->touchMovedComponent(&finger, &event);
            default:
                return screen->touchCancelledComponent(&finger, &event);
        }
    }
    // The widget reports only (the screen-level hook left out).
    Journal reports() {
        Journal out;
        for (const std::string& entry : take()) {
            if (entry != "s.touch1") out.push_back(entry);
        }
        return out;
    }

    JournalScreen* screen = nullptr;
    nak2000::NAK_Button* a = nullptr;
    nak2000::NAK_Button* b = nullptr;
    engine::Touch finger;
};

TEST_F(RoutingTest, ClickNeedsBeganAndEndedOnTheSameWidget) {
    // From A to B: began on A, ended on B, no click.
    EXPECT_TRUE(phase(1, 50, 50));
    EXPECT_TRUE(phase(2, 250, 50));
    EXPECT_EQ(reports(), (Journal{"s.began:A", "s.ended:B"}));
    // A then outside, then B then A: a click on A, since A's began stayed in the list.
    phase(1, 50, 50);
    EXPECT_FALSE(phase(2, 500, 500));
    phase(1, 250, 50);
    phase(2, 50, 50);
    EXPECT_EQ(reports(), (Journal{"s.began:A", "s.began:B", "s.ended:A", "s.click:A"}));
    // The ended touch emptied the list at the next began: B then A is no click.
    phase(1, 250, 50);
    phase(2, 50, 50);
    EXPECT_EQ(reports(), (Journal{"s.began:B", "s.ended:A"}));
}

TEST_F(RoutingTest, DisabledButtonsAndPlainImagesLetTheTouchThrough) {
    a->setEnabled(false);
    EXPECT_FALSE(phase(1, 50, 50));
    EXPECT_EQ(reports(), Journal{});

    // A touchable image over B reports nothing and B below it takes the touch.
    auto* image = nak2000::NAK_Image::create();
    image->setUIName("img");
    image->setContentSize(engine::Size(100, 100));
    image->setAnchorPoint(engine::Point(0, 0));
    image->setPosition(200, 0);
    screen->addChild(image);
    EXPECT_TRUE(phase(1, 250, 50));
    EXPECT_EQ(reports(), (Journal{"s.began:B"}));
}

TEST_F(RoutingTest, AContainerWithoutTouchableChildrenIsOneTarget) {
    auto* box = nak2000::NAK_UIContainer::create();
    box->setUIName("box");
    box->setContentSize(engine::Size(100, 100));
    box->setPosition(400, 400);
    auto* inner = nak2000::NAK_Button::create();
    inner->setUIName("inner");
    inner->setPreferredSize(engine::Size(50, 50));
    inner->setAnchorPoint(engine::Point(0, 0));
    box->addChild(inner);
    screen->addChild(box);

    box->setTouchableChildren(false);
    EXPECT_TRUE(phase(1, 410, 410));
    EXPECT_EQ(reports(), (Journal{"s.began:box"}));
    // With touchable children the inner button is reported first, then the container.
    box->setTouchableChildren(true);
    EXPECT_TRUE(phase(1, 410, 410));
    EXPECT_EQ(reports(), (Journal{"s.began:inner", "s.began:box"}));
    // An untouchable container passes the search result on as not handled.
    box->setTouchable(false);
    EXPECT_FALSE(phase(1, 410, 410));
    EXPECT_EQ(reports(), (Journal{"s.began:inner"}));
}

TEST_F(RoutingTest, AScrollViewIsArmedByABeganTouchAndItsContentSearched) {
    auto* scroll = nak2000::NAK_ScrollView::create(engine::Size(200, 200));
    scroll->setUIName("mc_scroll");
    scroll->setPosition(400, 400);
    auto* inside = nak2000::NAK_Button::create();
    inside->setUIName("btn_in");
    inside->setPreferredSize(engine::Size(50, 50));
    inside->setAnchorPoint(engine::Point(0, 0));
    scroll->getContainer()->addChild(inside);
    screen->addChild(scroll);
    EXPECT_FALSE(scroll->isScrollAble());
    EXPECT_TRUE(phase(1, 410, 410));
    EXPECT_TRUE(scroll->isScrollAble());
    // The button in the content is reported; the scroll view itself never is.
    EXPECT_EQ(reports(), (Journal{"s.began:btn_in"}));
    EXPECT_TRUE(phase(1, 590, 590));
    EXPECT_EQ(reports(), Journal{});
}

TEST_F(RoutingTest, AScreenThatAcceptsNoTouchesIgnoresThem) {
    screen->setAcceptTouch(false);
    EXPECT_FALSE(phase(1, 50, 50));
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(screen->touchBeginComponent(nullptr, nullptr));
}

TEST_F(RoutingTest, OwnOpacityIsIgnoredChildOpacityFadesEverything) {
    auto* box = nak2000::NAK_UIContainer::create();
    auto* deep = nak2000::NAK_Image::create();
    box->addChild(deep);
    screen->addChild(box);
    screen->setOpacity(10);
    EXPECT_EQ(screen->getOpacity(), 255);
    UIObject::setNodeAllChildOpacity(screen, 40);
    EXPECT_EQ(screen->getOpacity(), 255);
    EXPECT_EQ(a->getOpacity(), 40);
    EXPECT_EQ(box->getOpacity(), 40);
    EXPECT_EQ(deep->getOpacity(), 40);
}

TEST_F(RoutingTest, BoundsInWorldSpace) {
    // The screen is centred in the 640 x 960 window, so its space is the world's.
    engine::Rect bound = UIObject::getUIBound(b);
    EXPECT_FLOAT_EQ(bound.origin.x, 200);
    EXPECT_FLOAT_EQ(bound.origin.y, 0);
    EXPECT_FLOAT_EQ(bound.size.width, 100);
    EXPECT_EQ(UIObject::getUIBound(screen), engine::Rect());  // no parent
    engine::Rect sum;
    UIObject::getUIWorkspaceBound(sum, b, true);
    EXPECT_FLOAT_EQ(sum.origin.x, 200 + 320);
    EXPECT_FLOAT_EQ(sum.origin.y, 0 + 480);
    EXPECT_FLOAT_EQ(sum.size.height, 100);
}

TEST_F(RoutingTest, TheScreenOwnsOneReferenceOfItsBlock) {
    auto* first = new UIComponentPara;
    first->retain();  // the test's own look
    screen->setComponentParam(first);
    screen->setComponentParam(first);
    EXPECT_EQ(first->getReferenceCount(), 2u);
    auto* second = new UIComponentPara;
    screen->setComponentParam(second);
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(screen->getComponentParam(), second);
    first->release();
}

// A list screen of three rows, each cell holding one button named after its row.
class ListScreen : public UITableViewComponent {
public:
    explicit ListScreen(Journal* journal) : journal_(journal) {}
    void updateCellAt(engine::TableViewCell* cell, unsigned int idx, int mode) override {
        journal_->push_back("fill " + std::to_string(idx) + " mode " + std::to_string(mode));
        (void)cell;
    }
    engine::TableViewCell* createCellAt(engine::TableView*, unsigned int idx) override {
        auto* cell = nak2000::NAK_TableViewCell::create();
        auto* button = nak2000::NAK_Button::create();
        button->setUIName("row" + std::to_string(idx));
        button->setPreferredSize(engine::Size(100, 40));
        button->setAnchorPoint(engine::Point(0, 0));
        auto* holder = nak2000::NAK_UIContainer::create();
        holder->setContentSize(engine::Size(100, 40));
        holder->addChild(button);
        cell->addChild(holder);
        return cell;
    }
    engine::Size tableCellSizeForIndex(engine::TableView*, unsigned int) override {
        return engine::Size(100, 40);
    }
    unsigned int numberOfCellsInTableView(engine::TableView*) override { return 3; }
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                             engine::Event*) override {
        journal_->push_back("ended:" + widget->getUIName());
    }
    void onClick(nak2000::NAK_UISprite* widget, engine::Touch*, engine::Event*) override {
        journal_->push_back("click:" + widget->getUIName());
    }
    using UITableViewComponent::onTouchEndCompoment;

private:
    Journal* journal_;
};

TEST_F(UiTest, TableViewScreenFillsRowsAndReportsCellTapsAsEnded) {
    auto* list = new ListScreen(&journal);
    auto* table = nak2000::NAK_TableView::create(list, engine::Size(100, 120));
    table->setDelegate(list);
    list->addChild(table);
    table->reloadData();
    Journal filled = take();
    EXPECT_EQ(filled.size(), 3u);
    std::vector<nak2000::NAK_TableViewCell*> cells = table->getTableViewCellList();
    ASSERT_EQ(cells.size(), 3u);
    for (auto* cell : cells) {
        EXPECT_EQ(
            "row" + std::to_string(cell->getIndex()),
            nak2000::NAK_UISprite::widgetOf(cell->getChildren()[0]->getChildren()[0])->getUIName());
    }
    list->updateAllTableViewCell(table, 7);
    EXPECT_EQ(take().size(), 3u);

    engine::Touch finger;
    finger.setTouchInfo(1, 10, 10);
    engine::Event ended(engine::TouchPhase::Ended);
    nak2000::NAK_TableViewCell* first = nullptr;
    for (auto* cell : cells) {
        if (cell->getIndex() == 0) first = cell;
    }
    ASSERT_NE(first, nullptr);
    finger.setTouchInfo(1, first->getPositionX() + 10, first->getPositionY() + 10);
    list->tableCellTouched(table, first, &finger, &ended);
    EXPECT_EQ(take(), (Journal{"ended:row0"}));
    list->updateAllTableViewCell(nullptr, 0);
    list->release();
}

}  // namespace
