// The guild home map: every house, found by its name, is read through the getters of house 1
// and of house 1's discovery marker and timer, and answers with its own elements, although
// the houses are built from house 25 down to house 1.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "layouts/UI_gang_home_cell.h"
#include "layouts_fixture.h"

namespace {

using namespace layoutstest;

// Every house, marker, timer and gravity point is one of house 1's classes.
static_assert(std::is_base_of_v<UI_gang_home_cell_mc_home1, UI_gang_home_cell_mc_home25>);
static_assert(std::is_base_of_v<UI_gang_home_cell_mc_home1, UI_gang_home_cell_mc_home13>);
static_assert(std::is_base_of_v<UI_gang_home_cell_mc_discovery_25, UI_gang_home_cell_mc_discovery>);
static_assert(std::is_base_of_v<UI_gang_home_cell_mc_discoverytimer_25,
                                UI_gang_home_cell_mc_discoverytimer_13>);
static_assert(
    std::is_base_of_v<UI_gang_home_cell_mc_gravityPoint_50, UI_gang_home_cell_mc_gravityPoint_23>);
static_assert(std::is_same_v<
              decltype(std::declval<UI_gang_home_cell_mc_home14>().getMc_home14_defaultName_0()),
              nak2000::NAK_Image*>);

engine::Node* nodeOf(nak2000::NAK_UISprite* widget) {
    return nak2000::NAK_UISprite::nodeOf(widget);
}

class GangHomeKeyedLayoutTest : public KeyedLayoutsTest {};

TEST_F(GangHomeKeyedLayoutTest, EveryHouseReadsItsOwnElementsThroughHouseOnesGetters) {
    UI_gang_home_cell* map = nullptr;
    logOf([&] { map = UI_gang_home_cell::create(); });  // the other houses' sets are missing
    ASSERT_NE(map, nullptr);
    // The background, 25 houses, the hall, the camp, the bank and the shop.
    EXPECT_EQ(map->getChildrenCount(), 30);
    EXPECT_EQ(map->getChildAt(1), map->getMc_home25());
    EXPECT_EQ(map->getChildAt(13), map->getMc_home13());
    EXPECT_EQ(map->getChildAt(25), map->getMc_home1());
    expectSet(map->getMc_hall(), 308);
    expectSet(map->getMc_hall()->getMc_gravityPoint(), 304);
    expectSet(map->getMc_shop(), 318);

    // The sets of each house as the layout's table gives them.
    const struct {
        const char* name;
        int house, image, timer, timerImage, timerLabel, marker, markerPoint, markerColour, owner,
            point, pointColour;
    } houses[] = {
        {"mc_home25", 14, 3, 6, 4, 5, 9, 8, 7, 11, 13, 12},
        {"mc_home13", 158, 147, 150, 148, 149, 153, 152, 151, 155, 157, 156},
        {"mc_home1", 302, 291, 294, 292, 293, 297, 296, 295, 299, 301, 300},
    };
    for (const auto& h : houses) {
        SCOPED_TRACE(h.name);
        auto* house = dynamic_cast<UI_gang_home_cell_mc_home1*>(map->getUIChildByName(h.name));
        ASSERT_NE(house, nullptr);
        expectSet(house, h.house);
        EXPECT_EQ(house->getChildrenCount(), 5);
        ASSERT_NE(house->getBtn_home(), nullptr);
        EXPECT_EQ(house->getUIChildByName("btn_home"), nodeOf(house->getBtn_home()));
        expectSet(nodeOf(house->getTxt_owner()), h.owner);
        UI_gang_home_cell_mc_discovery_25* marker = house->getMc_discovery();
        expectSet(marker, h.marker);
        ASSERT_NE(marker, nullptr);
        UI_gang_home_cell_mc_discoverytimer_25* timer = marker->getMc_discoverytimer();
        expectSet(timer, h.timer);
        ASSERT_NE(timer, nullptr);
        expectSet(nodeOf(timer->getMc_discoverytimer_defaultName_0()), h.timerImage);
        expectSet(nodeOf(timer->getTxt_timer()), h.timerLabel);
        expectSet(marker->getMc_gravityPoint(), h.markerPoint);
        ASSERT_NE(marker->getMc_gravityPoint(), nullptr);
        expectSet(nodeOf(marker->getMc_gravityPoint()->getMc_gravityPoint_defaultName_0()),
                  h.markerColour);
        // The house's own gravity point, not the marker's, answers both the getter and a
        // search by name among the house's children.
        expectSet(house->getMc_gravityPoint(), h.point);
        EXPECT_EQ(house->getUIChildByName("mc_gravityPoint"), house->getMc_gravityPoint());
        ASSERT_NE(house->getMc_gravityPoint(), nullptr);
        expectSet(nodeOf(house->getMc_gravityPoint()->getMc_gravityPoint_defaultName_0()),
                  h.pointColour);
    }
    expectSet(nodeOf(map->getMc_home25()->getMc_home25_defaultName_0()), 3);
    expectSet(nodeOf(map->getMc_home13()->getMc_home13_defaultName_0()), 147);
    expectSet(nodeOf(map->getMc_home1()->getMc_home1_defaultName_0()), 291);

    // Writing the owner's name of house 13 changes house 13 only.
    auto* house13 = dynamic_cast<UI_gang_home_cell_mc_home1*>(map->getUIChildByName("mc_home13"));
    ASSERT_NE(house13, nullptr);
    house13->getTxt_owner()->setString("owner of 13");
    EXPECT_EQ(map->getMc_home13()->getTxt_owner()->getString(), "owner of 13");
    EXPECT_EQ(map->getMc_home25()->getTxt_owner()->getString(), "11");
    EXPECT_EQ(map->getMc_home1()->getTxt_owner()->getString(), "299");

    // A house whose sets are missing is still built and placed nowhere; its widgets are null.
    UI_gang_home_cell_mc_home1* house7 = map->getMc_home7();
    ASSERT_NE(house7, nullptr);
    EXPECT_EQ(map->getUIChildByName("mc_home7"), nullptr);
    EXPECT_EQ(house7->getTxt_owner(), nullptr);
    EXPECT_EQ(house7->getBtn_home(), nullptr);
    ASSERT_NE(house7->getMc_discovery(), nullptr);
    EXPECT_NE(house7->getMc_discovery()->getMc_discoverytimer(), nullptr);
    EXPECT_EQ(map->getUIChildByName("mc_home26"), nullptr);
}

}  // namespace
