// The layouts from the mail screens to the daily sign-in: the containers that share a name
// and take their own classes, the sets read out of build order, element kinds their names do
// not predict, node counters per class, the hero select cell as a base class, the file and
// common layout the window height picks, and the shop list drawn with a screenshot beside
// the test program.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/drawing_fixture.h"
#include "engine/scene/scene.h"
#include "layouts/UI_commonUI_1136.h"
#include "layouts/UI_commonUI_960.h"
#include "layouts/UI_mail_cell.h"
#include "layouts/UI_manyitem_cell.h"
#include "layouts/UI_messagebox.h"
#include "layouts/UI_messagebox2.h"
#include "layouts/UI_newitem.h"
#include "layouts/UI_newitem_tenth.h"
#include "layouts/UI_newitem_upgrate.h"
#include "layouts/UI_newtower.h"
#include "layouts/UI_otherslist.h"
#include "layouts/UI_otherslist2.h"
#include "layouts/UI_pvp.h"
#include "layouts/UI_pvp_rank_yesterday.h"
#include "layouts/UI_pvp_rankcell.h"
#include "layouts/UI_pvpalliance_checkcell.h"
#include "layouts/UI_pvpalliancebattle.h"
#include "layouts/UI_rebirth.h"
#include "layouts/UI_select_cell.h"
#include "layouts/UI_serveropen_cell.h"
#include "layouts/UI_settings.h"
#include "layouts/UI_shoplist.h"
#include "layouts/UI_sign.h"
#include "layouts/UI_sign_explain.h"
#include "layouts/UI_sign_gift.h"
#include "layouts_drawing.h"
#include "layouts_fixture.h"

namespace {

using namespace layoutstest;
using nak2000::NAK_UISprite;

// Kinds that a name's prefix would mislead about.
static_assert(std::is_same_v<decltype(std::declval<UI_newitem_mc_info>().getTxt_info_0()),
                             UI_newitem_txt_info_0*>);
// std::declval gives a getter's return type without building a layout, so these checks cost
// nothing at run time and a changed type stops the build. is_same_v wants the exact type: a
// pointer to a base or derived class fails as well.
static_assert(std::is_same_v<decltype(std::declval<UI_newtower_mc_accept_hell>().getBtn_accept()),
                             UI_newtower_btn_accept*>);
// Two prefixes trade places inside one container: getBtn_accept answers a class of its own, while
// getMc_bar answers a plain button.
static_assert(std::is_same_v<decltype(std::declval<UI_newtower_mc_accept_hell>().getMc_bar()),
                             nak2000::NAK_Button*>);
static_assert(std::is_same_v<decltype(std::declval<UI_sign_gift>().getMc_loader_gift()),
                             nak2000::NAK_UILoader*>);
static_assert(
    std::is_same_v<decltype(std::declval<UI_sign>().getTxt_month()), nak2000::NAK_ImageLabel*>);
static_assert(
    std::is_same_v<decltype(std::declval<UI_rebirth>().getRebirth()), nak2000::NAK_Label*>);
static_assert(
    std::is_same_v<decltype(std::declval<UI_rebirth_mc_goldok>().getMc_goldok_defaultName_0()),
                   nak2000::NAK_Button*>);
// The settings test below depends on this type, since it calls getBtn_button5, getMc_img_sound2
// and getTxt_soundopen on the switch, which a plain button type would not offer.
static_assert(std::is_same_v<decltype(std::declval<UI_settings>().getBtn_voiceopen()),
                             UI_settings_btn_voiceopen*>);
// txt_ok is an image label in one message box and a label in the other.
static_assert(std::is_same_v<decltype(std::declval<UI_messagebox_mc_ok>().getTxt_ok()),
                             nak2000::NAK_ImageLabel*>);
static_assert(std::is_same_v<decltype(std::declval<UI_messagebox2_mc_ok>().getTxt_ok()),
                             nak2000::NAK_Label*>);
// mc_img_black20 is a container of its own in the ten-item reward, the common piece in the
// upgrade effect.
static_assert(std::is_same_v<decltype(std::declval<UI_newitem_tenth>().getMc_img_black20()),
                             UI_newitem_tenth_mc_img_black20*>);
// The common piece is typed by its base class because the concrete class is settled at run time;
// the height test below casts such a piece to its 960 or 1136 class.
static_assert(std::is_same_v<decltype(std::declval<UI_newitem_upgrate>().getMc_img_black20()),
                             nak2000::NAK_UIObject*>);
// The two grey packets of the server-opening cell are two classes.
static_assert(std::is_same_v<decltype(std::declval<UI_serveropen_cell>().getMc_img_packetgrey()),
                             UI_serveropen_cell_mc_img_packetgrey*>);
static_assert(std::is_same_v<decltype(std::declval<UI_serveropen_cell_mc_img_packetyellow>()
                                          .getMc_img_packetgrey()),
                             UI_serveropen_cell_mc_img_packetgrey_2*>);
// The hero select cell is a base class.
static_assert(!std::is_final_v<UI_select_cell>);

// Leaf widgets are handed to the position checks through their scene node, whereas containers are
// passed to expectSet as they are.
engine::Node* node(NAK_UISprite* widget) {
    return NAK_UISprite::nodeOf(widget);
}

// A button stands at the centre of its entry's 16 x 16 box.
void expectButtonSet(engine::Node* button, int set) {
    // ASSERT_NE returns from this helper alone, so after a null button the calling test still goes
    // on to its next check. The macro needs a function that returns void.
    ASSERT_NE(button, nullptr) << "set " << set;
    // A set number fixes a position of 3 * set across and 2 * set down, and half of the 16 x 16
    // box adds 8. Set 22 gives x = 3 * 22 + 8 = 74 and y = 2 * 22 + 8 = 52. These small whole
    // numbers are exact in float, so plain equality works.
    EXPECT_EQ(button->getPosition().x, 3.0f * set + 8) << "set " << set;
    EXPECT_EQ(button->getPosition().y, 2.0f * set + 8) << "set " << set;
}

// The number at the end of a node name "<class>_<n>".
int numberOf(const std::string& name) {
    // Searching from the end skips underscores and digits inside the class name:
    // "UI_otherslist2_5" gives 5. Without an underscore, npos + 1 wraps to 0 and the whole name
    // goes to stoi, which throws when the text does not start with a number.
    return std::stoi(name.substr(name.rfind('_') + 1));
}

TEST_F(KeyedLayoutsTest, TheTwoGreyPacketsOfTheServerOpeningCellKeepTheirOwnSets) {
    UI_serveropen_cell* cell = nullptr;
    // The lambda fills the outer pointer by reference, so the cell can be read after logOf
    // returns. The log text that logOf gives back is dropped here, unlike in the hero cell test,
    // which searches it.
    logOf([&] { cell = UI_serveropen_cell::create(); });  // the other sets are missing
    UI_serveropen_cell_mc_img_packetgrey* top = cell->getMc_img_packetgrey();
    expectSet(top, 6);
    expectSet(node(top->getMc_img_packetgrey_defaultName_0()), 5);
    // A container's set comes after those of its contents: 7 lies in 8, and 8 lies in 9. The
    // packet inside the yellow one has the same name as the top-level packet, so reading set 6
    // here instead of 8 would show that the two were mixed up.
    UI_serveropen_cell_mc_img_packetyellow* yellow = cell->getMc_img_packetyellow();
    expectSet(yellow, 9);
    UI_serveropen_cell_mc_img_packetgrey_2* inner = yellow->getMc_img_packetgrey();
    expectSet(inner, 8);
    expectSet(node(inner->getMc_img_packetgrey_defaultName_0()), 7);

    // The copy is the top-level packet, detached.
    UI_serveropen_cell_mc_img_packetgrey* copy = cell->createmc_img_packetgrey();
    ASSERT_NE(copy, nullptr);
    // A different pointer shows that a new container was built, and the repeated sets 6 and 5 show
    // that it and its child were placed from the same entries as the original.
    EXPECT_NE(copy, top);
    EXPECT_EQ(copy->getParent(), nullptr);
    expectSet(copy, 6);
    expectSet(node(copy->getMc_img_packetgrey_defaultName_0()), 5);
}

TEST_F(KeyedLayoutsTest, TheAllianceBattlePanelsHoldTheirOwnMarkersAndTheScoreBarsRunBackwards) {
    UI_pvpalliancebattle* battle = nullptr;
    logOf([&] { battle = UI_pvpalliancebattle::create(); });
    // Bar 2 comes first, with sets 33 and 34, and bar 1 follows with 35 and 36. Code that assumed
    // the order of the numbers in the names would swap the two.
    expectSet(battle->getMc_scorebar2(), 34);
    expectSet(node(battle->getMc_scorebar2()->getMc_scorebar2_defaultName_0()), 33);
    expectSet(battle->getMc_scorebar1(), 36);
    expectSet(node(battle->getMc_scorebar1()->getMc_scorebar1_defaultName_0()), 35);

    UI_pvpalliancebattle_mc_alliance_0* first = battle->getMc_alliance_0();
    UI_pvpalliancebattle_mc_alliance_1* second = battle->getMc_alliance_1();
    expectSet(first, 46);
    expectSet(second, 54);
    // Both panels use the same getter names, so the return types are written out to let the
    // compiler check them too. The second panel's sets lie 8 above the first's throughout: 46 and
    // 54 for the panels, 43 and 51 for mc_me, 45 and 53 for mc_win.
    UI_pvpalliancebattle_mc_me* me = first->getMc_me();
    UI_pvpalliancebattle_mc_me_2* me2 = second->getMc_me();
    UI_pvpalliancebattle_mc_win* win = first->getMc_win();
    UI_pvpalliancebattle_mc_win_2* win2 = second->getMc_win();
    expectSet(me, 43);
    expectSet(node(me->getMc_me_defaultName_0()), 42);
    expectSet(win, 45);
    expectSet(node(win->getMc_win_defaultName_0()), 44);
    expectSet(me2, 51);
    expectSet(node(me2->getMc_me_defaultName_0()), 50);
    expectSet(win2, 53);
    expectSet(node(win2->getMc_win_defaultName_0()), 52);

    // The same pattern goes one level deeper here: 58 in 59 in 60 for the first, 62 in 63 in 64
    // for the second, a step of 4.
    UI_pvpalliancebattle_mc_gravityPoint* go0 = battle->getMc_go_0()->getMc_gravityPoint();
    UI_pvpalliancebattle_mc_gravityPoint_2* go1 = battle->getMc_go_1()->getMc_gravityPoint();
    expectSet(battle->getMc_go_0(), 60);
    expectSet(go0, 59);
    expectSet(node(go0->getMc_gravityPoint_defaultName_0()), 58);
    expectSet(battle->getMc_go_1(), 64);
    expectSet(go1, 63);
    expectSet(node(go1->getMc_gravityPoint_defaultName_0()), 62);
}

TEST_F(KeyedLayoutsTest, TheSettingsSwitchesAreContainersWithTheirLabelsInFileOrder) {
    UI_settings* settings = nullptr;
    logOf([&] { settings = UI_settings::create(); });
    // btn_button5 names two buttons: the user entry's and the sound-on switch's.
    expectSet(settings->getMc_user(), 24);
    // The two buttons are told apart by place: set 22 puts this one at (74, 52), while set 25 puts
    // the one in the sound-on switch at (83, 58).
    expectButtonSet(node(settings->getMc_user()->getBtn_button5()), 22);

    UI_settings_btn_voiceopen* on = settings->getBtn_voiceopen();
    expectSet(on, 29);
    expectButtonSet(node(on->getBtn_button5()), 25);
    expectSet(on->getMc_img_sound2(), 27);
    expectSet(node(on->getMc_img_sound2()->getMc_img_sound2_defaultName_0()), 26);
    expectSet(node(on->getTxt_soundopen()), 28);

    // The label's place differs between the switches. In the sound-on switch it follows the image,
    // 28 after 27; here it precedes both images, 31 before 33 and 35.
    UI_settings_btn_voiceclose* off = settings->getBtn_voiceclose();
    expectSet(off, 36);
    expectButtonSet(node(off->getBtn_button4()), 30);
    expectSet(node(off->getTxt_soundclose()), 31);
    expectSet(off->getMc_img_sound1(), 33);
    expectSet(node(off->getMc_img_sound1()->getMc_img_sound1_defaultName_0()), 32);
    expectSet(off->getMc_img_no(), 35);
    expectSet(node(off->getMc_img_no()->getMc_img_no_defaultName_0()), 34);
}

TEST_F(KeyedLayoutsTest, TheTwoSignInPanelsHoldTheirBackdropsInClassesOfTheirOwn) {
    UI_sign_explain* rules = nullptr;
    UI_sign_gift* gift = nullptr;
    logOf([&] {
        rules = UI_sign_explain::create();
        gift = UI_sign_gift::create();
    });
    UI_sign_explain_mc_img_smallback3* back = rules->getMc_img_smallback3();
    expectSet(back, 3);
    expectSet(node(back->getMc_img_smallback3_defaultName_0()), 2);
    expectButtonSet(node(rules->getBtn_tipsclose()), 4);
    UI_sign_gift_mc_img_smallback3* giftBack = gift->getMc_img_smallback3();
    expectSet(giftBack, 3);
    expectSet(node(giftBack->getMc_img_smallback3_defaultName_0()), 2);
    // Both backdrops have set 3 with a child at set 2, because the two panels' sets are numbered
    // separately, so positions cannot tell them apart. The cast from the shared base asks the
    // object for its class at run time.
    EXPECT_EQ(dynamic_cast<UI_sign_explain_mc_img_smallback3*>(
                  static_cast<nak2000::NAK_UIObject*>(giftBack)),
              nullptr);
    // The gift panel copies its backdrop.
    UI_sign_gift_mc_img_smallback3* copy = gift->createmc_img_smallback3();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getParent(), nullptr);
    expectSet(copy, 3);
}

TEST_F(LayoutsTest, EachClassCountsItsOwnNodes) {
    // The current number is read rather than assumed, because cells made by tests that ran earlier
    // in the same program have already moved the count. If this cell is number 4, the next must be
    // "UI_mail_cell_5".
    const int firstCell = numberOf(UI_mail_cell::create()->getUIName());
    EXPECT_EQ(UI_mail_cell::create()->getUIName(), "UI_mail_cell_" + std::to_string(firstCell + 1));

    // The twin lists count apart.
    const int twin = numberOf(UI_otherslist2::create()->getUIName());
    // These two lists are created between two readings of the twin's count. With a shared counter,
    // the later UI_otherslist2 would not be twin + 1.
    UI_otherslist* list = UI_otherslist::create();
    UI_otherslist::create();
    // rfind with position 0 tests for a prefix. The closing underscore matters: "UI_otherslist"
    // alone would also match names that begin with "UI_otherslist2".
    EXPECT_EQ(list->getUIName().rfind("UI_otherslist_", 0), 0u);
    EXPECT_EQ(UI_otherslist2::create()->getUIName(), "UI_otherslist2_" + std::to_string(twin + 1));
    EXPECT_NE(list->getUi_otherslist_defaultName_7(), nullptr);
    EXPECT_NE(UI_otherslist2::create()->getUi_otherslist2_defaultName_7(), nullptr);

    // The sign-in rules panel is told apart by its node name.
    EXPECT_EQ(UI_sign_explain::create()->getUIName().rfind("UI_sign_explain_", 0), 0u);
    // The number is taken after instence(), so the + 1 below holds whether or not that call
    // creates a node.
    UI_sign_explain::instence();
    const int explain = numberOf(UI_sign_explain::create()->getUIName());
    EXPECT_EQ(UI_sign_explain::create()->getUIName(),
              "UI_sign_explain_" + std::to_string(explain + 1));
}

// A cell that derives from the hero select cell and names itself.
class HeroCellProbe : public UI_select_cell {
public:
    static HeroCellProbe* create() {
        auto* cell = new HeroCellProbe();
        // The name is given before createUI builds the tree, and the test below expects the build
        // to leave it in place. autorelease comes last, so the caller receives a finished cell
        // that it does not own.
        cell->setUIName("hero_cell_probe");
        cell->createUI();
        cell->autorelease();
        return cell;
    }
};

TEST_F(LayoutsTest, ACellDerivedFromTheHeroSelectCellBuildsItsTreeAndKeepsItsName) {
    // This reading brackets the probe. If building the derived cell used up a number, the cell
    // created at the end would be before + 2 instead of before + 1.
    const int before = numberOf(UI_select_cell::create()->getUIName());
    HeroCellProbe* probe = nullptr;
    const std::string log = logOf([&] { probe = HeroCellProbe::create(); });
    EXPECT_EQ(log.find("wrong ui assets"), std::string::npos) << log;
    EXPECT_EQ(probe->getUIName(), "hero_cell_probe");
    // The file name still belongs to the base class: a derived cell changes its own node name, not
    // the layout it is built from.
    EXPECT_EQ(probe->getUIFileName(), "UI_select_cell.xml");
    UI_select_cell_hero_info_0* info = probe->getHero_info_0();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getUIName(), "hero_info_0");
    EXPECT_NE(info->getHero_info_0_defaultName_5(), nullptr);
    EXPECT_NE(dynamic_cast<UI_select_cell*>(static_cast<nak2000::NAK_UINode*>(probe)), nullptr);
    // The derived build leaves the class's count alone.
    EXPECT_EQ(UI_select_cell::create()->getUIName(),
              "UI_select_cell_" + std::to_string(before + 1));
}

TEST_F(LayoutsTest, TheListCellsAreTheirOwnTypes) {
    // Holding the cells by their common base makes the casts below test the objects' run-time
    // classes. The casts expected to be null matter as much as the others, since they would
    // succeed if one cell class derived from another.
    nak2000::NAK_UINode* cells[] = {UI_pvp_rankcell::create(), UI_pvp_rank_yesterday::create(),
                                    UI_pvpalliance_checkcell::create()};
    EXPECT_NE(dynamic_cast<UI_pvp_rankcell*>(cells[0]), nullptr);
    EXPECT_EQ(dynamic_cast<UI_pvp_rankcell*>(cells[1]), nullptr);
    EXPECT_EQ(dynamic_cast<UI_pvp_rankcell*>(cells[2]), nullptr);
    EXPECT_NE(dynamic_cast<UI_pvp_rank_yesterday*>(cells[1]), nullptr);
    EXPECT_EQ(dynamic_cast<UI_pvp_rank_yesterday*>(cells[0]), nullptr);
    EXPECT_NE(dynamic_cast<UI_pvpalliance_checkcell*>(cells[2]), nullptr);
    EXPECT_EQ(dynamic_cast<UI_pvpalliance_checkcell*>(cells[1]), nullptr);
}

// One row of the table: the window height to set, the arena file expected for it, and whether the
// common piece should be of the 960 class rather than the 1136 one.
struct HeightCase {
    float height;
    const char* arenaFile;
    bool common960;
};

TEST_F(LayoutsTest, OnlyAHeightOfExactly960PicksTheSmallFilesAndCommonLayout) {
    // The half steps around 960 catch a converted height: 959.5 would become 960 if rounded, and
    // 960.5 if truncated. 1024 catches a choice by range or by the nearer of the two heights, as
    // it lies closer to 1136 by 48 but is also above 960.
    const HeightCase cases[] = {{960.0f, "UI_pvp_640x960.xml", true},
                                {1136.0f, "UI_pvp_640x1136.xml", false},
                                {959.5f, "UI_pvp_640x1136.xml", false},
                                {960.5f, "UI_pvp_640x1136.xml", false},
                                {1024.0f, "UI_pvp_640x1136.xml", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        // The height has to be set before anything is created in this round, since the layouts
        // below choose their file and common piece by it.
        useHeight(c.height);
        UI_pvp* arena = UI_pvp::create();
        EXPECT_EQ(arena->getUIFileName(), c.arenaFile);
        EXPECT_EQ(UI_pvp::uiFileName(), c.arenaFile);
        // The item cell reads one file at every height; its piece still follows the height.
        UI_manyitem_cell* cell = UI_manyitem_cell::create();
        EXPECT_EQ(cell->getUIFileName(), "UI_manyitem_cell.xml");
        nak2000::NAK_UIObject* piece = cell->getMc_manyitem()->getMc_img_itembottom2();
        ASSERT_NE(piece, nullptr);
        EXPECT_FALSE(piece->isTouchable());
        // The two casts are compared with opposite values, so exactly one must succeed. At 960 the
        // first is non-null and the second null; at the other heights it is the reverse.
        EXPECT_EQ(dynamic_cast<UI_commonUI_960_mc_img_itembottom2*>(piece) != nullptr, c.common960);
        EXPECT_EQ(dynamic_cast<UI_commonUI_1136_mc_img_itembottom2*>(piece) != nullptr,
                  !c.common960);
        // Four rows in a row use the same 1136 file. Dropping it from the cache makes the next
        // round load it again, and cached() confirms that it has gone.
        UI_pvp::disposeUIAssets();
        EXPECT_FALSE(cached(c.arenaFile));
        UI_manyitem_cell::disposeUIAssets();
        EXPECT_FALSE(cached("UI_manyitem_cell.xml"));
        // Draining the pool at the end of a round lets go of the layouts created in it before the
        // next height is set.
        engine::AutoreleasePool::shared().drain();
    }
}

// The empty subclass gives the drawing a suite name of its own, while its set-up comes from
// SampleDrawingTest.
class ShopListDrawingTest : public layoutstest::SampleDrawingTest {};

TEST_F(ShopListDrawingTest, TheShopListSampleDraws) {
    drawAndSave(UI_shoplist::create(), "layouts_UI_shoplist_640x960.png");
}

}  // namespace
