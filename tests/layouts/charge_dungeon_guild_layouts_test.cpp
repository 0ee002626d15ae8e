// The layouts of the recharge, equipment, dungeon and guild screens: hand-written files whose
// positions tell which set built each element (the star groups of a chapter place read through
// the first group's class, a ranking in file order, hero places of one shape, an empty
// container), the common layout's piece beside a container of the same name, the copies of
// the other-amount box, and the guild hall drawn, with its screenshot beside the test program.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <typeinfo>

#include "engine/drawing_fixture.h"
#include "engine/scene/scene.h"
#include "layouts/UI_charge_name.h"
#include "layouts/UI_charge_othermoney.h"
#include "layouts/UI_commonUI_1136.h"
#include "layouts/UI_commonUI_960.h"
#include "layouts/UI_corporate_boss.h"
#include "layouts/UI_embattle_begin.h"
#include "layouts/UI_fuben_cell.h"
#include "layouts/UI_fuben_new_cell.h"
#include "layouts/UI_gang_hall.h"
#include "layouts_drawing.h"
#include "layouts_fixture.h"

namespace {

using namespace layoutstest;

// A set is numbered after the sets inside it, so a group takes five neighbouring numbers: for
// group 0 the nostar picture is 54, its container 55, the star picture 56, its container 57 and
// the group itself 58. The three groups fill 54 to 68, and the bar around them comes next at 69.
TEST_F(KeyedLayoutsTest, EveryStarGroupOfAChapterPlaceAnswersThroughTheFirstGroupsClass) {
    UI_fuben_new_cell* place = nullptr;
    // The pointer is declared outside because create() runs inside the lambda, which sets it
    // through the reference capture.
    logOf([&] { place = UI_fuben_new_cell::create(); });
    ASSERT_NE(place->getMc_fuben(), nullptr);
    UI_fuben_new_cell_mc_starbar* bar = place->getMc_fuben()->getMc_starbar();
    ASSERT_NE(bar, nullptr);
    expectSet(bar, 69);
    // This array compiles only while the classes of groups 1 and 2 convert to group 0's class, and
    // that conversion is what lets one loop read all three with the same getters.
    UI_fuben_new_cell_mc_stargroup_0* groups[] = {
        bar->getMc_stargroup_0(), bar->getMc_stargroup_1(), bar->getMc_stargroup_2()};
    for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        UI_fuben_new_cell_mc_stargroup_0* group = groups[g];
        ASSERT_NE(group, nullptr);
        // Gives 58, 63 and 68. For g = 1 the checks below expect the nostar picture at 59, its
        // container at 60, the star picture at 61 and its container at 62.
        const int set = 58 + 5 * g;
        expectSet(group, set);
        EXPECT_EQ(group->getUIName(), "set_" + std::to_string(set));
        ASSERT_NE(group->getMc_nostar(), nullptr);
        ASSERT_NE(group->getMc_star(), nullptr);
        expectSet(group->getMc_nostar(), set - 3);
        expectSet(
            nak2000::NAK_UISprite::nodeOf(group->getMc_nostar()->getMc_nostar_defaultName_0()),
            set - 4);
        expectSet(group->getMc_star(), set - 1);
        expectSet(nak2000::NAK_UISprite::nodeOf(group->getMc_star()->getMc_star_defaultName_0()),
                  set - 2);
        EXPECT_EQ(group->getChildrenCount(), 2);
    }
    // The pictures of the last group are of its own classes.
    EXPECT_NE(dynamic_cast<UI_fuben_new_cell_mc_nostar_3*>(groups[2]->getMc_nostar()), nullptr);
    // The getter is declared with the first group's class, so the class really built has to be
    // asked for at run time. The null result on the next line means a different class and not a
    // missing star, because the loop has already stopped the test on a null one.
    EXPECT_NE(dynamic_cast<UI_fuben_new_cell_mc_star_3*>(groups[2]->getMc_star()), nullptr);
    EXPECT_EQ(dynamic_cast<UI_fuben_new_cell_mc_star_2*>(groups[2]->getMc_star()), nullptr);
}

TEST_F(KeyedLayoutsTest, TheBossRankingLabelsFollowTheFileOrder) {
    UI_corporate_boss* boss = nullptr;
    logOf([&] { boss = UI_corporate_boss::create(); });
    UI_corporate_boss_mc_name* names = boss->getMc_name();
    ASSERT_NE(names, nullptr);
    expectSet(names, 29);
    nak2000::NAK_Label* labels[] = {names->getTxt_name_0(), names->getTxt_name_1(),
                                    names->getTxt_name_2(), names->getTxt_name_3(),
                                    names->getTxt_name_4()};
    // Indexed by the number in the label's name, not by place in the file: txt_name_1 to
    // txt_name_4 take 24 to 27, then txt_name_0 takes 28, just before the container's 29.
    const int sets[] = {28, 24, 25, 26, 27};
    for (int i = 0; i < 5; ++i) expectSet(nak2000::NAK_UISprite::nodeOf(labels[i]), sets[i]);
    // txt_name_0 is the last of the five in the file, so the last child.
    ASSERT_EQ(names->getChildrenCount(), 5);
    EXPECT_EQ(names->getChildAt(4), nak2000::NAK_UISprite::nodeOf(labels[0]));
}

TEST_F(KeyedLayoutsTest, TheLineUpHeroPlacesAreSixClassesAndTheStoneIconIsEmpty) {
    UI_embattle_begin* box = nullptr;
    logOf([&] { box = UI_embattle_begin::create(); });
    UI_embattle_begin_mc_item_3* places = box->getMc_item_3();
    ASSERT_NE(places, nullptr);
    expectSet(places, 47);
    engine::Node* heroes[] = {places->getMc_hero1(), places->getMc_hero2(), places->getMc_hero3(),
                              places->getMc_hero4(), places->getMc_hero5(), places->getMc_hero6()};
    for (int i = 0; i < 6; ++i) {
        // Places are seven sets apart: 11, 18, 25, 32, 39 and 46, with the container that holds
        // them at 47.
        expectSet(heroes[i], 7 * (i + 1) + 4);
        // Dereferencing inside typeid yields the run-time class, not engine::Node. Comparing each
        // place with the earlier ones covers all 15 pairs, and a failure prints both indices, such
        // as 31 for places 3 and 1 counted from zero.
        for (int j = 0; j < i; ++j) EXPECT_NE(typeid(*heroes[i]), typeid(*heroes[j])) << i << j;
    }
    ASSERT_NE(box->getMc_stone(), nullptr);
    UI_embattle_begin_mc_icon_stone* icon = box->getMc_stone()->getMc_icon_stone();
    ASSERT_NE(icon, nullptr);
    expectSet(icon, 58);
    // The name comes from set 58, so the container was filled from the file even though it has no
    // children.
    EXPECT_EQ(icon->getUIName(), "set_58");
    EXPECT_EQ(icon->getChildrenCount(), 0);
    EXPECT_EQ(icon->getParent(), box->getMc_stone());
}

TEST_F(LayoutsTest, ADungeonRowTakesTheCommonPieceAndItsOwnContainerOfOneName) {
    for (float height : {960.0f, 1136.0f, 1024.0f}) {
        SCOPED_TRACE(height);
        useHeight(height);
        UI_fuben_cell* row = UI_fuben_cell::create();
        EXPECT_EQ(row->getUIFileName(), "UI_fuben_cell.xml");
        ASSERT_NE(row->getMc_discovery(), nullptr);
        ASSERT_NE(row->getMc_discovery()->getMc_hero_0(), nullptr);
        nak2000::NAK_UIObject* piece =
            row->getMc_discovery()->getMc_hero_0()->getMc_img_itembottom3();
        // The height 1024 is nearer to 960 than to 1136, yet it takes the 1136 class: of the
        // heights tried here, 960 alone selects the 960 one.
        if (height == 960.0f)
            EXPECT_NE(dynamic_cast<UI_commonUI_960_mc_img_itembottom3*>(piece), nullptr);
        else
            EXPECT_NE(dynamic_cast<UI_commonUI_1136_mc_img_itembottom3*>(piece), nullptr);
        ASSERT_NE(piece, nullptr);
        EXPECT_FALSE(piece->isTouchable());
        UI_fuben_cell_mc_item_0* item =
            row->getMc_fuben()->getMc_info()->getMc_reward()->getMc_item_0();
        ASSERT_NE(item, nullptr);
        // This getter returns the row's own class, while the one for the common piece returns the
        // base NAK_UIObject, whose real class depends on the height.
        UI_fuben_cell_mc_img_itembottom3* own = item->getMc_img_itembottom3();
        ASSERT_NE(own, nullptr);
        EXPECT_NE(own->getMc_img_itembottom3_defaultName_0(), nullptr);
        EXPECT_EQ(own->getUIName(), "mc_img_itembottom3");
        engine::AutoreleasePool::shared().drain();
    }
}

TEST_F(LayoutsTest, TheOtherAmountBoxCopiesItsPiecesWhereTheRenameBoxHasTheSameTree) {
    UI_charge_name* rename = UI_charge_name::create();
    UI_charge_othermoney* amount = UI_charge_othermoney::create();
    ASSERT_NE(rename->getMc_send(), nullptr);
    ASSERT_NE(amount->getMc_send(), nullptr);
    EXPECT_EQ(rename->getChildrenCount(), amount->getChildrenCount());
    EXPECT_NE(rename->getTxt_input(), nullptr);
    EXPECT_NE(amount->getTxt_input(), nullptr);

    // The copy is made through the shared instance but belongs to no tree: it has no parent and
    // differs from the piece that the built box holds.
    UI_charge_othermoney_mc_send* send = UI_charge_othermoney::instence()->createmc_send();
    ASSERT_NE(send, nullptr);
    EXPECT_NE(send, amount->getMc_send());
    EXPECT_EQ(send->getParent(), nullptr);
    EXPECT_EQ(send->getUIName(), "mc_send");
    EXPECT_NE(send->getBtn_hero(), nullptr);
    EXPECT_NE(send->getTxt_button(), nullptr);
    nak2000::NAK_UIObject* box = UI_charge_othermoney::instence()->createmc_img_common_box();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(dynamic_cast<UI_commonUI_960_mc_img_common_box*>(box), nullptr);
    EXPECT_FALSE(box->isTouchable());
    EXPECT_EQ(box->getParent(), nullptr);
    // Making both copies must leave the shared instance without children, otherwise it would grow
    // with each copy.
    EXPECT_EQ(UI_charge_othermoney::instence()->getChildrenCount(), 0);
}

// Adds nothing to the base fixture; the separate class gives the drawing test a suite name of its
// own.
class GuildLayoutsDrawingTest : public layoutstest::SampleDrawingTest {};

TEST_F(GuildLayoutsDrawingTest, TheGuildHallSampleDrawsWithItsSharedPieces) {
    drawAndSave(UI_gang_hall::create(), "layouts_UI_gang_hall_640x960.png");
}

}  // namespace
