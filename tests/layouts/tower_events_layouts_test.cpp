// The irregular cases of the event, summon, tower and VIP layouts: the class names of
// repeated containers (checked at compile time), the build order where a page or a draw
// container departs from its sibling's, getters that break the naming rule, and the VIP
// screen drawn from its placeholder file, with a screenshot written beside the test program.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <type_traits>

#include "engine/drawing_fixture.h"
#include "engine/scene/scene.h"
#include "layouts/UI_socialwhole.h"
#include "layouts/UI_soulup.h"
#include "layouts/UI_starinfo.h"
#include "layouts/UI_summon.h"
#include "layouts/UI_tower.h"
#include "layouts/UI_towermap.h"
#include "layouts/UI_towerstatebonus.h"
#include "layouts/UI_vip.h"
#include "layouts_drawing.h"
#include "layouts_fixture.h"

namespace {

using namespace layoutstest;

// The getters return pointers, so stripping the pointer lets the checks below name the class
// itself. remove_pointer_t leaves a type that is not a pointer unchanged.
template <typename T>
using Pointee = std::remove_pointer_t<T>;

// The develop page repeats the soul-up page's names and takes the "_2" classes; the star and
// sun marks number on through both pages.
static_assert(
    std::is_same_v<Pointee<decltype(std::declval<UI_soulup_mc_ui_develop>().getMc_mainhero())>,
                   UI_soulup_mc_mainhero_2>);
// The two numbers mean different things: the first belongs to the element name mc_star_2, and the
// last marks the second class made for that name.
static_assert(
    std::is_same_v<Pointee<decltype(std::declval<UI_soulup_mc_starbar_2>().getMc_star_2())>,
                   UI_soulup_mc_star_2_2>);
static_assert(
    std::is_same_v<Pointee<decltype(std::declval<UI_soulup_mc_star_1_2>().getMc_onestar())>,
                   UI_soulup_mc_onestar_7>);
// The marks on the develop page fit 6 + n for star n: star 1 holds mc_onestar_7, and star 4 holds
// mc_onesun_10. They do not start again with the "_2" of their container.
static_assert(
    std::is_same_v<Pointee<decltype(std::declval<UI_soulup_mc_star_4_2>().getMc_onesun())>,
                   UI_soulup_mc_onesun_10>);
static_assert(
    std::is_same_v<Pointee<decltype(std::declval<UI_soulup_mc_ui_develop>().getMc_info())>,
                   UI_soulup_mc_info_2>);
// The eight mc_smallblack containers are eight classes; mc_redpoint_shenen stands in two panels.
static_assert(std::is_same_v<
              Pointee<decltype(std::declval<UI_summon_mc_random_goldbuy12>().getMc_smallblack())>,
              UI_summon_mc_smallblack_2>);
static_assert(std::is_same_v<
              Pointee<decltype(std::declval<UI_summon_mc_random_fuwenbuy10>().getMc_smallblack())>,
              UI_summon_mc_smallblack_8>);
// The summon test checks the same pair at run time, where the two containers stand at sets 74 and
// 95.
static_assert(std::is_same_v<
              Pointee<decltype(std::declval<UI_summon_mc_fuwenrandom>().getMc_redpoint_shenen())>,
              UI_summon_mc_redpoint_shenen_2>);
// mc_right is a button; the image in the unnamed container carries a design instance's name.
static_assert(
    std::is_same_v<Pointee<decltype(std::declval<UI_vip>().getMc_right())>, nak2000::NAK_Button>);
static_assert(std::is_same_v<Pointee<decltype(std::declval<UI_vip_ui_vip_defaultName_7>()
                                                  .getInstance1210_defaultName_0())>,
                             nak2000::NAK_Image>);

// A null widget is passed on as a null node, so a missing element is reported by the caller's
// assertion together with its set number, and NAK_UISprite::nodeOf is not called on it.
engine::Node* nodeOf(nak2000::NAK_UISprite* widget) {
    return widget ? nak2000::NAK_UISprite::nodeOf(widget) : nullptr;
}

// A button stands at the centre of its entry's box (16 x 16 in the files with known positions).
void expectButtonSet(nak2000::NAK_UISprite* button, int set) {
    engine::Node* node = nodeOf(button);
    ASSERT_NE(node, nullptr) << "set " << set;
    // For set 103, the summon screen's close button, this gives x = 3 * 103 + 8 = 317 and y = 2 *
    // 103 + 8 = 214.
    EXPECT_EQ(node->getPosition().x, 3.0f * set + 8) << "set " << set;
    EXPECT_EQ(node->getPosition().y, 2.0f * set + 8) << "set " << set;
}

// Suites of their own, so that the other layout suites keep their order and their counts.
class EventKeyedLayoutsTest : public KeyedLayoutsTest {};
// Both subclasses are empty, so TEST_F registers the tests under new suite names while the set-up
// stays that of the base fixtures.
class EventLayoutsTest : public LayoutsTest {};

TEST_F(EventKeyedLayoutsTest, TheDevelopPageBuildsItsInformationBeforeItsMaterial) {
    UI_soulup* layout = nullptr;
    logOf([&] { layout = UI_soulup::create(); });  // the other sets are missing
    UI_soulup_mc_ui_soulup* soulup = layout->getMc_ui_soulup();
    UI_soulup_mc_ui_develop* develop = layout->getMc_ui_develop();
    ASSERT_NE(soulup, nullptr);
    ASSERT_NE(develop, nullptr);
    // A container's number follows those of its contents, which is why the soul-up page has 74,
    // just after its last panel at 73, and the develop page 134, just after 133.
    expectSet(soulup, 74);
    expectSet(develop, 134);

    expectSet(soulup->getMc_mainhero(), 54);
    expectSet(soulup->getMc_material(), 67);
    expectSet(soulup->getMc_info(), 73);
    expectSet(nodeOf(soulup->getMc_info()->getTxt_maxsoul()), 70);
    // The sets show which entry an element was placed from, and the child index shows where it was
    // added. Both are checked because a panel could have the right position and still stand in the
    // wrong order among its siblings.
    EXPECT_EQ(soulup->getChildAt(2), soulup->getMc_material());
    EXPECT_EQ(soulup->getChildAt(3), soulup->getMc_info());

    // Here the information comes before the material, 120 before 133, while the soul-up page has
    // the material at 67 and the information at 73. Children 2 and 3 swap accordingly, so an index
    // that fits one page is wrong for the other.
    expectSet(develop->getMc_mainhero(), 116);
    expectSet(develop->getMc_info(), 120);
    expectSet(develop->getMc_material(), 133);
    expectSet(nodeOf(develop->getMc_info()->getTxt_maxsoul()), 118);
    EXPECT_EQ(develop->getChildAt(2), develop->getMc_info());
    EXPECT_EQ(develop->getChildAt(3), develop->getMc_material());
    UI_soulup_mc_eathero_0_2* slot = develop->getMc_material()->getMc_eathero_0();
    expectSet(slot, 129);
    expectSet(nodeOf(slot->getTxt_heroname()), 128);

    // This follows one chain down through the "_2" classes. The numbers fall at every step, from
    // 116 for the hero to 108 for the bar, 92 for the star and 89 for the mark inside it.
    UI_soulup_mc_starbar_2* bar = develop->getMc_mainhero()->getMc_starbar();
    expectSet(bar, 108);
    expectSet(bar->getMc_star_1(), 92);
    expectSet(bar->getMc_star_1()->getMc_onestar(), 89);
}

TEST_F(EventKeyedLayoutsTest, TheTwoDrawShapesOfTheSummonScreenOrderTheirElementsApart) {
    UI_summon* layout = nullptr;
    logOf([&] { layout = UI_summon::create(); });
    UI_summon_mc_page_random* page = layout->getMc_page_random();
    ASSERT_NE(page, nullptr);
    expectSet(page, 99);
    expectButtonSet(layout->getBtn_close(), 103);

    // First shape: unnamed button, mc_smallblack, unnamed image, price label, txt_button.
    UI_summon_mc_random_goldbuy10* first = page->getMc_equiprandom()->getMc_random_goldbuy10();
    // The container has set 19, and its parts count back from there: the button 6 below at 13,
    // mc_smallblack 4 below at 15, the price label 2 below at 17.
    expectSet(first, 19);
    expectButtonSet(first->getMc_random_goldbuy10_defaultName_0(), 13);
    expectSet(first->getMc_smallblack(), 15);
    expectSet(nodeOf(first->getTxt_shop_pickone()), 17);
    EXPECT_EQ(first->getChildAt(0), nodeOf(first->getMc_random_goldbuy10_defaultName_0()));
    EXPECT_EQ(first->getChildAt(1), first->getMc_smallblack());
    // The price label is child 2 although the unnamed image is listed before it: the image takes
    // no place among the children here. An index in this tree is therefore not a position in the
    // element list.
    EXPECT_EQ(first->getChildAt(2), nodeOf(first->getTxt_shop_pickone()));
    expectSet(page->getMc_equiprandom()->getMc_random_goldbuy12()->getMc_smallblack(), 22);

    // Second shape: button, txt_button, mc_smallblack, price label, unnamed image.
    UI_summon_mc_random_stonebuy1* second = page->getMc_goldrandom()->getMc_random_stonebuy1();
    expectSet(second, 65);
    expectButtonSet(second->getBtn_random_stonebuy1(), 59);
    // This set is what separates the two shapes. Counting back from 65, the button is again 6
    // below and the price label 2 below, but mc_smallblack is 3 below instead of 4. The child
    // indexes checked further down are the same as in the first shape and could not show the
    // difference.
    expectSet(second->getMc_smallblack(), 62);
    expectSet(nodeOf(second->getTxt_diamond_pickone()), 63);
    EXPECT_EQ(second->getChildAt(0), nodeOf(second->getBtn_random_stonebuy1()));
    EXPECT_EQ(second->getChildAt(1), second->getMc_smallblack());
    EXPECT_EQ(second->getChildAt(2), nodeOf(second->getTxt_diamond_pickone()));

    // One name in two panels, two containers of two classes.
    expectSet(page->getMc_goldrandom()->getMc_redpoint_shenen(), 74);
    expectSet(page->getMc_fuwenrandom()->getMc_redpoint_shenen(), 95);
}

TEST_F(EventKeyedLayoutsTest, TheVipScreenKeepsItsIrregularGettersOnTheirSets) {
    UI_vip* layout = nullptr;
    logOf([&] { layout = UI_vip::create(); });
    expectSet(layout->getUi_vip_defaultName_7(), 9);
    expectButtonSet(layout->getBtn_charge(), 10);
    expectSet(layout->getMc_moneybar(), 19);
    expectSet(layout->getMc_moneybar()->getMc_bar(), 17);
    // The right arrow has the mc_ prefix but is checked as a button, with the offset to the centre
    // of its box. It also comes after the left one, 50 after 49.
    expectButtonSet(layout->getMc_right(), 50);
    expectButtonSet(layout->getBtn_left(), 49);
    // mc_close is a container, so it is checked at its own corner, and the button inside it at the
    // centre of the box of set 51.
    expectSet(layout->getMc_close(), 52);
    expectButtonSet(layout->getMc_close()->getBtn_close(), 51);
    UI_vip_mc_vipreward* reward = layout->getMc_vipreward();
    expectSet(reward, 48);
    // Storing the cells as engine::Node pointers lets containers of different classes share one
    // loop. The four items are 5 sets apart, from 28 to 43, while the two containers after them
    // follow at steps of 2.
    const struct {
        engine::Node* cell;
        int set;
    } cells[] = {{reward->getMc_item0(), 28},       {reward->getMc_item1(), 33},
                 {reward->getMc_item2(), 38},       {reward->getMc_item3(), 43},
                 {reward->getMc_getgifttips(), 45}, {reward->getMc_gravityPoint(), 47}};
    for (const auto& c : cells) expectSet(c.cell, c.set);
}

TEST_F(EventKeyedLayoutsTest, TheStarInfoBarLiesThreeContainersDeep) {
    UI_starinfo* layout = nullptr;
    logOf([&] { layout = UI_starinfo::create(); });
    UI_starinfo_mc_starinfo* info = layout->getMc_starinfo();
    expectSet(info, 15);
    // The panel is the layout's second child. From there the bar is reached through the loading
    // bar, and the sets fall from 15 to 12 to 9.
    EXPECT_EQ(layout->getChildAt(1), info);
    expectSet(info->getMc_backgrand(), 3);
    expectSet(info->getMc_accept(), 6);
    expectButtonSet(info->getMc_accept()->getBtn_accept(), 4);
    expectSet(info->getMc_loadingbar(), 12);
    expectSet(info->getMc_loadingbar()->getMc_bar(), 9);
}

// Every stage and bonus of the tower map is read through the first one's getters.
static_assert(std::is_base_of_v<UI_towermap_mc_stage0, UI_towermap_mc_stage7>);
static_assert(std::is_base_of_v<UI_towermap_mc_bonus0, UI_towermap_mc_bonus14>);
// The number in a class name need not match the stage: the test below finds mc_stagepoint_8 in
// stage 7.
static_assert(std::is_base_of_v<UI_towermap_mc_stagepoint, UI_towermap_mc_stagepoint_8>);
static_assert(std::is_base_of_v<UI_towerstatebonus_mc_state0, UI_towerstatebonus_mc_state2>);

TEST_F(EventKeyedLayoutsTest, TheTowerMapBuildsItsStagesOutOfNumberOrder) {
    UI_towermap* map = nullptr;
    logOf([&] { map = UI_towermap::create(); });  // the images' sets are missing
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getChildrenCount(), 30);
    // Stage 3 is built before stage 2, at set 30 against 42 and as child 4 against child 6. Stage
    // 12 likewise comes directly before bonus 11. Code that works out a child index from a stage
    // number would pick the wrong container, so look stages up by getter or by name.
    expectSet(map->getMc_stage3(), 30);
    expectSet(map->getMc_stage2(), 42);
    expectSet(map->getMc_stage12(), 143);
    expectSet(map->getMc_bonus11(), 150);
    EXPECT_EQ(map->getChildAt(4), map->getMc_stage3());
    EXPECT_EQ(map->getChildAt(6), map->getMc_stage2());
    EXPECT_EQ(map->getChildAt(23), map->getMc_stage12());
    EXPECT_EQ(map->getChildAt(24), map->getMc_bonus11());

    // Found by name and read as the first stage, stage 7 answers its own point containers.
    auto* stage = dynamic_cast<UI_towermap_mc_stage0*>(map->getUIChildByName("mc_stage7"));
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage, map->getMc_stage7());
    EXPECT_NE(dynamic_cast<UI_towermap_mc_stagepoint_8*>(stage->getMc_stagepoint()), nullptr);
    // Suffixes are counted per element name, so a single stage can hold mc_stagepoint_8 and
    // mc_gravityPoint_15. Bonuses have an mc_gravityPoint as well.
    EXPECT_NE(dynamic_cast<UI_towermap_mc_gravityPoint_15*>(stage->getMc_gravityPoint()), nullptr);
    expectSet(stage->getMc_stagepoint(), 87);
    expectSet(stage->getMc_gravityPoint(), 89);
    // The node keeps the plain element name, without the class suffix: a search for
    // "mc_gravityPoint" finds the object of class UI_towermap_mc_gravityPoint_15. Searching within
    // the stage keeps it apart from containers of that name elsewhere on the map.
    EXPECT_EQ(stage->getUIChildByName("mc_gravityPoint"), stage->getMc_gravityPoint());
    auto* bonus = dynamic_cast<UI_towermap_mc_bonus0*>(map->getUIChildByName("mc_bonus7"));
    ASSERT_NE(bonus, nullptr);
    expectSet(bonus->getMc_bonuspoint2(), 92);
    expectSet(bonus->getMc_bonuspoint(), 94);
    expectSet(bonus->getMc_gravityPoint(), 96);
    // The names stop before 15, and a search for a name that is not there answers null, so a loop
    // over numbered names can use that as its end.
    EXPECT_EQ(map->getUIChildByName("mc_stage15"), nullptr);
    EXPECT_EQ(map->getUIChildByName("mc_bonus15"), nullptr);
}

TEST_F(EventKeyedLayoutsTest, EveryTowerStateReadsThroughTheFirstStatesGetters) {
    UI_towerstatebonus* layout = nullptr;
    logOf([&] { layout = UI_towerstatebonus::create(); });
    UI_towerstatebonus_mc_chara* chara = layout->getMc_chara();
    ASSERT_NE(chara, nullptr);
    expectSet(chara, 34);
    // The later states are held as pointers to the first state's class, so the calls in the loop
    // go through its getters alone.
    const struct {
        UI_towerstatebonus_mc_state0* state;
        int set;
    } states[] = {{chara->getMc_state1(), 20}, {chara->getMc_state2(), 28}};
    for (const auto& s : states) {
        SCOPED_TRACE(s.set);
        expectSet(s.state, s.set);
        // The parts lie at fixed distances below their state's own set. For state 1 at 20 they are
        // 14, 16 and 17; for state 2 at 28 they are 22, 24 and 25. An element added to one state
        // would break this arithmetic.
        expectSet(s.state->getMc_bottom(), s.set - 6);
        expectButtonSet(s.state->getBtn_state(), s.set - 4);
        expectSet(nodeOf(s.state->getTxt_statename()), s.set - 3);
    }
    // The loop proves the positions; these casts prove the classes. The same inherited getter
    // answers a different mc_bottom class for each state.
    EXPECT_NE(dynamic_cast<UI_towerstatebonus_mc_bottom_2*>(chara->getMc_state1()->getMc_bottom()),
              nullptr);
    EXPECT_NE(dynamic_cast<UI_towerstatebonus_mc_bottom_3*>(chara->getMc_state2()->getMc_bottom()),
              nullptr);
}

TEST_F(EventLayoutsTest, ACopyOfTheFinalRewardHoldsItsOwnItemAndStaysApart) {
    UI_tower* tower = UI_tower::create();
    UI_tower_mc_final* copy = tower->createmc_final();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, tower->getMc_final());
    EXPECT_EQ(copy->getParent(), nullptr);
    ASSERT_NE(copy->getMc_item_0(), nullptr);
    // The item inside must be new as well. A copy that shared it with the original would pass the
    // checks on the container itself.
    EXPECT_NE(copy->getMc_item_0(), tower->getMc_final()->getMc_item_0());
    EXPECT_EQ(copy->getUIName(), "mc_final");
    // The position is compared with the original's, since this suite does not use set numbers. The
    // copy has it although it has no parent yet.
    EXPECT_EQ(copy->getPosition().x, tower->getMc_final()->getPosition().x);
    EXPECT_EQ(copy->getPosition().y, tower->getMc_final()->getPosition().y);
    // Making the copy must leave the original in place, still a child of the tower.
    EXPECT_EQ(tower->getMc_final()->getParent(), tower);
}

TEST_F(EventLayoutsTest, EntriesWithOneLabelNameKeepTheirOwnLabels) {
    UI_socialwhole* layout = UI_socialwhole::create();
    ASSERT_NE(layout->getMc_friend()->getTxt_info(), nullptr);
    ASSERT_NE(layout->getMc_gang()->getTxt_info(), nullptr);
    // Both entries call their label txt_info. A lookup by name that went beyond its own entry
    // could return one label for both, which the differing pointers and the parent check below
    // rule out.
    EXPECT_NE(layout->getMc_friend()->getTxt_info(), layout->getMc_gang()->getTxt_info());
    EXPECT_EQ(nodeOf(layout->getMc_gang()->getTxt_info())->getParent(), layout->getMc_gang());
}

// As with the shop list, the drawing has a suite of its own and takes its set-up from
// SampleDrawingTest.
class EventLayoutsDrawingTest : public layoutstest::SampleDrawingTest {};

TEST_F(EventLayoutsDrawingTest, TheVipSampleDrawsWithItsItemCells) {
    drawAndSave(UI_vip::create(), "layouts_UI_vip_640x960.png");
}

}  // namespace
