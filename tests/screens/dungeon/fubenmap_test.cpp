// The dungeon section map "ui_fuben_new" and the level reward detail "ui_fuben_reward_detail"
// on the fixture world (tests/world/world.d/tower/towerb.json): section 120 "Cliffs" of five
// levels, 1201 at "100_200", 1202 without a map place, the kind-6 1203 at "300_250", the boss 1204
// at "420_300", the dig 1205 at "520_350"; section 121 of one level. The nodes at their places
// raised by the layout's gravity point, the roads between them (the picture 40 points wide:
// scale = distance / 40, rotation = -atan2 of a - b in degrees), the grey marks past the
// visible levels, the arrow and the perfect effect; the entry checks in their order with the
// level list's handlers and price ("addFubenTimePrice" 20), the sweep through 10209, mode 1
// leaving for the hero screen alone; the reward detail's four places.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ccbext/animateactionmanager.h"
#include "dungeon/fubennormal_rig.h"
#include "engine/render/sprite.h"
#include "layouts/UI_fuben_new.h"
#include "layouts/UI_fuben_new_cell.h"
#include "layouts/UI_fuben_rewarddetail.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/dungeon/fubencomponent.h"
#include "screens/dungeon/fubenrewarddetailcomponent.h"

namespace fubenmaptest {
namespace {

constexpr const char* kMap = "ui_fuben_new";
constexpr const char* kDetail = "ui_fuben_reward_detail";
constexpr float kRoadWidth = 40;

class FubenMapTest : public screenstest::FubenListRig {
protected:
    void SetUp() override {
        FubenListRig::SetUp();
        // The effect nodes' loaders, as the application's start-up registers them.
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        setLevels(
            {{1201, 0, 5}, {1202, 0, 5}, {1203, 0, 1}, {1204, 0, 3}, {1205, 0, 1}, {1211, 0, 5}});
        FubenManager::getInstance()->currentSection =
            FubenManager::getInstance()->getSectionInfo(120);
    }
    void TearDown() override {
        for (const char* name : {kMap, kDetail, "ui_fuben_info", "ui_hero"})
            UIManager::sharedDirector()->remove(name);
        FubenListRig::TearDown();
    }
    void showMap(int height = 960, int focus = -1) {
        UIManager::sharedDirector()->remove(kMap);
        runFrames(5);
        useHeight(height);
        UIComponentPara* block = nullptr;
        if (focus >= 0) {
            block = new UIComponentPara();
            block->setIntParam(focus);
        }
        showScreen(kMap, 0, block, UIManager::kComponentLayer, true);
        ASSERT_NE(map(), nullptr);
        map()->update();
        runFrames(2);
    }
    FubenComponent* map() { return screenOf<FubenComponent>(kMap); }
    UI_fuben_new_cell* node(size_t i) { return map()->getNodes().at(i); }
    float raise() { return map()->getLayout()->getMc_gravityPoint()->getPositionY(); }
    // A part shown in its coloured or its grey picture (a part without both is neither).
    static bool painted(nak2000::NAK_UIContainer* part, bool grey) {
        if (part == nullptr || !part->isVisible()) return false;
        nak2000::NAK_UIContainer* colour = part->getChildContainerByName("mc_color");
        nak2000::NAK_UIContainer* greyed = part->getChildContainerByName("mc_grey");
        return colour != nullptr && greyed != nullptr && colour->isVisible() == !grey &&
               greyed->isVisible() == grey;
    }
    static bool colour(nak2000::NAK_UIContainer* part) { return painted(part, false); }
    static bool grey(nak2000::NAK_UIContainer* part) { return painted(part, true); }
    void enter(size_t i) {
        map()->enterFuben(node(i));
        runFrames(3);
    }
};

TEST_F(FubenMapTest, TheNodesStandAtTheirMapPlacesJoinedByRoads) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        showMap(height);
        ASSERT_EQ(map()->getNodes().size(), 5u);
        EXPECT_EQ(textAt("ui_fuben_new/txt_name"), "Cliffs");
        const float g = raise();
        const std::vector<engine::Point> places = {
            {100, 200 + g}, {0, g}, {300, 250 + g}, {420, 300 + g}, {520, 350 + g}};
        EXPECT_EQ(map()->getPoints(), places);
        for (size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(node(i)->getPosition(), places[i]);
            EXPECT_EQ(node(i)->getTag(), int(i));
            EXPECT_EQ(node(i)->getUIIntData(), int32_t(i));
            EXPECT_EQ(node(i)->getUIName(), "fuben_cell_" + std::to_string(i));
            EXPECT_EQ(node(i)->getParent(), map());
            // Placed by its gravity point.
            const engine::Point point = node(i)->getMc_gravityPoint()->getPosition();
            const engine::Size size = node(i)->getContentSize();
            EXPECT_FLOAT_EQ(node(i)->getAnchorPoint().x, point.x / size.width);
            EXPECT_FLOAT_EQ(node(i)->getAnchorPoint().y, point.y / size.height);
        }
        ASSERT_EQ(map()->getRoads().size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE("road " + std::to_string(i));
            const engine::Point a = places[i], b = places[i + 1];
            engine::Sprite* road = map()->getRoads()[i];
            EXPECT_EQ(road->getTag(), 100 + int(i));
            EXPECT_FLOAT_EQ(road->getPositionX(), (a.x + b.x) / 2);
            EXPECT_FLOAT_EQ(road->getPositionY(), (a.y + b.y) / 2);
            EXPECT_NEAR(road->getScaleX(), std::hypot(a.x - b.x, a.y - b.y) / kRoadWidth, 1e-4);
            EXPECT_NEAR(road->getRotation(), -(std::atan2(a.y - b.y, a.x - b.x) * 57.29578f), 1e-3);
        }
        screenshot("fuben_map_640x" + std::to_string(height) + ".png");
    }
    // An update builds the map anew: the same counts, no node or road left over.
    map()->update();
    EXPECT_EQ(map()->getNodes().size(), 5u);
    EXPECT_EQ(map()->getRoads().size(), 4u);
    EXPECT_EQ(map()->getChildByTag(104), nullptr);
}

TEST_F(FubenMapTest, ASectionOfOneLevelHasNoRoad) {
    FubenManager::getInstance()->currentSection = FubenManager::getInstance()->getSectionInfo(121);
    showMap();
    ASSERT_EQ(map()->getNodes().size(), 1u);
    EXPECT_TRUE(map()->getRoads().empty());
    EXPECT_EQ(node(0)->getPosition(), engine::Point(250, 300 + raise()));
    EXPECT_EQ(textAt("ui_fuben_new/txt_name"), "Ledge");
}

// Fresh, only the first level is visible: the others are grey, the arrow waits on the first;
// with 1201 three stars and 1202 passed three are visible and the arrow stands on the kind-6
// level, 80 points over its gravity point.
TEST_F(FubenMapTest, TheGreyMarksTheArrowAndThePerfectEffect) {
    showMap();
    ASSERT_EQ(map()->getVisibleLevels().size(), 1u);
    EXPECT_EQ(node(0)->getUIStringData(), "false");
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(node(i)->getUIStringData(), "grey") << i;
    auto bar = [&](size_t i) { return node(i)->getMc_fuben()->getMc_fubenbar(); };
    EXPECT_TRUE(colour(bar(0)->getMc_fubennormal()));
    EXPECT_TRUE(colour(bar(0)->getMc_fubenitem()->getMc_normalbattle()));
    EXPECT_TRUE(grey(bar(1)->getMc_fubennormal()));
    EXPECT_TRUE(grey(bar(2)->getMc_bignormal()));
    EXPECT_TRUE(bar(2)->getMc_fubenitem()->getMc_bigbox()->isVisible());
    EXPECT_TRUE(grey(bar(2)->getMc_fubenitem()->getMc_bigbox()->getMc_bigbox_close()));
    EXPECT_FALSE(bar(2)->getMc_fubenitem()->getMc_bigbox()->getMc_bigbox_open()->isVisible());
    EXPECT_TRUE(grey(bar(3)->getMc_fubenitem()->getMc_bossbattle()));
    EXPECT_FALSE(bar(3)->getMc_fubenitem()->getMc_normalbattle()->isVisible());
    EXPECT_TRUE(bar(4)->getMc_fubenitem()->getMc_smallbox()->isVisible());
    EXPECT_TRUE(grey(bar(4)->getMc_fubenitem()->getMc_smallbox()->getMc_smallbox_close()));
    ASSERT_NE(map()->getArrowEffect(), nullptr);
    EXPECT_EQ(map()->getArrowEffect()->getParent(), node(0));
    // The arrow stands by its own point "mc_gravityPoint", 100 points over the node's.
    const engine::Point at = node(0)->getMc_gravityPoint()->getPosition();
    const engine::Point own = map()->getArrowEffect()->getPointByName("mc_gravityPoint");
    EXPECT_EQ(map()->getArrowEffect()->getPosition(),
              engine::Point(at.x - own.x, at.y + 100 - own.y));
    ASSERT_NE(map()->getPerfectEffect(), nullptr);
    EXPECT_EQ(map()->getPerfectEffect()->getParent(), node(2));

    setLevels({{1201, 3, 5}, {1202, 1, 5}});
    showMap();
    ASSERT_EQ(map()->getVisibleLevels().size(), 3u);
    EXPECT_EQ(node(0)->getUIStringData(), "true");
    EXPECT_EQ(node(1)->getUIStringData(), "false");
    EXPECT_EQ(node(3)->getUIStringData(), "grey");
    EXPECT_TRUE(colour(bar(2)->getMc_bignormal()));
    EXPECT_TRUE(grey(bar(3)->getMc_fubennormal()));
    ASSERT_NE(map()->getArrowEffect(), nullptr);
    EXPECT_EQ(map()->getArrowEffect()->getParent(), node(2));
    const engine::Point six = node(2)->getMc_gravityPoint()->getPosition();
    EXPECT_EQ(map()->getArrowEffect()->getPosition(),
              engine::Point(six.x - own.x, six.y + 80 - own.y));
    // The stars of the three-star level.
    auto* stars = node(0)->getMc_fuben()->getMc_starbar();
    EXPECT_TRUE(stars->isVisible());
    EXPECT_TRUE(stars->getMc_stargroup_2()->getMc_star()->isVisible());
    EXPECT_FALSE(stars->getMc_stargroup_2()->getMc_nostar()->isVisible());
}

// The hand points at a battle focus level (1202), on its node at the node's gravity point;
// a kind-6 focus level (1203) and no focus get none; hiding the map drops it.
TEST_F(FubenMapTest, TheHandPointsAtABattleFocusLevel) {
    struct Case {
        int focus;
        int node;  // -1 for no hand
    } cases[] = {{1202, 1}, {1203, -1}, {-1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        showMap(960, c.focus);
        nak2000::NAK_Animation* hand = map()->getHandEffect();
        if (c.node < 0) {
            EXPECT_EQ(hand, nullptr);
            continue;
        }
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(hand->getParent(), node(size_t(c.node)));
        EXPECT_TRUE(hand->isPlaying());
        EXPECT_EQ(hand->getPosition(), node(size_t(c.node))->getMc_gravityPoint()->getPosition());
    }
    showMap(960, 1202);
    ASSERT_NE(map()->getHandEffect(), nullptr);
    UIManager::sharedDirector()->hide(kMap);
    runSeconds(1);
    EXPECT_EQ(map()->getHandEffect(), nullptr);
}

TEST_F(FubenMapTest, ThePassedKindSixLevelShowsItsBoxOpen) {
    setLevels({{1201, 1, 5}, {1202, 1, 5}, {1203, 1, 0}, {1204, 1, 3}, {1205, 1, 0}});
    showMap();
    auto items = [&](size_t i) {
        return node(i)->getMc_fuben()->getMc_fubenbar()->getMc_fubenitem();
    };
    EXPECT_TRUE(items(2)->getMc_bigbox()->getMc_bigbox_open()->isVisible());
    EXPECT_FALSE(items(2)->getMc_bigbox()->getMc_bigbox_close()->isVisible());
    // A dig without tries left shows its box open.
    EXPECT_TRUE(items(4)->getMc_smallbox()->getMc_smallbox_open()->isVisible());
    EXPECT_EQ(map()->getPerfectEffect(), nullptr);
}

TEST_F(FubenMapTest, TheLockedLevelsAnswerByTheirKind) {
    showMap();
    takeToasts();
    // A normal level: reminder 88.
    enter(1);
    EXPECT_EQ(takeToasts(), std::vector<std::string>{"R88:"});
    EXPECT_EQ(shownBlock(kDetail), nullptr);
    // The kind-6 level without stars: its reward detail, then reminder 144.
    enter(2);
    UIComponentPara* detail = shownBlock(kDetail);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getUInt32Param(), 1203u);
    EXPECT_EQ(takeToasts(), std::vector<std::string>{"R144:"});
    UIManager::sharedDirector()->hide(kDetail);
    runFrames(3);
    // The dig: nothing.
    enter(4);
    EXPECT_TRUE(takeToasts().empty());
    EXPECT_EQ(shownBlock(kDetail), nullptr);
    EXPECT_TRUE(takeRequests().empty());
}

// The entry checks of the open levels, each ending the touch, in their order.
TEST_F(FubenMapTest, TheEntryChecksRunInTheirOrder) {
    struct Case {
        const char* what;
        std::vector<LevelState> levels;
        uint32_t playerLevel, gold, strength;
        int lineUp, focus;
        size_t node;
        const char* toast;  // or null
        const char* box;    // "mode:uint64:uint32", or null
        const char* need;   // "kind:amount", or null
        bool detail;
        std::vector<std::string> requests;
    } cases[] = {
        {"a passed level without tries, 20 gold",
         {{1201, 2, 0}},
         12,
         20,
         40,
         5,
         -1,
         0,
         nullptr,
         "2:1201:5",
         nullptr,
         false,
         {}},
        {"a passed level without tries, 19 gold",
         {{1201, 2, 0}},
         12,
         19,
         40,
         5,
         -1,
         0,
         nullptr,
         nullptr,
         "3:20",
         false,
         {}},
        {"no tries, never passed",
         {{1201, 0, 0}},
         12,
         500,
         40,
         5,
         -1,
         0,
         "R143:",
         nullptr,
         nullptr,
         false,
         {}},
        {"the kind-6 level without tries",
         {{1201, 1, 5}, {1202, 1, 5}, {1203, 0, 0}},
         12,
         500,
         40,
         5,
         -1,
         2,
         nullptr,
         nullptr,
         nullptr,
         true,
         {}},
        {"too little strength", {}, 12, 500, 5, 5, -1, 0, nullptr, nullptr, "1:0", false, {}},
        {"another level in focus",
         {},
         12,
         500,
         40,
         5,
         1202,
         0,
         nullptr,
         "14:1201:0",
         nullptr,
         false,
         {}},
        {"a three-star level of a sweeper",
         {{1201, 3, 5}},
         20,
         500,
         40,
         5,
         -1,
         0,
         nullptr,
         nullptr,
         nullptr,
         false,
         {expect(10209)}},
        {"a three-star level below the sweep level",
         {{1201, 3, 5}},
         19,
         500,
         40,
         5,
         -1,
         0,
         nullptr,
         nullptr,
         nullptr,
         false,
         {expect(10088, {u32(1201), u8(0), u32(0)})}},
        {"a small line-up",
         {{1201, 1, 5}, {1202, 1, 5}, {1203, 1, 1}},
         12,
         500,
         40,
         4,
         -1,
         3,
         nullptr,
         "1:1204:0",
         nullptr,
         false,
         {}},
        {"a line-up the level allows",
         {},
         12,
         500,
         40,
         3,
         -1,
         0,
         nullptr,
         nullptr,
         nullptr,
         false,
         {expect(10088, {u32(1201), u8(0), u32(0)})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLevels({{1201, 0, 5}, {1202, 0, 5}, {1203, 0, 1}, {1204, 0, 3}, {1205, 0, 1}});
        setLevels(c.levels);
        setPlayer(c.playerLevel, c.gold, c.strength);
        setLineUp(c.lineUp);
        FubenManager::getInstance()->saoDangLevelId = 0;
        showMap(960, c.focus);
        takeRequests();
        takeToasts();
        enter(c.node);
        EXPECT_EQ(takeToasts(),
                  c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        UIComponentPara* box = shownBlock("ui_choisebox");
        EXPECT_EQ(box != nullptr, c.box != nullptr);
        if (box && c.box) {
            EXPECT_EQ(std::to_string(box->getIntParam()) + ":" +
                          std::to_string(box->getUInt64Param()) + ":" +
                          std::to_string(box->getUInt32Param()),
                      c.box);
        }
        UIComponentPara* need = shownBlock("ui_needalter");
        EXPECT_EQ(need != nullptr, c.need != nullptr);
        if (need && c.need) {
            EXPECT_EQ(
                std::to_string(need->getIntParam()) + ":" + std::to_string(need->getUInt32Param()),
                c.need);
        }
        UIComponentPara* detail = shownBlock(kDetail);
        EXPECT_EQ(detail != nullptr, c.detail);
        if (detail) {
            EXPECT_EQ(detail->getUInt32Param(), 1203u);
        }
        EXPECT_EQ(takeRequests(), c.requests);
        if (std::string(c.what) == "a three-star level of a sweeper") {
            EXPECT_EQ(FubenManager::getInstance()->saoDangLevelId, 1201);
        }
        for (const char* name : {"ui_choisebox", "ui_needalter", kDetail})
            UIManager::sharedDirector()->remove(name);
        runFrames(3);
    }
}

// The boxes' OK buttons run the level list's handlers: mode 2 buys the tries (10092), mode 14
// enters the touched level, mode 1 only leaves for the hero screen; mode 1's cancel enters.
TEST_F(FubenMapTest, TheConfirmBoxesRunTheLevelListsHandlers) {
    struct Case {
        const char* what;
        std::vector<LevelState> levels;
        int lineUp, focus;
        size_t node;
        const char* button;
        std::vector<std::string> requests;
    } cases[] = {
        {"buying tries", {{1201, 2, 0}}, 5, -1, 0, "mc_ok", {expect(10092, {u32(1201)})}},
        {"another level in focus",
         {},
         5,
         1202,
         0,
         "mc_ok",
         {expect(10088, {u32(1201), u8(0), u32(0)})}},
        {"a small line-up, OK", {{1201, 1, 5}, {1202, 1, 5}, {1203, 1, 1}}, 4, -1, 3, "mc_ok", {}},
        {"a small line-up, cancel",
         {{1201, 1, 5}, {1202, 1, 5}, {1203, 1, 1}},
         4,
         -1,
         3,
         "mc_cancel",
         {expect(10088, {u32(1204), u8(0), u32(0)})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLevels({{1201, 0, 5}, {1202, 0, 5}, {1203, 0, 1}, {1204, 0, 3}, {1205, 0, 1}});
        setLevels(c.levels);
        setLineUp(c.lineUp);
        showMap(960, c.focus);
        enter(c.node);
        takeRequests();
        ASSERT_TRUE(tap(std::string("ui_choisebox/") + c.button));
        runFrames(5);
        // Mode 1's OK returns to the main scene, whose showing asks for its own data: only
        // the dungeon's requests are compared.
        std::vector<std::string> sent;
        for (const std::string& request : takeRequests())
            if (request.rfind("10001:", 0) != 0) sent.push_back(request);
        EXPECT_EQ(sent, c.requests);
        UIManager::sharedDirector()->remove("ui_choisebox");
        runFrames(3);
    }
}

TEST_F(FubenMapTest, ATouchOnANodeEntersAndTheCloseButtonHides) {
    showMap();
    takeRequests();
    map()->onTouchEndCompoment(node(0)->getMc_touch(), nullptr, nullptr);
    runFrames(3);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expect(10088, {u32(1201), u8(0), u32(0)})});
    ASSERT_TRUE(tap("ui_fuben_new/btn_close"));
    runFrames(5);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kMap));
}

// ----- the reward detail -----

TEST_F(FubenMapTest, TheRewardDetailShowsTheFirstFourRewards) {
    EXPECT_EQ(FubenRewardDetailComponent::parseRewards("3:2001_1:3001_5:999_2:34001_3:2002"),
              (std::vector<FubenRewardDetailComponent::Reward>{
                  {3, 2001}, {1, 3001}, {3, 999}, {2, 34001}}));
    // A kind 5 of another id stays kind 5; a malformed entry is skipped.
    EXPECT_EQ(FubenRewardDetailComponent::parseRewards("5:998_x:1_3:2001:4_2:2001"),
              (std::vector<FubenRewardDetailComponent::Reward>{{5, 998}, {2, 2001}}));
    EXPECT_TRUE(FubenRewardDetailComponent::parseRewards("").empty());

    showMap();
    enter(2);
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        useHeight(height);
        UIManager::sharedDirector()->remove(kDetail);
        runFrames(3);
        auto* block = new UIComponentPara;
        block->setUInt32Param(1203);
        showScreen(kDetail, 0, block);
        auto* detail = screenOf<FubenRewardDetailComponent>(kDetail);
        ASSERT_NE(detail, nullptr);
        detail->update();
        runFrames(2);
        const char* names[] = {"Sword", "Archer", "Gold Heap", "Tower Crest"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(textAt("ui_fuben_reward_detail/mc_rewardbar/mc_item_" + std::to_string(i) +
                             "/txt_name"),
                      names[i])
                << i;
        screenshot("fuben_reward_detail_640x" + std::to_string(height) + ".png");
    }
    // A level of one reward shows one place; the close button hides the box.
    auto* detail = screenOf<FubenRewardDetailComponent>(kDetail);
    detail->setUIData(1201);
    UI_fuben_rewarddetail_mc_rewardbar* bar = detail->getLayout()->getMc_rewardbar();
    EXPECT_TRUE(bar->getMc_item_0()->isVisible());
    EXPECT_EQ(bar->getMc_item_0()->getTxt_name()->getString(), "Sword");
    EXPECT_FALSE(bar->getMc_item_1()->isVisible());
    EXPECT_FALSE(bar->getMc_item_3()->isVisible());
    detail->setUIData(9);
    EXPECT_FALSE(bar->getMc_item_0()->isVisible());
    ASSERT_TRUE(tap("ui_fuben_reward_detail/btn_close"));
    runFrames(5);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kDetail));
}

}  // namespace
}  // namespace fubenmaptest
