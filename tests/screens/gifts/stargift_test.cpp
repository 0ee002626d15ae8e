// The star gift list "ui_stargift" on the fixture world's five gifts (gift k needs 2, 4, 6, 9
// and 12 stars; gift 1 gives hero 1101 x1 and item 2001 x2, gift 2 item 2002 x5 with the
// special reward 2003 x1, gift 3 three items, gift 4 three rewards with the special reward
// hero 1101, gift 5 two items). Expected texts follow the marker rule ("R155 %d" filled with
// the stars still missing) and the gift list's " × " texts; places are worked out from 140 points
// a row.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "config/table_manager.h"
#include "engine/text/labelbmfont.h"
#include "gifts_rig.h"
#include "layouts/UI_stargift.h"
#include "layouts/UI_stargift_cell.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/gifts/stargiftcomponent.h"

namespace stargifttest {
namespace {

constexpr const char* kList = "ui_stargift";

class StarGiftTest : public giftstest::GiftsRig {
protected:
    void open(int claimed) { showScreen(kList, 0, intBlock(claimed)); }
    StarGiftComponent* list() { return screenOf<StarGiftComponent>(kList); }
    std::vector<UI_stargift_cell*> cells() {
        std::vector<UI_stargift_cell*> out;
        for (engine::Node* node : list()->getList().getRows())
            if (auto* cell = dynamic_cast<UI_stargift_cell*>(node)) out.push_back(cell);
        return out;
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (UI_stargift_cell* cell : cells()) out.push_back(cell->getTxt_name()->getString());
        return out;
    }
    // The claim button's container of the row at that place, by its path.
    static std::string getPath(int place) {
        return std::string(kList) + "/mc_touch/mc_get[" + std::to_string(place) + "]";
    }
    // A touch on the widget at the path, begun and ended through the screen's touch hooks as
    // the framework hands them on: the sample layout's rows are 240 points high at 140 points
    // apart, so a lower row lies over part of the one above and a finger could not reach
    // every claim button. False when there is no such widget.
    bool touch(const std::string& path) {
        auto* target = dynamic_cast<nak2000::NAK_UISprite*>(widget(path));
        if (!target || !list()) return false;
        list()->onTouchBeginCompoment(target, nullptr, nullptr);
        list()->onTouchEndCompoment(target, nullptr, nullptr);
        runFrames(1);
        return true;
    }
};

TEST_F(StarGiftTest, TheListShowsAtMostThreeOfTheNextGifts) {
    struct Case {
        int claimed;
        std::vector<std::string> names;  // the rows, top down
        int height;                      // 140 a row, 420 for three
    } cases[] = {
        {0, {" × 2", " × 4", " × 6"}, 420},
        {1, {" × 4", " × 6", " × 9"}, 420},
        {2, {" × 6", " × 9", " × 12"}, 420},
        // 5 - 3 = 2 gifts are left: two rows.
        {3, {" × 9", " × 12"}, 280},
        {4, {" × 12"}, 140},
        // Every gift claimed: no row at all.
        {5, {}, 0},
    };
    setStars(7);
    for (int height : {960, 1136}) {
        UIManager::sharedDirector()->remove(kList);
        runFrames(10);
        useHeight(height);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "claimed " << c.claimed << " at 640x" << height);
            open(c.claimed);
            ASSERT_NE(list(), nullptr);
            EXPECT_EQ(list()->getClaimedIndex(), c.claimed);
            EXPECT_EQ(names(), c.names);
            EXPECT_EQ(list()->getListHeight(), c.height);
            // Each row 8 points right of its laid-out place, from the top down.
            const std::vector<UI_stargift_cell*> rows = cells();
            for (size_t p = 0; p < rows.size(); ++p) {
                EXPECT_FLOAT_EQ(rows[p]->getPositionX(), 8);
                EXPECT_FLOAT_EQ(rows[p]->getPositionY(), float(c.height - 140 * int(p + 1)));
            }
            // The content is the list's height; its top shows.
            nak2000::NAK_ScrollView* view = list()->getList().getScrollView();
            const engine::Size area = list()->getLayout()->getMc_touch()->getContentSize();
            EXPECT_FLOAT_EQ(view->getContentSize().height, float(c.height));
            EXPECT_FLOAT_EQ(view->getContentSize().width, area.width);
            EXPECT_FLOAT_EQ(view->getContentOffset().y, area.height - float(c.height));
            EXPECT_EQ(textAt(std::string(kList) + "/txt_starnum"), " × 7");
        }
        open(0);
        screenshot("gifts_stargift_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(StarGiftTest, ARowShowsItsRewardsAndWhetherItsStarsAreThere) {
    setStars(4);
    open(0);
    const std::vector<UI_stargift_cell*> rows = cells();
    ASSERT_EQ(rows.size(), 3u);
    struct Holder {
        bool shown;
        int kind;
        uint32_t id;
        std::string count;  // the holder's "txt_num"
    };
    struct Case {
        const char* what;
        bool reached;  // 4 stars: gifts 1 and 2 are reached
        Holder items[3];
    } cases[] = {
        // Two entries: the third holder hides.
        {"gift 1", true, {{true, 1, 1101, "1"}, {true, 2, 2001, "2"}, {false, 0, 0, ""}}},
        // One entry: the third holder shows, empty.
        {"gift 2", true, {{true, 2, 2002, "5"}, {true, 0, 0, ""}, {true, 0, 0, ""}}},
        {"gift 3", false, {{true, 2, 2001, "1"}, {true, 2, 2002, "2"}, {true, 2, 2003, "3"}}},
    };
    for (size_t p = 0; p < rows.size(); ++p) {
        const Case& c = cases[p];
        SCOPED_TRACE(c.what);
        UI_stargift_cell* row = rows[p];
        EXPECT_EQ(row->getUIIntData(), int(p + 1));
        EXPECT_EQ(row->getMc_done()->isVisible(), c.reached);
        EXPECT_EQ(row->getMc_get()->getBtn_get()->isEnabled(), c.reached);
        for (int i = 0; i < 3; ++i) {
            nak2000::NAK_UIContainer* holder =
                row->getMc_reward()->getChildContainerByName("mc_item_" + std::to_string(i));
            ASSERT_NE(holder, nullptr);
            EXPECT_EQ(holder->isVisible(), c.items[i].shown) << "holder " << i;
            EXPECT_EQ(holder->getUIIntData(), c.items[i].kind) << "holder " << i;
            EXPECT_EQ(holder->getUIUInt32Data(), c.items[i].id) << "holder " << i;
            if (!c.items[i].count.empty()) {
                EXPECT_EQ(holder->getChildImageLabelByName("txt_num")->getLabel()->getString(),
                          c.items[i].count)
                    << "holder " << i;
            }
        }
    }
}

TEST_F(StarGiftTest, TheSpecialRewardIsTheNextOneAfterTheClaimedGift) {
    struct Case {
        int claimed;
        int stars;
        const char* text;
        bool itemShown;
    } cases[] = {
        // Gift 2 (4 stars) has the next special reward.
        {0, 1, "R155 3", true},
        {1, 4, "R155 0", true},
        {0, 7, "R155 0", true},
        // After gift 2 the next one is gift 4 (9 stars).
        {2, 5, "R155 4", true},
        {3, 12, "R155 0", true},
        // Gift 5 has none, and nothing follows it.
        {4, 12, "R156:", false},
        {5, 12, "R156:", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "claimed " << c.claimed << ", stars " << c.stars);
        setStars(c.stars);
        open(c.claimed);
        EXPECT_EQ(textAt(std::string(kList) + "/txt_special"), c.text);
        EXPECT_EQ(list()->getLayout()->getItem()->isVisible(), c.itemShown);
    }
    // Gift 4's special reward is hero 1101 x1.
    setStars(5);
    open(2);
    EXPECT_EQ(list()->getLayout()->getItem()->getTxt_num()->getLabel()->getString(), "1");
}

TEST_F(StarGiftTest, ASpecialTextWhoseConversionsDoNotMatchShowsTheStarsAndTheRestAsWritten) {
    // The hostile record: reminder 155 reads "R155 %s %s %n".
    takeWorld({}, screenstest::World::Reminders::Hostile);
    // The dungeons' records point into the tables of the world they were made from.
    FubenManager::getInstance()->clearMemData();
    FubenManager::getInstance()->loadData();
    setStars(0);
    open(0);
    EXPECT_EQ(textAt(std::string(kList) + "/txt_special"), "R155 4 %s %n");
}

TEST_F(StarGiftTest, GiftsAreClaimedStrictlyInIndexOrder) {
    struct Case {
        const char* what;
        int stars;
        int claimed;
        int place;  // the row touched, 0 at the top
        std::vector<std::string> toasts;
        std::vector<uint32_t> sent;
    } cases[] = {
        {"the next gift with its stars", 5, 0, 0, {}, {1}},
        {"its stars exactly", 4, 1, 0, {}, {2}},
        {"a later gift before an earlier one", 5, 0, 1, {"R124:"}, {}},
        {"two ahead", 12, 0, 2, {"R124:"}, {}},
        {"without enough stars", 1, 0, 0, {"R123:"}, {}},
        {"ahead and without its stars: the stars first", 1, 0, 1, {"R123:"}, {}},
        {"the last gift", 12, 4, 0, {}, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setStars(c.stars);
        open(c.claimed);
        takeToasts();
        takeClaims();
        ASSERT_TRUE(touch(getPath(c.place))) << dump(kList);
        EXPECT_EQ(takeToasts(), c.toasts);
        EXPECT_EQ(takeClaims(), c.sent);
    }
}

TEST_F(StarGiftTest, ADraggedListClaimsNothing) {
    setStars(5);
    open(0);
    auto* get = dynamic_cast<nak2000::NAK_UISprite*>(widget(getPath(0)));
    ASSERT_NE(get, nullptr);
    nak2000::NAK_ScrollView* view = list()->getList().getScrollView();
    list()->onTouchBeginCompoment(get, nullptr, nullptr);
    view->setContentOffset(view->getContentOffset() + engine::Point(0, 30));
    list()->onTouchEndCompoment(get, nullptr, nullptr);
    EXPECT_TRUE(takeClaims().empty());
    // The same touch without the drag claims.
    list()->onTouchBeginCompoment(get, nullptr, nullptr);
    list()->onTouchEndCompoment(get, nullptr, nullptr);
    EXPECT_EQ(takeClaims(), std::vector<uint32_t>{1});
}

TEST_F(StarGiftTest, ARewardShowsItsTipsAndCloseHidesTheList) {
    setStars(5);
    open(0);
    journalRow("ui_itemtips", "tips");
    const std::string holder = std::string(kList) + "/mc_touch/mc_reward[0]/mc_item_1";
    ASSERT_TRUE(touch(holder));
    UICompoment* tips = UIManager::sharedDirector()->getUICompomentPtrByName("ui_itemtips");
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(tips->getComponentParam(), nullptr);
    // Gift 1's second reward: item 2001.
    EXPECT_EQ(tips->getComponentParam()->getIntParam(), 2);
    EXPECT_EQ(tips->getComponentParam()->getUInt64Param(), 2001u);
    EXPECT_EQ(tips->getZOrder(), 499);
    UIManager::sharedDirector()->hide("ui_itemtips");
    runSeconds(1);
    ASSERT_TRUE(tap(std::string(kList) + "/mc_close"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kList));
}

TEST_F(StarGiftTest, TheGatewaysAnswerToAClaimMovesTheListAndTheButtonOn) {
    // The world's gateway answers the claim 10098 with 10099: claimed, index 1, kind 1.
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    setStars(5);
    const int stars = FubenManager::getInstance()->getTotalStar();
    ASSERT_GE(stars, 4);
    showScreen("ui_stargift_button", 0);
    open(0);
    ASSERT_TRUE(touch(getPath(0)));
    UIManager* screens = UIManager::sharedDirector();
    for (int frame = 0; frame < 2000 && MainCharacter::getInstance()->starGift == 0; ++frame) {
        runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(MainCharacter::getInstance()->starGift, 1u) << world->peers().recordText();
    // The request as the gateway read it: after the id (10098, "7227") and the time stamp,
    // the index 1 as 32 bits, little-endian.
    const std::vector<std::string> received =
        world->peers().recordsStartingWith("RECV gateway 10098 ");
    ASSERT_EQ(received.size(), 1u) << world->peers().recordText();
    std::istringstream fields(received[0]);
    std::string word, hex;
    for (int i = 0; i < 5 && fields >> word; ++i) hex = word;
    EXPECT_EQ(hex.substr(0, 4), "7227");
    EXPECT_EQ(hex.substr(12, 8), "01000000");
    // The reply handed the list the new index: it starts at gift 2 now.
    EXPECT_TRUE(screens->isShow(kList));
    EXPECT_EQ(list()->getClaimedIndex(), 1);
    EXPECT_EQ(names(), (std::vector<std::string>{" × 4", " × 6", " × 9"}));
    // And the button counts from gift 1's 2 stars towards gift 2's 4.
    EXPECT_EQ(textAt("ui_stargift_button/mc_star/txt_starnum"), std::to_string(stars - 2) + " / 2");
}

TEST_F(StarGiftTest, RowsAreOrderedByIndex) {
    Table_stargift first;
    first.id = 1;
    Table_stargift second;
    second.id = 2;
    EXPECT_TRUE(compare_by_index(&first, &second));
    EXPECT_FALSE(compare_by_index(&second, &first));
    EXPECT_FALSE(compare_by_index(&first, &first));
    // A missing row is never less, nor is anything less than it.
    EXPECT_FALSE(compare_by_index(nullptr, &first));
    EXPECT_FALSE(compare_by_index(&first, nullptr));
    EXPECT_FALSE(compare_by_index(nullptr, nullptr));
}

}  // namespace
}  // namespace stargifttest
