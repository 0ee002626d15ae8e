// The dungeon section map "ui_fuben_new" and the level reward detail "ui_fuben_reward_detail"
// on the fixture world (tests/world/world.d/tower/towerb.json): section 120 "Cliffs" of five
// levels, 1201 at "100_200", 1202 without a map place, the kind-6 1203 at "300_250", the boss 1204
// at "420_300", the dig 1205 at "520_350"; section 121 of one level. The nodes at their places
// raised by the layout's gravity point, the roads between them (the picture 40 points wide:
// scale = distance / 40, rotation = -atan2 of a - b in degrees), the grey marks past the
// visible levels, the arrow and the perfect effect; the entry checks in their order, and beside
// the level list's where the two differ (the price of more tries, what the boxes' OK does, the
// sweep, the reminders, the dig); the reward detail's four places.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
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
constexpr const char* kSweepPanel = "ui_fuben_info";
constexpr float kRoadWidth = 40;

using Lines = std::vector<std::string>;

class FubenMapTest : public screenstest::FubenListRig {
protected:
    // A touch on a level of section 120 (the map's node of the level's place in the section), the
    // state before it (the fixture's unless a setter says otherwise: no level passed, 500 gold, 40
    // strength, level 12, five heroes, no focus) and the button then pressed on the confirm box.
    struct Touch {
        Touch(const char* about, int touched) : what(about), level(touched) {}
        Touch& state(std::vector<LevelState> given) {
            levels = std::move(given);
            return *this;
        }
        Touch& gold(uint32_t value) {
            playerGold = value;
            return *this;
        }
        Touch& strength(uint32_t value) {
            playerStrength = value;
            return *this;
        }
        Touch& playerLevel(uint32_t value) {
            levelOfPlayer = value;
            return *this;
        }
        Touch& heroes(int count) {
            lineUp = count;
            return *this;
        }
        Touch& focusOn(int levelId) {
            focus = levelId;
            return *this;
        }
        Touch& digOpen() {
            dig = true;
            return *this;
        }
        Touch& press(const char* name) {
            button = name;
            return *this;
        }

        const char* what;
        int level;
        std::vector<LevelState> levels;
        uint32_t playerGold = 500, playerStrength = 40, levelOfPlayer = 12;
        int lineUp = 5;
        int focus = -1;  // the showing's block int; -1 for no block
        bool dig = false;
        const char* button = nullptr;
    };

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
        clearScreens();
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

    // The dungeon manager's sweep level before a touch: a level of another section.
    static constexpr int kOtherSweepLevel = 1211;
    static std::string enterRequest(uint32_t level) {
        return expect(10088, {u32(level), u8(0), u32(0)});
    }
    // What is on show and what was sent since the last look, as lines in this order: the
    // confirm box ("box <mode> <64-bit value> <32-bit value>"), the lack-of-money prompt ("need
    // <kind> <amount>"), the toasts ("toast <text>"), the reward detail and the sweep panel
    // ("show <name> <level> at <z-order>"), the hero screen ("show ui_hero"), the requests but
    // those of the main scene's own showing (10001), and a sweep level other than
    // kOtherSweepLevel ("sweep level <id>").
    Lines seen() {
        Lines lines;
        auto number = [](auto value) { return std::to_string(value); };
        if (UIComponentPara* box = shownBlock("ui_choisebox")) {
            lines.push_back("box " + number(box->getIntParam()) + " " +
                            number(box->getUInt64Param()) + " " + number(box->getUInt32Param()));
        }
        if (UIComponentPara* need = shownBlock("ui_needalter"))
            lines.push_back("need " + number(need->getIntParam()) + " " +
                            number(need->getUInt32Param()));
        for (const std::string& toast : takeToasts()) lines.push_back("toast " + toast);
        UIManager* screens = UIManager::sharedDirector();
        auto at = [&](const char* name) {
            return " at " + number(screens->getUICompomentPtrByName(name)->getZOrder());
        };
        if (UIComponentPara* detail = shownBlock(kDetail))
            lines.push_back(std::string("show ") + kDetail + " " +
                            number(detail->getUInt32Param()) + at(kDetail));
        if (UIComponentPara* panel = shownBlock(kSweepPanel))
            lines.push_back(std::string("show ") + kSweepPanel + " " +
                            number(panel->getIntParam()) + at(kSweepPanel));
        if (screens->isShow("ui_hero")) lines.push_back("show ui_hero");
        for (const std::string& request : takeRequests())
            if (request.rfind("10001:", 0) != 0) lines.push_back(request);
        const int sweep = FubenManager::getInstance()->saoDangLevelId;
        if (sweep != kOtherSweepLevel) lines.push_back("sweep level " + number(sweep));
        return lines;
    }
    // The touch on the map or on the level list, and what it led to (`seen`), followed by the
    // pressed button's name and what the press led to.
    Lines run(const Touch& touch, bool onMap) {
        setLevels({{1201, 0, 5}, {1202, 0, 5}, {1203, 0, 1}, {1204, 0, 3}, {1205, 0, 1}});
        setLevels(touch.levels);
        setPlayer(touch.levelOfPlayer, touch.playerGold, touch.playerStrength);
        setLineUp(touch.lineUp);
        FubenManager::getInstance()->saoDangLevelId = kOtherSweepLevel;
        if (onMap)
            showMap(960, touch.focus);
        else
            showList(960, touch.focus);
        if (touch.dig) showScreen("ui_randomfuben", 0);
        takeRequests();
        takeToasts();
        if (onMap)
            enter(size_t(touch.level - 1201));
        else
            touchCell(touch.level, "mc_go");
        Lines lines = seen();
        if (touch.button == nullptr) return lines;
        if (!tap(std::string("ui_choisebox/") + touch.button)) {
            ADD_FAILURE() << "no " << touch.button << " on a shown confirm box";
            return lines;
        }
        // The box's hide effect ends.
        runSeconds(1);
        lines.push_back(std::string(touch.button) + ":");
        for (const std::string& line : seen()) lines.push_back(line);
        return lines;
    }
    // Every screen a case may have shown, removed.
    void clearScreens() {
        for (const char* name : {"ui_choisebox", "ui_needalter", kDetail, kSweepPanel, "ui_hero",
                                 "ui_randomfuben", "ui_playerInfo", "ui_mainUI", kList, kMap})
            UIManager::sharedDirector()->remove(name);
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

// The entry checks of the open levels, each ending the touch, in their order. More tries cost a
// fixed 50 gold here ("addFubenTimePrice" is 20); the sweep opens the sweep panel at once.
TEST_F(FubenMapTest, TheEntryChecksRunInTheirOrder) {
    const std::vector<LevelState> threePassed = {{1201, 1, 5}, {1202, 1, 5}, {1203, 1, 1}};
    const std::vector<std::pair<Touch, Lines>> cases = {
        {Touch("a passed level without tries, 50 gold", 1201).state({{1201, 2, 0}}).gold(50),
         {"box 2 1201 5"}},
        {Touch("the same with 49 gold", 1201).state({{1201, 2, 0}}).gold(49), {"need 3 50"}},
        {Touch("the same with the configured price, 20 gold", 1201).state({{1201, 2, 0}}).gold(20),
         {"need 3 50"}},
        {Touch("no tries, never passed", 1201).state({{1201, 0, 0}}), {"toast R143:"}},
        {Touch("the kind-6 level without tries", 1203)
             .state({{1201, 1, 5}, {1202, 1, 5}, {1203, 0, 0}}),
         {"show ui_fuben_reward_detail 1203 at 0"}},
        {Touch("too little strength", 1201).strength(5), {"need 1 0"}},
        {Touch("another level in focus", 1201).focusOn(1202), {"box 14 1201 0"}},
        {Touch("the focus level itself", 1201).focusOn(1201), {enterRequest(1201)}},
        {Touch("a three-star level of a sweeper", 1201).state({{1201, 3, 5}}).playerLevel(20),
         {"show ui_fuben_info 1201 at 0"}},
        {Touch("a three-star level below the sweep level", 1201)
             .state({{1201, 3, 5}})
             .playerLevel(19),
         {enterRequest(1201)}},
        {Touch("a small line-up", 1204).state(threePassed).heroes(4), {"box 1 1204 0"}},
        {Touch("a line-up the level allows", 1201).heroes(3), {enterRequest(1201)}},
    };
    for (const auto& [touch, want] : cases) {
        SCOPED_TRACE(touch.what);
        EXPECT_EQ(run(touch, true), want);
        // The map never names the sweep level to the dungeon manager.
        EXPECT_EQ(FubenManager::getInstance()->saoDangLevelId, kOtherSweepLevel);
        // Only the line-up box has a level waiting for its OK.
        EXPECT_EQ(map()->getPendingId(), want[0] == "box 1 1204 0" ? 1204u : 0u);
        clearScreens();
    }
}

// The same touch on the level list and on the map, where the two differ, with what the box's
// button then does: the price of more tries (the configured 20 gold on the list, 50 on the map),
// OK on the buy-tries and the other-focus boxes (buys and enters on the list, only closes on the
// map), the sweep of a three-star level (the sweep data 10209 for the manager's sweep level on
// the list, the sweep panel with the level at once on the map), OK on the line-up box (the hero
// screen on the list, the hero screen and then the entry on the map), the reminder of a level
// without tries (52, 143), a kind-6 level without tries (the reminder, its reward detail) and
// the open treasure dig (the list waits, the map enters). Section 120 on both screens.
TEST_F(FubenMapTest, TheMapsEntryStepsBesideTheLists) {
    const std::vector<LevelState> passed = {{1201, 2, 0}};
    const std::vector<LevelState> threePassed = {{1201, 1, 5}, {1202, 1, 5}, {1203, 1, 1}};
    struct Case {
        Touch touch;
        Lines list, map;
    };
    const std::vector<Case> cases = {
        {Touch("more tries, 20 gold", 1201).state(passed).gold(20),
         {"box 2 1201 5"},
         {"need 3 50"}},
        {Touch("more tries, 19 gold", 1201).state(passed).gold(19), {"need 3 20"}, {"need 3 50"}},
        {Touch("more tries, 49 gold", 1201).state(passed).gold(49),
         {"box 2 1201 5"},
         {"need 3 50"}},
        {Touch("more tries, 50 gold, OK", 1201).state(passed).gold(50).press("mc_ok"),
         {"box 2 1201 5", "mc_ok:", expect(10092, {u32(1201)})},
         {"box 2 1201 5", "mc_ok:"}},
        {Touch("another level in focus, OK", 1201).focusOn(1202).press("mc_ok"),
         {"box 14 1201 0", "mc_ok:", enterRequest(1201)},
         {"box 14 1201 0", "mc_ok:"}},
        {Touch("another level in focus, cancel", 1201).focusOn(1202).press("mc_cancel"),
         {"box 14 1201 0", "mc_cancel:"},
         {"box 14 1201 0", "mc_cancel:"}},
        {Touch("three stars, may sweep", 1201).state({{1201, 3, 5}}).playerLevel(20),
         {expect(10209), "sweep level 1201"},
         {"show ui_fuben_info 1201 at 0"}},
        {Touch("a small line-up, OK", 1204).state(threePassed).heroes(4).press("mc_ok"),
         {"box 1 1204 0", "mc_ok:", "show ui_hero"},
         {"box 1 1204 0", "mc_ok:", "show ui_hero", enterRequest(1204)}},
        {Touch("a small line-up, cancel", 1204).state(threePassed).heroes(4).press("mc_cancel"),
         {"box 1 1204 0", "mc_cancel:", enterRequest(1204)},
         {"box 1 1204 0", "mc_cancel:", enterRequest(1204)}},
        {Touch("no tries, never passed", 1201).state({{1201, 0, 0}}),
         {"toast R52:"},
         {"toast R143:"}},
        {Touch("the kind-6 level without tries", 1203)
             .state({{1201, 1, 5}, {1202, 1, 5}, {1203, 0, 0}}),
         {"toast R52:"},
         {"show ui_fuben_reward_detail 1203 at 0"}},
        {Touch("the treasure dig open", 1201).digOpen(), {}, {enterRequest(1201)}},
    };
    rows.journalRow("ui_randomfuben", "dig");
    for (const Case& c : cases) {
        for (const bool onMap : {false, true}) {
            SCOPED_TRACE(std::string(c.touch.what) + (onMap ? " (map)" : " (list)"));
            EXPECT_EQ(run(c.touch, onMap), onMap ? c.map : c.list);
            clearScreens();
        }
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
