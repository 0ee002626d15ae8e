// The layouts of the guild information, hero, login, player bar, phone-credit and arena
// screens: hand-written files whose positions tell which set built each element (a container
// inside a container of the same name, the two anchor points of the login screen, the login
// screen's twin on its own file and count, reward slots and day marks in file order, two
// buttons of one name), a single-file row at every height, kinds that the names do not
// predict, containers named like common pieces, and the login and guild information layouts
// drawn, with their screenshots beside the test program.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <type_traits>

#include "engine/drawing_fixture.h"
#include "engine/scene/scene.h"
#include "layouts/UI_commonUI_960.h"
#include "layouts/UI_gang_information.h"
#include "layouts/UI_gang_join.h"
#include "layouts/UI_guide_newfunction.h"
#include "layouts/UI_hero.h"
#include "layouts/UI_herolist.h"
#include "layouts/UI_hot.h"
#include "layouts/UI_huafei_cell.h"
#include "layouts/UI_info.h"
#include "layouts/UI_jjc.h"
#include "layouts/UI_jjc_cell.h"
#include "layouts/UI_jjc_cell_2.h"
#include "layouts/UI_jjc_exchangecell.h"
#include "layouts/UI_jjcgift_cell.h"
#include "layouts/UI_login.h"
#include "layouts/UI_login_back.h"
#include "layouts/UI_login_server_cell.h"
#include "layouts_drawing.h"
#include "layouts_fixture.h"

namespace {

using namespace layoutstest;
using nak2000::NAK_UISprite;

// The numbers run from the inside out: picture 69, inner badge 70, outer badge 71. Since both
// badges carry one name, the set numbers and the parent link are what tell them apart.
TEST_F(KeyedLayoutsTest, TheOuterBadgeOfOneNameHasThePlainClassAndTheInnerOneTheSecond) {
    UI_info* bar = nullptr;
    logOf([&] { bar = UI_info::create(); });  // the other sets are missing
    UI_info_mc_othersnum1* outer = bar->getMc_othersnum1();
    ASSERT_NE(outer, nullptr);
    expectSet(outer, 71);
    UI_info_mc_othersnum1_2* inner = outer->getMc_othersnum1();
    ASSERT_NE(inner, nullptr);
    expectSet(inner, 70);
    EXPECT_EQ(inner->getParent(), outer);
    expectSet(NAK_UISprite::nodeOf(inner->getMc_othersnum1_defaultName_0()), 69);
    // One child on each level shows that the picture hangs under the inner badge and is not
    // repeated in the outer one.
    EXPECT_EQ(outer->getChildrenCount(), 1);
    EXPECT_EQ(inner->getChildrenCount(), 1);
}

// Each anchor point directly follows its own picture: 3 and 4 for the one on the screen, 21 and 22
// for the one inside the login bar, whose own set is 24. Swapped blocks would therefore show up as
// wrong numbers.
TEST_F(KeyedLayoutsTest, TheLoginScreensTwoAnchorPointsAreTwoClassesWithTheirOwnBlocks) {
    UI_login* login = nullptr;
    logOf([&] { login = UI_login::create(); });
    UI_login_mc_gravityPoint* top = login->getMc_gravityPoint();
    ASSERT_NE(top, nullptr);
    expectSet(top, 4);
    expectSet(NAK_UISprite::nodeOf(top->getMc_gravityPoint_defaultName_0()), 3);
    UI_login_mc_loginbar* loginbar = login->getMc_loginbar();
    ASSERT_NE(loginbar, nullptr);
    expectSet(loginbar, 24);
    UI_login_mc_gravityPoint_2* inBar = loginbar->getMc_gravityPoint();
    ASSERT_NE(inBar, nullptr);
    expectSet(inBar, 22);
    expectSet(NAK_UISprite::nodeOf(inBar->getMc_gravityPoint_defaultName_0()), 21);
    EXPECT_EQ(inBar->getParent(), loginbar);
    EXPECT_EQ(top->getUIName(), "set_4");
}

TEST_F(KeyedLayoutsTest, TheLoginTwinBuildsTheSameTreeFromItsOwnFileAndCountsItsOwnBuilds) {
    UI_login* first = nullptr;
    UI_login* second = nullptr;
    UI_login_back* twin = nullptr;
    // The twin is built between the two login screens on purpose. If both classes shared a
    // counter, the second login screen would be two numbers after the first instead of one.
    logOf([&] {
        first = UI_login::create();
        twin = UI_login_back::create();
        second = UI_login::create();
    });
    EXPECT_EQ(twin->getUIFileName(), "UI_login_back_640x960.xml");
    // Each class counts its own builds, whatever other tests built before.
    const std::string firstName = first->getUIName();
    const std::string prefix = "UI_login_";
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test. It has to stop the test on failure, because the next line cuts off the
    // prefix and parses what is left as a number.
    ASSERT_EQ(firstName.rfind(prefix, 0), 0u) << firstName;
    // For example, UI_login_7 leaves "7" after the nine characters of the prefix, and the second
    // screen must then be UI_login_8. Starting from the name found keeps the test independent of
    // the order in which tests run.
    const int count = std::stoi(firstName.substr(prefix.size()));
    EXPECT_EQ(second->getUIName(), prefix + std::to_string(count + 1));
    EXPECT_EQ(twin->getUIName().rfind("UI_login_back_", 0), 0u) << twin->getUIName();

    UI_login_back_mc_gravityPoint* top = twin->getMc_gravityPoint();
    ASSERT_NE(top, nullptr);
    expectSet(top, 4);
    // The set number is the same as on the login screen, so it cannot tell the two files apart.
    // The name can: it begins with back_ here and with set_ there.
    EXPECT_EQ(top->getUIName(), "back_4");
    ASSERT_NE(twin->getMc_loginbar(), nullptr);
    UI_login_back_mc_gravityPoint_2* inBar = twin->getMc_loginbar()->getMc_gravityPoint();
    ASSERT_NE(inBar, nullptr);
    expectSet(inBar, 22);
    EXPECT_EQ(inBar->getUIName(), "back_22");
    expectSet(NAK_UISprite::nodeOf(inBar->getMc_gravityPoint_defaultName_0()), 21);
}

// Slots are five sets apart, and the container follows the last of them at 24. The file lists them
// as 2, 1, 0, 3, so at index 2 the loop expects mc_item_0 with set 18 as the third child.
TEST_F(KeyedLayoutsTest, TheRewardSlotsOfAnArenaRewardRowFollowTheFileOrder) {
    UI_jjcgift_cell* row = nullptr;
    logOf([&] { row = UI_jjcgift_cell::create(); });
    UI_jjcgift_cell_mc_itemlabel* slots = row->getMc_itemlabel();
    ASSERT_NE(slots, nullptr);
    expectSet(slots, 24);
    const struct {
        engine::Node* slot;
        int set;
    } inFileOrder[] = {{slots->getMc_item_2(), 8},
                       {slots->getMc_item_1(), 13},
                       {slots->getMc_item_0(), 18},
                       {slots->getMc_item_3(), 23}};
    ASSERT_EQ(slots->getChildrenCount(), 4);
    for (int i = 0; i < 4; ++i) {
        expectSet(inFileOrder[i].slot, inFileOrder[i].set);
        // The set shows which file entry a slot was filled from, and the child index shows when it
        // was added; both must agree with the file order.
        EXPECT_EQ(slots->getChildAt(i), inFileOrder[i].slot) << i;
    }
}

TEST_F(KeyedLayoutsTest, TheArenaRefreshAndBuyButtonsShareANameButNotAWidget) {
    UI_jjc* arena = nullptr;
    logOf([&] { arena = UI_jjc::create(); });
    UI_jjc_mc_refresh* refresh = arena->getMc_refresh();
    UI_jjc_mc_buy* buy = arena->getMc_buy();
    ASSERT_NE(refresh, nullptr);
    ASSERT_NE(buy, nullptr);
    expectSet(refresh, 21);
    expectSet(buy, 24);
    ASSERT_NE(refresh->getBtn_refresh(), nullptr);
    ASSERT_NE(buy->getBtn_refresh(), nullptr);
    // Equal names would hide a mix-up in which both getters return one button, so the pointers are
    // compared here and the parents below.
    EXPECT_NE(refresh->getBtn_refresh(), buy->getBtn_refresh());
    EXPECT_EQ(refresh->getBtn_refresh()->getUIName(), "btn_refresh");
    EXPECT_EQ(buy->getBtn_refresh()->getUIName(), "btn_refresh");
    EXPECT_EQ(NAK_UISprite::nodeOf(refresh->getBtn_refresh())->getParent(), refresh);
    EXPECT_EQ(NAK_UISprite::nodeOf(buy->getBtn_refresh())->getParent(), buy);
    // Their labels are missing from the file.
    EXPECT_EQ(refresh->getTxt_button(), nullptr);
    EXPECT_EQ(buy->getTxt_button(), nullptr);
}

TEST_F(LayoutsTest, AnOpponentRowsItemFrameIsItsOwnContainerNotTheCommonPiece) {
    UI_jjc_cell_2* row = UI_jjc_cell_2::create();
    ASSERT_NE(row->getMc_hero_head(), nullptr);
    UI_jjc_cell_2_mc_img_itembottom1* frame = row->getMc_hero_head()->getMc_img_itembottom1();
    ASSERT_NE(frame, nullptr);
    // The cast to the common base comes first so that the question is put to the object's run-time
    // class. The frame was checked for null above, so a null result here can only mean another
    // class.
    EXPECT_EQ(dynamic_cast<UI_commonUI_960_mc_img_itembottom1*>(
                  static_cast<nak2000::NAK_UIObject*>(frame)),
              nullptr);
    EXPECT_NE(frame->getMc_img_itembottom1_defaultName_0(), nullptr);
    EXPECT_TRUE(frame->isTouchable());  // a common piece would be made untouchable
}

TEST_F(KeyedLayoutsTest, TheDayMarksOfAPhoneCreditCellFollowTheFileOrderNotTheDays) {
    UI_huafei_cell* cell = nullptr;
    logOf([&] { cell = UI_huafei_cell::create(); });
    ASSERT_NE(cell->getMc_huafei_item(), nullptr);
    UI_huafei_cell_mc_day* days = cell->getMc_huafei_item()->getMc_day();
    ASSERT_NE(days, nullptr);
    expectSet(days, 38);
    // The order of this list is the expectation itself, so it must not be sorted by day. The
    // numbers 7, 8 and 16 do not occur in it.
    engine::Node* const inFileOrder[] = {
        days->getMc_day_1(),  days->getMc_day_14(), days->getMc_day_15(), days->getMc_day_10(),
        days->getMc_day_11(), days->getMc_day_12(), days->getMc_day_13(), days->getMc_day_9(),
        days->getMc_day_18(), days->getMc_day_17(), days->getMc_day_5(),  days->getMc_day_2(),
        days->getMc_day_4(),  days->getMc_day_6(),  days->getMc_day_3()};
    ASSERT_EQ(days->getChildrenCount(), 15);
    for (int i = 0; i < 15; ++i) {
        // Marks are two sets apart: mc_day_1 is 9, mc_day_14 is 11, and mc_day_3, the last at
        // index 14, is 37, which puts the container at 38.
        expectSet(inFileOrder[i], 9 + 2 * i);
        EXPECT_EQ(days->getChildAt(i), inFileOrder[i]) << i;
    }
}

TEST_F(LayoutsTest, AZoneRowReadsItsOneFileAtEveryHeight) {
    // The dungeon and login layouts pick pieces or files per screen size, but this row must name
    // the same file each time, even at a fractional height just under 960.
    for (float height : {960.0f, 1136.0f, 1024.0f, 959.5f}) {
        SCOPED_TRACE(height);
        useHeight(height);
        UI_login_server_cell* row = UI_login_server_cell::create();
        EXPECT_EQ(row->getUIFileName(), "UI_login_server_cell.xml");
        ASSERT_NE(row->getMc_type_now(), nullptr);
        EXPECT_NE(row->getMc_type_now()->getMc_type_now_defaultName_0(), nullptr);
        // Empties the pool before the next height; the row of this round must not be used after
        // this point.
        engine::AutoreleasePool::shared().drain();
    }
}

// Kinds that the element names do not predict.
static_assert(
    std::is_same_v<decltype(std::declval<UI_gang_join>().getMc_right()), nak2000::NAK_Button*>);
// These checks run at compile time and build no screen, since declval is used only inside
// decltype. The match must be exact: a getter returning a class derived from the expected one
// would fail too.
static_assert(
    std::is_same_v<decltype(std::declval<UI_gang_join>().getMc_left()), nak2000::NAK_Button*>);
static_assert(std::is_same_v<decltype(std::declval<UI_hot>().getMc_right()), nak2000::NAK_Button*>);
static_assert(
    std::is_same_v<decltype(std::declval<UI_herolist>().getMc_bar()), nak2000::NAK_Button*>);
// Here the result is a class of the layout's own, although neither loader_ nor button_ in the next
// check is the usual mc_ prefix of such containers.
static_assert(std::is_same_v<decltype(std::declval<UI_jjc_cell_mc_jjc_battle>().getLoader_item_0()),
                             UI_jjc_cell_loader_item_0*>);
static_assert(std::is_same_v<decltype(std::declval<UI_jjc_exchangecell>().getButton_exchange()),
                             UI_jjc_exchangecell_button_exchange*>);
static_assert(std::is_same_v<decltype(std::declval<UI_guide_newfunction>().getMc_touch()),
                             UI_guide_newfunction_mc_touch*>);
// The same getter name gives a control button on this screen and a class of the layout's own in
// the check above, so the type cannot be carried over from one screen to another.
static_assert(
    std::is_same_v<decltype(std::declval<UI_hero>().getMc_touch()), nak2000::NAK_ControlButton*>);

TEST_F(LayoutsTest, TheHeroScreensBlackBackIsItsOwnContainerOfThreeBacks) {
    UI_hero* hero = UI_hero::create();
    UI_hero_mc_img_black21* back = hero->getMc_img_black21();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isTouchable());  // a common piece would be made untouchable
    EXPECT_EQ(back->getChildrenCount(), 3);
    ASSERT_NE(back->getMc_back_3(), nullptr);
    // The first child is mc_back_3, so the backs are not added in the order of their numbers. The
    // places of the other two are left open.
    EXPECT_EQ(back->getChildAt(0), back->getMc_back_3());
    EXPECT_NE(back->getMc_back_1(), nullptr);
    EXPECT_NE(back->getMc_back_2(), nullptr);
}

// An empty subclass is enough to group the two drawing tests under their own suite name; the
// drawing and saving come from the base.
class HeroLoginArenaDrawingTest : public layoutstest::SampleDrawingTest {};

TEST_F(HeroLoginArenaDrawingTest, TheLoginSampleDraws) {
    drawAndSave(UI_login::create(), "layouts_UI_login_640x960.png");
}

// Unlike the keyed tests, this one checks no set numbers: it passes the built screen to
// drawAndSave under a file name of its own, so the two pictures do not overwrite each other.
TEST_F(HeroLoginArenaDrawingTest, TheGuildInformationSampleDrawsWithItsSharedPieces) {
    drawAndSave(UI_gang_information::create(), "layouts_UI_gang_information_640x960.png");
}

}  // namespace
