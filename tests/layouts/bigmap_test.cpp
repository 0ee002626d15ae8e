// The world map UI_bigmap: its 111 pieces in their build order, the points without a friend
// marker, every point and piece served by the classes of point 12, and the keys of the map
// points checked on a hand-written file whose positions tell which set built each element
// (the numbers are those of the world map's key table: point 60 from 95 to 113, point 41 from
// 456 to 470, point 12 from 1018 to 1032, point 0 from 1261 to 1279).
#include <gtest/gtest.h>

#include "layouts/UI_bigmap.h"
#include "layouts_fixture.h"

namespace {

using namespace layoutstest;

engine::Node* nodeOf(nak2000::NAK_UISprite* widget) {
    return nak2000::NAK_UISprite::nodeOf(widget);
}

TEST_F(LayoutsTest, TheWorldMapBuildsItsPiecesInItsOrder) {
    UI_bigmap* map = UI_bigmap::create();
    EXPECT_EQ(map->getUIName(), "UI_bigmap_1");
    ASSERT_EQ(map->getChildrenCount(), 111);
    EXPECT_EQ(map->getChildAt(0), map->getMc_road_1());
    EXPECT_EQ(map->getChildAt(46), map->getMc_road_50());
    EXPECT_EQ(map->getChildAt(47), map->getMc_point_60());
    // Points 61 and 65 stand between 18 and 17, point 12 before 13.
    EXPECT_EQ(map->getChildAt(89), map->getMc_point_18());
    EXPECT_EQ(map->getChildAt(90), map->getMc_point_61());
    EXPECT_EQ(map->getChildAt(91), map->getMc_point_65());
    EXPECT_EQ(map->getChildAt(92), map->getMc_point_17());
    EXPECT_EQ(map->getChildAt(96), map->getMc_point_12());
    EXPECT_EQ(map->getChildAt(97), map->getMc_point_13());
    EXPECT_EQ(map->getChildAt(109), map->getMc_point_0());
    EXPECT_EQ(map->getChildAt(110), map->getMc_gravityPoint_snow());
    EXPECT_EQ(map->getChildContainerByName("mc_point_7"), map->getMc_point_7());

    // Only the three friendless points lack the friend marker.
    for (UI_bigmap_mc_point_12* point :
         {static_cast<UI_bigmap_mc_point_12*>(map->getMc_point_41()),
          static_cast<UI_bigmap_mc_point_12*>(map->getMc_point_19()), map->getMc_point_12()}) {
        EXPECT_EQ(point->getChildContainerByName("mc_img_friend"), nullptr);
        EXPECT_EQ(point->getChildrenCount(), 5);
    }
    EXPECT_EQ(map->getMc_point_7()->getChildContainerByName("mc_img_friend"),
              map->getMc_point_7()->getMc_img_friend());
    EXPECT_EQ(map->getMc_point_7()->getChildrenCount(), 6);
}

TEST_F(LayoutsTest, PointTwelvesClassesServeEveryPoint) {
    UI_bigmap* map = UI_bigmap::create();
    UI_bigmap_mc_point_7* seven = map->getMc_point_7();
    UI_bigmap_mc_point_12* asTwelve = seven;  // every point is handled as point 12
    ASSERT_NE(asTwelve->getMc_point_ed(), nullptr);
    EXPECT_EQ(nodeOf(asTwelve->getMc_point_ed()), nodeOf(seven->getMc_point_ed()));
    EXPECT_EQ(nodeOf(asTwelve->getMc_point_ed())->getParent(), seven);
    UI_bigmap_mc_point_ed_50* ed = asTwelve->getMc_point_ed();
    ASSERT_NE(ed->getMc_point_ed_defaultName_0(), nullptr);
    EXPECT_EQ(nodeOf(ed->getMc_point_ed_defaultName_0())->getParent(), nodeOf(ed));
    UI_bigmap_mc_discovery_50* discovery = asTwelve->getMc_discovery();
    ASSERT_NE(discovery, nullptr);
    UI_bigmap_mc_discoverytimer_50* timer = discovery->getMc_discoverytimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getTxt_timer()->getUIName(), "txt_timer");
    EXPECT_EQ(asTwelve->getTxt_sectionname()->getUIName(), "txt_sectionname");
    UI_bigmap_mc_img_friend_42* marker = seven->getMc_img_friend();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getUIName(), "mc_img_friend");

    UI_bigmap* shared = UI_bigmap::instence();
    EXPECT_EQ(shared->getChildrenCount(), 0);
    EXPECT_EQ(shared->getMc_point_12(), nullptr);
    EXPECT_EQ(shared->getMc_road_1(), nullptr);
}

struct PointKeys {
    const char* point;
    UI_bigmap_mc_point_12* (*get)(UI_bigmap*);
    int edImage, ed, ingImage, ing, discovery, name, level, friendMarker, own;
};

TEST_F(KeyedLayoutsTest, TheMapPointsTakeTheKeysOfTheirPlace) {
    UI_bigmap* map = nullptr;
    logOf([&] { map = UI_bigmap::create(); });  // most sets are missing on purpose
    const PointKeys points[] = {
        {"60", [](UI_bigmap* m) -> UI_bigmap_mc_point_12* { return m->getMc_point_60(); }, 95, 96,
         97, 98, 106, 107, 108, 112, 113},
        {"12", [](UI_bigmap* m) { return m->getMc_point_12(); }, 1018, 1019, 1020, 1021, 1029, 1030,
         1031, 0, 1032},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(std::string("point ") + p.point);
        UI_bigmap_mc_point_12* point = p.get(map);
        ASSERT_NE(point, nullptr);
        expectSet(point, p.own);
        expectSet(point->getMc_point_ed(), p.ed);
        expectSet(nodeOf(point->getMc_point_ed()->getMc_point_ed_defaultName_0()), p.edImage);
        expectSet(point->getMc_point_ing(), p.ing);
        expectSet(nodeOf(point->getMc_point_ing()->getMc_point_ing_defaultName_0()), p.ingImage);
        expectSet(point->getMc_discovery(), p.discovery);
        expectSet(nodeOf(point->getTxt_sectionname()), p.name);
        expectSet(nodeOf(point->getTxt_levellimit()), p.level);
    }
    expectSet(map->getMc_point_60()->getMc_img_friend(), 112);
    EXPECT_EQ(map->getMc_point_12()->getChildrenCount(), 5);

    // Point 41 spans 15 keys, so point 40 begins at 471; point 13 begins right after 12.
    expectSet(map->getMc_point_41(), 470);
    expectSet(nodeOf(map->getMc_point_41()->getMc_point_ed()->getMc_point_ed_defaultName_0()), 456);
    expectSet(map->getMc_point_40(), 489);
    expectSet(nodeOf(map->getMc_point_40()->getMc_point_ed()->getMc_point_ed_defaultName_0()), 471);
    expectSet(map->getMc_point_13(), 1051);
    expectSet(nodeOf(map->getMc_point_13()->getMc_point_ed()->getMc_point_ed_defaultName_0()),
              1033);
    expectSet(map->getMc_point_0(), 1279);
    expectSet(nodeOf(map->getMc_point_0()->getMc_point_ed()->getMc_point_ed_defaultName_0()), 1261);
    // Point 13's labels are missing from the file: null getters, two children fewer.
    EXPECT_EQ(map->getMc_point_13()->getTxt_levellimit(), nullptr);
    EXPECT_EQ(map->getMc_point_13()->getTxt_sectionname(), nullptr);
    EXPECT_EQ(map->getMc_point_13()->getChildrenCount(), 4);
}

}  // namespace
