// The activities list "ui_otherslist" on the fixture world's eleven rows of the "others" table
// (world.d/main/daily-a.json: places 1 to 11, entry types 1 to 11 in order, "itemicon/others_N"):
// the grid placed by the rule typed by hand (four a row, 145 points apart from x = 10, rows
// h + 15 apart from 20 below the top, the height counting every row of the table), the badges
// of the meal, the activity gifts and the sign-in, and what each entry opens and sends (the
// click notices' bytes from otherslist_requests.py, tests/peer/request_layouts.py's `cmd`).
#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "handler/msgsender.h"
#include "layouts/UI_otherslist.h"
#include "layouts/UI_otherslist_cell.h"
#include "manager/features/othersmanager.h"
#include "manager/player/gatewaysender.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "net/gametime.h"
#include "net/recordingsender.h"
#include "screens/dialogs/othercomponent.h"
#include "support/borrowed_rows.h"
#include "support/world.h"

namespace otherslisttest {
namespace {

constexpr const char* kList = "ui_otherslist";
uint32_t gClock = 0;

// The device's local time of today at hh:mm:ss, as the server clock's hour is read.
uint32_t localTime(int hour, int minute, int second) {
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 29;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    when.tm_isdst = -1;
    return uint32_t(std::mktime(&when));
}

std::string hex(const std::vector<uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

class OthersListTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GatewaySender::install(&sender);
        gClock = localTime(10, 0, 0);
        GameTime::setDeviceClock([] { return gClock; });
        for (int place = 1; place <= 101; ++place) others()->othersListVisible[place] = true;
        // The table's twelfth row is no activity but the bun shop's prop 2002 (the prop rows
        // share the table, world.d/events/events-d.json): its place stays closed, as the server
        // leaves a place it does not open.
        others()->othersListVisible[kPropPlace] = false;
        others()->eatenThisMeal = false;
        others()->setDailySignGet(false);
    }
    void TearDown() override {
        UIManager::sharedDirector()->remove(kList);
        runFrames(10);
        rows_.restore();
        GameTime::setDeviceClock(nullptr);
        GatewaySender::install(nullptr);
        for (int place = 1; place <= 101; ++place) others()->othersListVisible[place] = true;
        others()->eatenThisMeal = false;
        others()->setDailySignGet(false);
        WorldRig::TearDown();
    }
    static OthersManager* others() { return OthersManager::getInstance(); }
    static constexpr int kPropPlace = 12;

    void open(int height = 960) {
        UIManager::sharedDirector()->hide(kList);
        runFrames(10);
        if (height != this->height()) {
            UIManager::sharedDirector()->remove(kList);
            runFrames(10);
            useHeight(height);
        }
        showScreen(kList, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(list(), nullptr);
    }
    OtherComponent* list() { return screenOf<OtherComponent>(kList); }
    std::vector<UI_otherslist_cell*> entries() {
        std::vector<UI_otherslist_cell*> cells;
        for (engine::Node* row : list()->getList().getRows())
            if (auto* cell = dynamic_cast<UI_otherslist_cell*>(row)) cells.push_back(cell);
        return cells;
    }
    UI_otherslist_cell* entryOfType(int type) {
        for (UI_otherslist_cell* cell : entries())
            if (OtherComponent::entryType(cell) == type) return cell;
        return nullptr;
    }
    bool badgeShown(int type) {
        UI_otherslist_cell* cell = entryOfType(type);
        return cell && cell->getMc_otherslist()->getMc_listnum()->isVisible();
    }
    std::string badgeText(int type) {
        return entryOfType(type)->getMc_otherslist()->getMc_listnum()->getTxt_num()->getString();
    }

    testsupport::RecordingSender sender;
    std::vector<std::string> journal;
    screenstest::BorrowedRows rows_{&journal};
};

TEST_F(OthersListTest, TwelveRowsThreeHiddenMakeRowsOfFourFourAndOne) {
    others()->othersListVisible[2] = false;
    others()->othersListVisible[5] = false;
    open();
    const std::vector<UI_otherslist_cell*> cells = entries();
    ASSERT_EQ(cells.size(), 9u);
    const float h = cells[0]->getContentSize().height;
    // Every row of the table counts, shown or not: 12 / 4 + 1 = 4 grid rows, although the
    // nine entries fill three.
    const float height = 15 + (h + 15) * 4;
    EXPECT_EQ(list()->getList().getContainer()->getContentSize().height, height);
    const int types[] = {1, 3, 4, 6, 7, 8, 9, 10, 11};
    const char* names[] = {"Level Gifts", "Notices",   "Charge",  "Lunch",         "Card Draw",
                           "Activities",  "Gift Code", "Sign-in", "Server Opening"};
    for (size_t k = 0; k < cells.size(); ++k) {
        const float x = 10 + 145 * float(k % 4);
        const float y = 20 + (h + 15) * float(k / 4 + 1);
        EXPECT_EQ(cells[k]->getPosition(), engine::Point(x, height - y)) << k;
        EXPECT_EQ(OtherComponent::entryType(cells[k]), types[k]) << k;
        EXPECT_EQ(cells[k]->getMc_otherslist()->getTxt_name()->getString(), names[k]) << k;
        EXPECT_EQ(cells[k]->getMc_otherslist()->getLoader_img()->getCurrentPath().find(
                      "itemicon/others_" + std::to_string(types[k])),
                  0u)
            << cells[k]->getMc_otherslist()->getLoader_img()->getCurrentPath();
    }
    nak2000::NAK_ScrollView* view = list()->getList().getScrollView();
    EXPECT_EQ(view->getContentOffset(), engine::Point(0, view->getViewSize().height - height));
}

TEST_F(OthersListTest, APlaceTheMapDoesNotKnowIsHidden) {
    others()->othersListVisible.erase(3);
    open();
    EXPECT_EQ(entries().size(), 10u);
    EXPECT_EQ(entryOfType(3), nullptr);
    ASSERT_EQ(others()->othersListVisible.count(3), 1u);
    EXPECT_FALSE(others()->othersListVisible.at(3));
    // Opened again, the grid is built again from the map.
    others()->othersListVisible[3] = true;
    list()->setActivityVisible(3, true);
    EXPECT_EQ(entries().size(), 11u);
}

TEST_F(OthersListTest, TheMealBadgeShowsInItsHoursUntilTheMeal) {
    struct Case {
        int hour, minute;
        bool eaten;
        bool badge;
    };
    const Case cases[] = {
        {11, 59, false, false}, {12, 0, false, true},   {13, 59, false, true},
        {14, 0, false, false},  {17, 59, false, false}, {18, 0, false, true},
        {19, 59, false, true},  {20, 0, false, false},  {12, 30, true, false},
    };
    open();
    for (const Case& c : cases) {
        gClock = localTime(c.hour, c.minute, 30);
        others()->eatenThisMeal = c.eaten;
        // The badges follow within the second.
        runSeconds(1.1f);
        EXPECT_EQ(badgeShown(OtherComponent::kLunch), c.badge) << c.hour << ":" << c.minute;
        if (c.badge) {
            EXPECT_EQ(badgeText(OtherComponent::kLunch), "1");
        }
    }
}

TEST_F(OthersListTest, TheSignInBadgeAndTheOthersStayHiddenWithoutCause) {
    open();
    for (int type = 1; type <= 11; ++type) EXPECT_FALSE(badgeShown(type)) << type;
    others()->setDailySignGet(true);
    runSeconds(1.1f);
    EXPECT_TRUE(badgeShown(OtherComponent::kDailySignIn));
    EXPECT_EQ(badgeText(OtherComponent::kDailySignIn), "1");
    // Hidden, the list no longer refreshes.
    UIManager::sharedDirector()->hide(kList);
    runFrames(10);
    others()->setDailySignGet(false);
    runSeconds(1.5f);
    EXPECT_TRUE(badgeShown(OtherComponent::kDailySignIn));
}

TEST_F(OthersListTest, EachEntryClosesTheListAndOpensItsScreen) {
    struct Case {
        int type;
        const char* screen;
        int zOrder;
    };
    const Case cases[] = {
        {1, "ui_levelupgift", 0},
        {2, "ui_logingift", 0},
        {3, "ui_announcement_net_version", 1000},
        {4, "ui_charge", 0},
        {5, "ui_vip", 0},
        {6, "ui_lunch", 0},
        {7, "ui_cardactive", 0},
        {8, "ui_commonactive", 0},
        {9, "ui_giftexchange", 0},
        {10, "ui_dailysignin", 0},
        {11, "ui_serveropen", 0},
    };
    for (const Case& c : cases) rows_.journalRow(c.screen, c.screen);
    std::map<int, std::string> requests;
    for (const auto& words : naktest::pythonTableIn("screens/dialogs", "otherslist_requests.py"))
        if (words.size() == 3) requests[std::stoi(words[1])] = words[2];
    ASSERT_EQ(requests.size(), 3u);
    for (const Case& c : cases) {
        open();
        sender.sent.clear();
        list()->showOtherListInfo(c.type);
        runFrames(30);
        EXPECT_FALSE(UIManager::sharedDirector()->isShow(kList)) << c.type;
        EXPECT_TRUE(UIManager::sharedDirector()->isShow(c.screen)) << c.type;
        UICompoment* shown = UIManager::sharedDirector()->getUICompomentPtrByName(c.screen);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getZOrder(), c.zOrder) << c.type;
        EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), c.screen);
        if (requests.count(c.type)) {
            ASSERT_EQ(sender.sent.size(), 1u) << c.type;
            EXPECT_EQ(hex(sender.sent[0]), requests[c.type]) << c.type;
        } else {
            EXPECT_TRUE(sender.sent.empty()) << c.type;
        }
        UIManager::sharedDirector()->hide(c.screen);
        runFrames(10);
    }
    // Another value only closes the list.
    open();
    list()->showOtherListInfo(12);
    runFrames(30);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kList));
}

TEST_F(OthersListTest, TouchingTheCardDrawingEntrySendsItsNotice) {
    rows_.journalRow("ui_cardactive", "card");
    open();
    UI_otherslist_cell* card = entryOfType(OtherComponent::kCardDrawing);
    ASSERT_NE(card, nullptr);
    sender.sent.clear();
    // The sample layout's list area is too small to tap inside, so the touch is handed over as
    // the framework hands it: the button first (no type), then the entry's container.
    list()->onTouchEndCompoment(card->getMc_otherslist()->getBtn_others(), nullptr, nullptr);
    runFrames(30);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kList));
    EXPECT_TRUE(sender.sent.empty());
    list()->onTouchEndCompoment(card->getMc_otherslist(), nullptr, nullptr);
    runFrames(30);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kList));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_cardactive"));
    ASSERT_EQ(sender.sent.size(), 1u);
    const auto requests = naktest::pythonTableIn("screens/dialogs", "otherslist_requests.py");
    ASSERT_FALSE(requests.empty());
    ASSERT_EQ(requests[0].size(), 3u);
    EXPECT_EQ(requests[0][1], "7");
    EXPECT_EQ(hex(sender.sent[0]), requests[0][2]);
    open();
    ASSERT_TRUE(tap("ui_otherslist/btn_close"));
    runFrames(30);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kList));
}

TEST_F(OthersListTest, Screenshots) {
    gClock = localTime(12, 30, 0);
    others()->setDailySignGet(true);
    for (int height : {960, 1136}) {
        open(height);
        screenshot("otherslist_640x" + std::to_string(height) + ".png");
    }
}

}  // namespace
}  // namespace otherslisttest
