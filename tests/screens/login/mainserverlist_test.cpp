// The zone list: which zones get a row and in what order (the recent ones first, ascending),
// each row's texts, background, badge and place, the tap that chooses a zone and refreshes
// the login screen (never zone 0, never after a drag), and a list rebuilt without the rows
// of the showing before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/touchdispatcher.h"
#include "layouts/UI_login_server.h"
#include "layouts/UI_login_server_cell.h"
#include "login/login_rig.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "screens/login/mainserverlistcomponent.h"

namespace {

using screenstest::TestZone;

constexpr const char* kListScreen = "ui_login_server";

// This installation may see zones 7, 3, 5 and 0, in that order (larger order first); zone 9
// is another version's. Zone 3 is under maintenance, zone 7 new.
const std::vector<TestZone> kListZones = {
    {5, 105, "五区", "a", 20, "", ""},
    {7, 107, "七区", "a", 40, "new", ""},
    {3, 103, "三区", "a", 30, "maintain", "维护"},
    {9, 109, "九区", "b", 50, "", ""},
    {0, 100, "零区", "a", 10, "", ""},
};

class ZoneList : public screenstest::LoginRig {
protected:
    void SetUp() override {
        LoginRig::SetUp();
        reminders({517, 518, 519, 520});
    }

    void showList(const std::string& selectedZones) {
        engine::UserDefault::getInstance()->setString("selectedzone", selectedZones);
        showScreen(kListScreen, 10001, nullptr, UIManager::kComponentLayer, true);
    }
    MainServerListComponent* list() { return screenOf<MainServerListComponent>(kListScreen); }

    // A finger down and up 10 points inside the left edge of the widget at `path`: the
    // placeholder rows reach past the list's right edge, where the probe's tap at the centre
    // would fall outside the list.
    bool tapRow(const std::string& path) {
        engine::Node* row = widget(path);
        if (!row) return false;
        const engine::Point at =
            row->convertToWorldSpace(engine::Point(10, row->getContentSize().height / 2));
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        touches->injectTouch(1, 7, at.x, at.y);
        touches->injectTouch(2, 7, at.x, at.y);
        runFrames(1);
        return true;
    }

    std::vector<UI_login_server_cell*> rows() {
        std::vector<UI_login_server_cell*> cells;
        for (engine::Node* node : list()->getList().getRows())
            if (auto* cell = dynamic_cast<UI_login_server_cell*>(node)) cells.push_back(cell);
        return cells;
    }

    // A row as "number name state background badge".
    static std::string describe(UI_login_server_cell* row) {
        auto shown = [](engine::Node* node) { return node && node->isVisible(); };
        std::string background;
        if (shown(row->getMc_server_cell())) background += "cell";
        if (shown(row->getMc_server_cell2())) background += "cell2";
        std::string badge;
        if (shown(row->getMc_type_new())) badge += "new";
        if (shown(row->getMc_type_hot())) badge += "hot";
        if (shown(row->getMc_type_now())) badge += "now";
        return row->getTxt_server_id()->getString() + " " + row->getTxt_server_name()->getString() +
               " " + row->getTxt_server_type()->getString() + " " + background + " " + badge;
    }

    std::vector<std::string> described() {
        std::vector<std::string> out;
        for (UI_login_server_cell* row : rows()) out.push_back(describe(row));
        return out;
    }
};

// The zone list's table of rows: recent rows have the second background and the "now" badge, and
// say 517 under maintenance, else 518; ordinary rows say 519 with the "new" badge for a new
// zone, 517 (maintenance) or 520 with the "hot" badge.
TEST_F(ZoneList, RowsRecentFirstInAscendingZoneNumberThenTheAllowedOrder) {
    struct Case {
        const char* about;
        std::string selected;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"nothing recent",
         "",
         {"7 七区 R519: cell new", "3 三区 R517: cell hot", "5 五区 R520: cell hot",
          "0 零区 R520: cell hot"}},
        {"recent 5 then 3: listed 3 then 5; 9 is not allowed and gets no row",
         "5:9:3",
         {"3 三区 R517: cell2 now", "5 五区 R518: cell2 now", "7 七区 R519: cell new",
          "0 零区 R520: cell hot"}},
        {"a zone stored twice is one row",
         "7:5:7",
         {"5 五区 R518: cell2 now", "7 七区 R518: cell2 now", "3 三区 R517: cell hot",
          "0 零区 R520: cell hot"}},
        {"only a zone no longer allowed",
         "9",
         {"7 七区 R519: cell new", "3 三区 R517: cell hot", "5 五区 R520: cell hot",
          "0 零区 R520: cell hot"}},
    };
    install(kListZones);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.about);
        showList(c.selected);
        EXPECT_EQ(described(), c.rows);
        EXPECT_EQ(list()->getContentHeight(), 70 * 4 + 20);
        UIManager::sharedDirector()->hide(kListScreen);
        runSeconds(1);
    }
}

TEST_F(ZoneList, RowsStandFromTheTopSeventyPointsApart) {
    install(kListZones);
    const engine::Point layoutPlace = UI_login_server_cell::create()->getPosition();
    showList("5");
    const std::vector<UI_login_server_cell*> cells = rows();
    ASSERT_EQ(cells.size(), 4u);
    const float height = 70 * 4 + 20;
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_FLOAT_EQ(cells[i]->getPosition().x, layoutPlace.x + 12) << i;
        EXPECT_FLOAT_EQ(cells[i]->getPosition().y, height - 70.0f * i - 90) << i;
    }
    // The content is (area width, 300) and shows its top.
    nak2000::NAK_ScrollView* view = list()->getList().getScrollView();
    const engine::Size area = list()->getLayout()->getMc_touch()->getContentSize();
    EXPECT_FLOAT_EQ(view->getContentSize().width, area.width);
    EXPECT_FLOAT_EQ(view->getContentSize().height, height);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, area.height - height);
}

TEST_F(ZoneList, NoAllowedZoneGivesNoRowAndContentHeight20) {
    install({{9, 109, "九区", "b", 50, "", ""}});
    showList("9");
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(list()->getContentHeight(), 20);
    EXPECT_FLOAT_EQ(list()->getList().getScrollView()->getContentSize().height, 20);
}

TEST_F(ZoneList, AShowingAgainRebuildsTheRowsWithoutTheOldOnes) {
    install(kListZones);
    showList("5");
    UIManager::sharedDirector()->hide(kListScreen);
    runSeconds(1);
    showList("");
    EXPECT_EQ(rows().size(), 4u);
    EXPECT_EQ(described().front(), "7 七区 R519: cell new");
}

TEST_F(ZoneList, EachRowIsLogged) {
    install(kListZones);
    testing::internal::CaptureStderr();
    showList("");
    const std::string log = testing::internal::GetCapturedStderr();
    for (const char* line : {"[server_list]7,七区", "[server_list]3,三区", "[server_list]5,五区",
                             "[server_list]0,零区"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_EQ(log.find("九区"), std::string::npos);
}

TEST_F(ZoneList, ATapChoosesTheZoneHidesTheListAndRefreshesTheLoginScreen) {
    install(kListZones);
    ORVConfig::instance()->setzone(7);
    auto* block = new UIComponentPara;
    block->setBoolParam(false);  // no platform login view
    showScreen("ui_login", 100, block);
    // The platform's answer lets the login screen take touches.
    platformLogin("player", "42", "tok");
    runSeconds(1);
    EXPECT_EQ(textAt("ui_login/mc_zone/txt_area"), "七区");
    ASSERT_TRUE(tap("ui_login/mc_zone"));
    runSeconds(1);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow(kListScreen));
    // Row 2 is zone 5.
    ASSERT_TRUE(tapRow("ui_login_server/mc_touch/mc_server_cell[2]"));
    runSeconds(1);
    EXPECT_EQ(ORVConfig::instance()->getzone(), 5);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kListScreen));
    EXPECT_EQ(textAt("ui_login/mc_zone/txt_area"), "五区");
}

TEST_F(ZoneList, ZoneZeroCannotBeChosen) {
    install(kListZones);
    ORVConfig::instance()->setzone(7);
    showList("");
    ASSERT_EQ(describe(rows()[3]), "0 零区 R520: cell hot");
    ASSERT_TRUE(tapRow("ui_login_server/mc_touch/mc_server_cell[3]"));
    EXPECT_EQ(ORVConfig::instance()->getzone(), 7);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kListScreen));
}

TEST_F(ZoneList, ATouchThatEndsAfterADragChoosesNothing) {
    install(kListZones);
    ORVConfig::instance()->setzone(7);
    showList("");
    MainServerListComponent* screen = list();
    auto* row =
        dynamic_cast<nak2000::NAK_UISprite*>(widget("ui_login_server/mc_touch/mc_server_cell[2]"));
    ASSERT_NE(row, nullptr);
    screen->onTouchBeginCompoment(row, nullptr, nullptr);
    nak2000::NAK_ScrollView* view = screen->getList().getScrollView();
    view->setContentOffset(view->getContentOffset() + engine::Point(0, 30));
    screen->onTouchEndCompoment(row, nullptr, nullptr);
    EXPECT_EQ(ORVConfig::instance()->getzone(), 7);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kListScreen));
    // Without the drag the same touch chooses zone 5.
    screen->onTouchBeginCompoment(row, nullptr, nullptr);
    screen->onTouchEndCompoment(row, nullptr, nullptr);
    EXPECT_EQ(ORVConfig::instance()->getzone(), 5);
}

TEST_F(ZoneList, CloseHidesTheList) {
    install(kListZones);
    showList("");
    ASSERT_TRUE(tap("ui_login_server/mc_close"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kListScreen));
}

TEST_F(ZoneList, Screenshots) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        useHeight(height);
        install(kListZones);
        showList("5:3");
        EXPECT_EQ(rows().size(), 4u);
        screenshot("login_zonelist_640x" + std::to_string(height) + ".png");
        UIManager::sharedDirector()->remove(kListScreen);
        runSeconds(1);
    }
}

}  // namespace
