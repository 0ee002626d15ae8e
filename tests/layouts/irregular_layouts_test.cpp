// The irregular places of the layouts, typed by hand from their descriptions, not from the
// data files the classes are generated from: elements whose order differs from their
// numbering, keys that a tree skips or that two containers each hold, one file where the
// neighbours have two, names that say another kind than the one built, and the copies of
// containers whose names have no "mc_" prefix. Each class is built from a file in which
// every set is present and named after its number (layouts_everyset.h), so an element's name
// tells which set built it. One table per group of layouts.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "layouts/UI_active_artifact.h"
#include "layouts/UI_army_barracks.h"
#include "layouts/UI_battle.h"
#include "layouts/UI_battle_begin.h"
#include "layouts/UI_battle_bloodbar.h"
#include "layouts/UI_battle_guide.h"
#include "layouts/UI_battle_pause.h"
#include "layouts/UI_battle_round.h"
#include "layouts/UI_battle_small.h"
#include "layouts/UI_bigmap.h"
#include "layouts/UI_charge_othermoney.h"
#include "layouts/UI_corporate_boss.h"
#include "layouts/UI_description.h"
#include "layouts/UI_herolist_list.h"
#include "layouts/UI_herolist_listcell.h"
#include "layouts/UI_itemtips.h"
#include "layouts/UI_jjc_exchangecell.h"
#include "layouts/UI_minutes.h"
#include "layouts/UI_pvp_cell.h"
#include "layouts/UI_pvp_exchangecell.h"
#include "layouts/UI_pvp_rank_yesterday.h"
#include "layouts/UI_pvpalliancebattle.h"
#include "layouts/UI_select.h"
#include "layouts/UI_small_cell.h"
#include "layouts/UI_stargift.h"
#include "layouts/UI_towermap.h"
#include "layouts/UI_towernew_exchangecell.h"
#include "layouts/UI_visiting.h"
#include "layouts_everyset.h"
#include "layouts_fixture.h"

namespace {

using namespace layoutstest;

// Shared activity, army and battle layouts.
TEST_F(LayoutsTest, ActivityArmyAndBattleLayoutsTakeTheSetsTheirDescriptionsGive) {
    // A container's set follows the sets of its elements: mc_name holds 22 and 23 and is itself
    // 24, and the button containers of UI_battle_pause are 5 and 8, one past their txt_button at 4
    // and 7. The artifact's prize slots stand six sets apart, from 32 to 74, with the group at 75;
    // the hero slots stand eight apart, from 22 to 62. A class that went by the slot numbers would
    // build mc_item_4 from set 56 and mc_hero1 from set 22, and the elements' names would show it.
    expectSets({
        LAYOUT_CLASS(UI_battle, "UI_battle_640x960.xml",
                     // The two names stand in the file as txt_name_1, then txt_name_0.
                     LAYOUT_SET(UI_battle, getMc_name()->getTxt_name_1(), 22),
                     LAYOUT_SET(UI_battle, getMc_name()->getTxt_name_0(), 23),
                     LAYOUT_SET(UI_battle, getMc_name(), 24),
                     LAYOUT_SET(UI_battle, getMc_move()->getMc_movebar(), 5),
                     LAYOUT_SET(UI_battle, getMc_move()->getMc_move_defaultName_2(), 6),
                     LAYOUT_SET(UI_battle, getUi_battle_defaultName_10(), 16),
                     LAYOUT_SET(UI_battle, getTxt_time(), 25)),
        LAYOUT_CLASS(UI_battle_pause, "UI_battle_pause_640x960.xml",
                     // txt_button stands in both buttons' containers.
                     LAYOUT_SET(UI_battle_pause, getMc_exit()->getTxt_button(), 4),
                     LAYOUT_SET(UI_battle_pause, getMc_return()->getTxt_button(), 7),
                     LAYOUT_COPY(UI_battle_pause, createmc_exit, 5),
                     LAYOUT_COPY(UI_battle_pause, createmc_return, 8),
                     LAYOUT_COPY(UI_battle_pause, createmc_gravityPoint, 10)),
        LAYOUT_CLASS(UI_battle_begin, "UI_battle_begin_640x960.xml",
                     LAYOUT_SET(UI_battle_begin, getMc_img_black20(), 1),
                     LAYOUT_SET(UI_battle_begin, getBtn_start(), 4),
                     LAYOUT_SET(UI_battle_begin, getBtn_start2(), 5),
                     LAYOUT_SET(UI_battle_begin, getMc_stone()->getGold_stonenum(), 8),
                     LAYOUT_SET(UI_battle_begin, getMc_stone()->getMc_icon_stone(), 9)),
        LAYOUT_CLASS(UI_battle_small, "UI_battle_small.xml",
                     LAYOUT_SET(UI_battle_small, getMc_move()->getMc_movebar(), 3),
                     LAYOUT_COPY(UI_battle_small, createmc_move, 4)),
        LAYOUT_CLASS(UI_active_artifact, "UI_active_artifact_640x960.xml",
                     // The prize slots stand in the order 0, 1, 2, 3, 7, 6, 5, 4.
                     LAYOUT_SET(UI_active_artifact, getMc_item_group()->getMc_item_0(), 32),
                     LAYOUT_SET(UI_active_artifact, getMc_item_group()->getMc_item_3(), 50),
                     LAYOUT_SET(UI_active_artifact, getMc_item_group()->getMc_item_7(), 56),
                     LAYOUT_SET(UI_active_artifact, getMc_item_group()->getMc_item_6(), 62),
                     LAYOUT_SET(UI_active_artifact, getMc_item_group()->getMc_item_5(), 68),
                     LAYOUT_SET(UI_active_artifact, getMc_item_group()->getMc_item_4(), 74),
                     LAYOUT_SET(UI_active_artifact, getMc_item_group(), 75)),
        LAYOUT_CLASS(UI_army_barracks, "UI_army_barracks_640x960.xml",
                     // The hero slots stand in the order 5, 2, 4, 6, 1, 3.
                     LAYOUT_SET(UI_army_barracks, getMc_item_3()->getMc_hero5(), 22),
                     LAYOUT_SET(UI_army_barracks, getMc_item_3()->getMc_hero2(), 30),
                     LAYOUT_SET(UI_army_barracks, getMc_item_3()->getMc_hero4(), 38),
                     LAYOUT_SET(UI_army_barracks, getMc_item_3()->getMc_hero6(), 46),
                     LAYOUT_SET(UI_army_barracks, getMc_item_3()->getMc_hero1(), 54),
                     LAYOUT_SET(UI_army_barracks, getMc_item_3()->getMc_hero3(), 62),
                     LAYOUT_SET(UI_army_barracks, getMc_item_3(), 69),
                     LAYOUT_SET(UI_army_barracks, getMc_img_title_1(), 73)),
    });
    // expectFiles asks uiFileName at both heights and compares strings, so no layout is built
    // here. A class with a pair of files must change its answer between 960 and 1136, while a
    // single-file class must give the same name twice, which is why its row repeats it. The height
    // is back at 960 afterwards.
    expectFiles({
        LAYOUT_FILES(UI_battle, "UI_battle_640x960.xml", "UI_battle_640x1136.xml"),
        LAYOUT_FILES(UI_battle_small, "UI_battle_small.xml", "UI_battle_small.xml"),
        LAYOUT_FILES(UI_battle_bloodbar, "UI_battle_bloodbar.xml", "UI_battle_bloodbar.xml"),
        LAYOUT_FILES(UI_battle_round, "UI_battle_round.xml", "UI_battle_round.xml"),
        LAYOUT_FILES(UI_battle_guide, "UI_battle_guide.xml", "UI_battle_guide.xml"),
        LAYOUT_FILES(UI_battle_pause, "UI_battle_pause_640x960.xml",
                     "UI_battle_pause_640x1136.xml"),
    });
    // The start button is a touch area, the second start button a button; the stone count a
    // plain label; the stone icon a container with nothing in it.
    LAYOUT_KIND(UI_battle_begin, getBtn_start, nak2000::NAK_ControlButton);
    // LAYOUT_KIND is a static_assert: it runs nothing, and a getter of another type stops the
    // compile instead of failing the test. std::is_same_v wants the exact pointer type, so a
    // getter that gave the base class NAK_UISprite would not pass either.
    LAYOUT_KIND(UI_battle_begin, getBtn_start2, nak2000::NAK_Button);
    LAYOUT_KIND(UI_battle_begin_mc_stone, getGold_stonenum, nak2000::NAK_Label);
    // The container's class is named after the layout and the container alone; the mc_stone that
    // holds it does not appear in the name.
    LAYOUT_KIND(UI_battle_begin_mc_stone, getMc_icon_stone, UI_battle_begin_mc_icon_stone);
    // This element and the next both begin with txt_, yet one is an ImageLabel and the other a
    // Label, so the prefix does not settle the kind.
    LAYOUT_KIND(UI_battle, getTxt_waveInfo, nak2000::NAK_ImageLabel);
    LAYOUT_KIND(UI_battle_mc_name, getTxt_name_0, nak2000::NAK_Label);
}

// The world map: its roads skip the numbers 6, 9 and 28, its points stand from 60 down, with
// 61 and 65 between 18 and 17 and 12 before 13, and the points 41, 19 and 12 hold no friend
// marker (15 sets in place of 19).
TEST_F(LayoutsTest, TheWorldMapTakesTheSetsOfItsOrderTable) {
    // Roads take two sets each: mc_road_7 is 12, and the 24 roads after it, without 9 and 28, end
    // at 12 + 48 = 60. Points take 19, so mc_point_48 is 113 + 12 * 19 = 341. The 17 steps on to
    // mc_point_31 would give 664, less 4 for the short point 41, hence 660, and the short 19
    // brings mc_point_18 to 903 in the same way. Point 14 is 1017, so the short 12 lands on 1032
    // and 13 on 1051. The last number, 1260, has to stay within the 1300 sets expectSets writes.
    expectSets({
        LAYOUT_CLASS(UI_bigmap, "UI_bigmap_640x960.xml", LAYOUT_SET(UI_bigmap, getMc_road_5(), 10),
                     LAYOUT_SET(UI_bigmap, getMc_road_7(), 12),
                     LAYOUT_SET(UI_bigmap, getMc_road_33(), 60),
                     LAYOUT_SET(UI_bigmap, getMc_point_60(), 113),
                     LAYOUT_SET(UI_bigmap, getMc_point_48(), 341),
                     LAYOUT_SET(UI_bigmap, getMc_point_31(), 660),
                     LAYOUT_SET(UI_bigmap, getMc_point_18(), 903),
                     LAYOUT_SET(UI_bigmap, getMc_point_61(), 922),
                     LAYOUT_SET(UI_bigmap, getMc_point_17(), 960),
                     LAYOUT_SET(UI_bigmap, getMc_point_12(), 1032),
                     LAYOUT_SET(UI_bigmap, getMc_point_13(), 1051),
                     LAYOUT_SET(UI_bigmap, getMc_point_1(), 1260)),
    });
}

// Recharge, boss and description layouts.
TEST_F(LayoutsTest, ChargeBossAndDescriptionLayoutsTakeTheSetsTheirDescriptionsGive) {
    // In numeric order txt_name_0 would take set 24 and push txt_name_1 to 25 and txt_name_4 to
    // 28, so all three ranking rows would fail. A LAYOUT_COPY row calls its create operation twice
    // on the built node: the copy must bear the name of its set, have no parent, and differ from
    // the one the second call gives.
    expectSets({
        LAYOUT_CLASS(UI_corporate_boss, "UI_corporate_boss_640x960.xml",
                     // The ranking labels stand as 1, 2, 3, 4, 0: txt_name_0 takes the last set.
                     LAYOUT_SET(UI_corporate_boss, getMc_name()->getTxt_name_1(), 24),
                     LAYOUT_SET(UI_corporate_boss, getMc_name()->getTxt_name_4(), 27),
                     LAYOUT_SET(UI_corporate_boss, getMc_name()->getTxt_name_0(), 28),
                     LAYOUT_SET(UI_corporate_boss, getMc_red_bar()->getTxt_red(), 34)),
        LAYOUT_CLASS(UI_charge_othermoney, "UI_charge_othermoney_640x960.xml",
                     LAYOUT_SET(UI_charge_othermoney, getTxt_input(), 10),
                     LAYOUT_COPY(UI_charge_othermoney, createmc_img_black2, 1),
                     LAYOUT_COPY(UI_charge_othermoney, createmc_img_common_box, 2),
                     LAYOUT_COPY(UI_charge_othermoney, createmc_bar2, 4),
                     LAYOUT_COPY(UI_charge_othermoney, createmc_send, 9)),
        LAYOUT_CLASS(UI_description, "UI_description_640x960.xml",
                     LAYOUT_SET(UI_description, getMc_touch(), 4),
                     LAYOUT_COPY(UI_description, createmc_bottom, 2)),
    });
    LAYOUT_KIND(UI_corporate_boss, getUi_corporate_boss_defaultName_19, nak2000::NAK_Image);
    // A txt_ name stands here for an input field, where other txt_ elements checked in these tests
    // are labels.
    LAYOUT_KIND(UI_charge_othermoney, getTxt_input, nak2000::NAK_TextInput);
    LAYOUT_KIND(UI_description, getMc_touch, nak2000::NAK_ControlButton);
    // This loader is a plain NAK_UILoader, unlike loader_item_0 of UI_pvp_cell, which is a
    // container in spite of its name.
    LAYOUT_KIND(UI_description, getLoader_back, nak2000::NAK_UILoader);
}

// Hero list and item tips layouts: copies of containers without the "mc_" prefix.
TEST_F(LayoutsTest, HeroListAndItemTipsLayoutsCopyTheirUnprefixedContainers) {
    // The four hero_info containers lie twelve sets apart, at 12 * (n + 1) for hero_info_n, so
    // hero_info_3 is 48. The create operations are typed here as code, so a class that added the
    // prefix to createitem or createbutton_exchange would not compile with this table.
    expectSets({
        LAYOUT_CLASS(UI_herolist_listcell, "UI_herolist_listcell.xml",
                     LAYOUT_COPY(UI_herolist_listcell, createhero_info_0, 12),
                     LAYOUT_COPY(UI_herolist_listcell, createhero_info_1, 24),
                     LAYOUT_COPY(UI_herolist_listcell, createhero_info_2, 36),
                     LAYOUT_COPY(UI_herolist_listcell, createhero_info_3, 48)),
        LAYOUT_CLASS(UI_herolist_list, "UI_herolist_list_640x960.xml",
                     LAYOUT_COPY(UI_herolist_list, createmc_img_title8, 6),
                     LAYOUT_COPY(UI_herolist_list, createmc_back, 8),
                     LAYOUT_COPY(UI_herolist_list, createmc_img_newtitlebar, 9)),
        LAYOUT_CLASS(UI_itemtips, "UI_itemtips_640x960.xml",
                     LAYOUT_COPY(UI_itemtips, createmc_img_common_box, 1),
                     LAYOUT_COPY(UI_itemtips, createmc_ok, 6),
                     LAYOUT_COPY(UI_itemtips, createitem, 13)),
        LAYOUT_CLASS(UI_jjc_exchangecell, "UI_jjc_exchangecell.xml",
                     LAYOUT_COPY(UI_jjc_exchangecell, createbutton_exchange, 16)),
    });
    // The two names differ by one word, but the cell has one file for both heights and the list
    // has a pair.
    expectFiles({
        LAYOUT_FILES(UI_herolist_listcell, "UI_herolist_listcell.xml", "UI_herolist_listcell.xml"),
        LAYOUT_FILES(UI_herolist_list, "UI_herolist_list_640x960.xml",
                     "UI_herolist_list_640x1136.xml"),
    });
    // The macro takes the type of any member that can be called without arguments, so it serves
    // copy operations as well as getters. decltype does not evaluate the call, so no copy is made.
    LAYOUT_KIND(UI_itemtips, createitem, UI_itemtips_item);
    LAYOUT_KIND(UI_herolist_listcell, createhero_info_3, UI_herolist_listcell_hero_info_3);
}

// Level dialog, arena, alliance battle and hero select layouts.
TEST_F(LayoutsTest, ArenaAllianceAndSelectLayoutsTakeTheSetsTheirDescriptionsGive) {
    // Set 13 of UI_minutes is checked both as the attached item and as a copy: the two must come
    // from the same set, and the copy must also be without a parent. In UI_pvp_cell the loader
    // items are 10 and 14, with loader_icon at 8 inside the first. btn_cancle is spelled as the
    // class has it, since the path is compiled code and another spelling would not build.
    expectSets({
        LAYOUT_CLASS(UI_minutes, "UI_minutes_640x960.xml", LAYOUT_SET(UI_minutes, getItem(), 13),
                     LAYOUT_SET(UI_minutes, getItem()->getTxt_level(), 12),
                     LAYOUT_COPY(UI_minutes, createitem, 13)),
        LAYOUT_CLASS(UI_pvp_cell, "UI_pvp_cell.xml", LAYOUT_SET(UI_pvp_cell, getMc_go(), 6),
                     LAYOUT_SET(UI_pvp_cell, getLoader_item_0()->getLoader_icon(), 8),
                     LAYOUT_COPY(UI_pvp_cell, createloader_item_0, 10),
                     LAYOUT_COPY(UI_pvp_cell, createloader_item_1, 14)),
        LAYOUT_CLASS(UI_pvp_exchangecell, "UI_pvp_exchangecell.xml",
                     LAYOUT_COPY(UI_pvp_exchangecell, createmc_item, 6),
                     LAYOUT_COPY(UI_pvp_exchangecell, createbutton_exchange, 13)),
        LAYOUT_CLASS(UI_pvp_rank_yesterday, "UI_pvp_rank_yesterday.xml",
                     // The first place reads its gold before its name.
                     LAYOUT_SET(UI_pvp_rank_yesterday, getMc_first()->getTxt_gold(), 2),
                     LAYOUT_SET(UI_pvp_rank_yesterday, getMc_first()->getTxt_name(), 3)),
        LAYOUT_CLASS(UI_pvpalliancebattle, "UI_pvpalliancebattle_640x960.xml",
                     // The second score bar comes before the first.
                     LAYOUT_SET(UI_pvpalliancebattle, getMc_scorebar2(), 34),
                     LAYOUT_SET(UI_pvpalliancebattle, getMc_scorebar1(), 36),
                     LAYOUT_COPY(UI_pvpalliancebattle, createbtn_reward, 27),
                     LAYOUT_COPY(UI_pvpalliancebattle, createbtn_check1, 29),
                     LAYOUT_COPY(UI_pvpalliancebattle, createbtn_check2, 31)),
        LAYOUT_CLASS(UI_select, "UI_select_640x960.xml",
                     LAYOUT_SET(UI_select, getButton_cancel()->getBtn_cancle(), 13),
                     LAYOUT_COPY(UI_select, createmc_touch, 7),
                     LAYOUT_COPY(UI_select, createbutton_ok, 12),
                     LAYOUT_COPY(UI_select, createbutton_cancel, 15)),
    });
    // The getter gives a container class, which is what lets the table above go on from
    // loader_item_0 to its loader_icon.
    LAYOUT_KIND(UI_pvp_cell, getLoader_item_0, UI_pvp_cell_loader_item_0);
    // The mc_ prefix goes with container classes in many rows, but mc_go is a touch area.
    LAYOUT_KIND(UI_pvp_cell, getMc_go, nak2000::NAK_ControlButton);
    // The reverse case: a btn_ name on a container, which is why the class also has a copy
    // operation for it.
    LAYOUT_KIND(UI_pvpalliancebattle, getBtn_reward, UI_pvpalliancebattle_btn_reward);
    LAYOUT_KIND(UI_pvp_rank_yesterday_mc_first, getTxt_gold, nak2000::NAK_Label);
}

// Reward cell, star gift, tower map, tower exchange and visiting layouts.
TEST_F(LayoutsTest, CellTowerAndVisitingLayoutsTakeTheSetsTheirDescriptionsGive) {
    // hero_info_0 is reached at set 8 both through its getter and as a copy. If the getters of
    // stages 2 and 3 were exchanged, the row for stage 3 would read set_42 where set_30 is
    // expected. The rows of UI_visiting run from set 1 to set 90, so a set added or lost between
    // two of them shifts the rows after it.
    expectSets({
        LAYOUT_CLASS(UI_small_cell, "UI_small_cell.xml",
                     LAYOUT_SET(UI_small_cell, getHero_info_0(), 8),
                     LAYOUT_COPY(UI_small_cell, createhero_info_0, 8)),
        LAYOUT_CLASS(UI_stargift, "UI_stargift_640x960.xml",
                     LAYOUT_COPY(UI_stargift, createitem, 21)),
        LAYOUT_CLASS(UI_towermap, "UI_towermap.xml",
                     // Stage 3 comes before stage 2, stage 12 before bonus 11.
                     LAYOUT_SET(UI_towermap, getMc_stage3(), 30),
                     LAYOUT_SET(UI_towermap, getMc_stage2(), 42),
                     LAYOUT_SET(UI_towermap, getMc_stage12(), 143),
                     LAYOUT_SET(UI_towermap, getMc_bonus11(), 150)),
        LAYOUT_CLASS(UI_towernew_exchangecell, "UI_towernew_exchangecell.xml",
                     LAYOUT_SET(UI_towernew_exchangecell, getButton_exchange()->getMc_yumao(), 15),
                     LAYOUT_COPY(UI_towernew_exchangecell, createbutton_exchange, 16)),
        LAYOUT_CLASS(UI_visiting, "UI_visiting_640x960.xml",
                     LAYOUT_COPY(UI_visiting, createmc_img_common_box6, 1),
                     LAYOUT_COPY(UI_visiting, createmc_heropoint, 4),
                     LAYOUT_COPY(UI_visiting, createhero_unionskill_container, 22),
                     LAYOUT_COPY(UI_visiting, createmc_fuwenbar, 43),
                     LAYOUT_COPY(UI_visiting, createmc_heroinfo, 60),
                     LAYOUT_COPY(UI_visiting, createmc_touchhero, 64),
                     LAYOUT_COPY(UI_visiting, createmc_starbar, 90)),
    });
    // The pair row and the two single-file rows go through the same helper; a single-file class
    // that added a size to its name would fail at both heights.
    expectFiles({
        LAYOUT_FILES(UI_small_cell, "UI_small_cell.xml", "UI_small_cell.xml"),
        LAYOUT_FILES(UI_towermap, "UI_towermap.xml", "UI_towermap.xml"),
        LAYOUT_FILES(UI_visiting, "UI_visiting_640x960.xml", "UI_visiting_640x1136.xml"),
    });
    LAYOUT_KIND(UI_small_cell, createhero_info_0, UI_small_cell_hero_info_0);
    // The underscores inside hero_unionskill_container belong to one container's name and do not
    // stand for nested containers: the class is the layout's name followed by the whole of it.
    LAYOUT_KIND(UI_visiting, createhero_unionskill_container,
                UI_visiting_hero_unionskill_container);
}

}  // namespace
