// The world map on the fixture world: the background tiles, the scrollable width per layout
// kind, the points' unlock rules, what a tap on a point does, the discoveries and the
// requests the map sends itself; screenshots at both heights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/touchdispatcher.h"
#include "handler/replyscreenhooks.h"
#include "layouts/bigmap_pieces.h"
#include "main_rig.h"
#include "manager/dungeon/mainscreenhooks.h"
#include "manager/dungeon/overlayhooks.h"
#include "manager/features/taskmanager.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "net/gametime.h"
#include "screens/main/bigmapbgcontainer.h"

namespace {

using screenstest::MainMapRig;
using MapPoint = layouts::bigmap::Point<layouts::bigmap::kPointHandle>;

// The fixture turns the rig's map into readable facts: tile positions, a point's shader, scroll
// offsets. In the cases here section 101 sits on mc_point_60, 102 on mc_point_59 and 103 on
// mc_point_58, and a section's levels carry its id as prefix, 1011 to 1015 for 101. The usual
// order is the character's level, then showMap, then setLevels, and last the tap, with the
// journal, toasts and requests emptied just before the tap so that only its own effects are
// compared.
class MainMapTest : public MainMapRig {
protected:
    // The x of every tile sprite laid out, in child order.
    static std::vector<int> tileXs(BigMapBGContainer* background) {
        // Positions are whole multiples of the tile width, such as 2 x 576 = 1152, so the cast to
        // int loses nothing. The vector keeps child order, so a comparison also fails when the
        // right tiles were added in the wrong order.
        std::vector<int> xs;
        for (engine::Node* tile : background->getTileNode()->getChildren())
            xs.push_back(static_cast<int>(tile->getPositionX()));
        return xs;
    }
    MapPoint* point(const std::string& name) { return map()->pointByName(name); }
    // The shader of the point's finished image tells its state: the tests expect 0 for a section
    // that can be entered and 4 for one shown grey.
    int pointShader(const std::string& name) {
        return point(name)->getMc_point_ed()->getMc_point_ed_defaultName_0()->getShaderEffect();
    }
    // The levels' statuses, then the sections recomputed (which refreshes the map).
    static void setLevels(const std::vector<std::pair<int, int>>& statuses) {
        // Only the levels in the list are written; the others keep the status they had. An empty
        // list therefore just recomputes the sections, and a case that needs a clean start has to
        // reload the manager's data first.
        FubenManager* fuben = FubenManager::getInstance();
        for (const auto& [level, status] : statuses) fuben->setFubenStatus(level, status);
        fuben->calSectionStatus();
    }
    // A finger down at the world point, moved `dx` in steps of 10 over frames, and up.
    void drag(engine::Point from, float dx) {
        // The first argument of injectTouch is the phase: 1 down, 3 moved, 2 up. The 7 is the
        // finger's id and must be the same in all three, or the moves would belong to another
        // touch.
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        touches->injectTouch(1, 7, from.x, from.y);
        runFrames(1);
        const float step = dx > 0 ? 10.0f : -10.0f;
        // For dx = -120 this makes twelve moves, -10 to -120, with a frame after each so that the
        // scroll view sees a gradual drag. A dx that is no multiple of 10 gets its remainder in
        // the final up, and dx = 0 makes no move at all, which leaves a plain tap.
        for (float moved = step; std::abs(moved) <= std::abs(dx); moved += step) {
            touches->injectTouch(3, 7, from.x + moved, from.y);
            runFrames(1);
        }
        touches->injectTouch(2, 7, from.x + dx, from.y);
        runFrames(1);
    }
    static engine::Point centreOf(engine::Node* node) {
        // The node's own centre is converted to world coordinates, which is what the touch
        // dispatcher is given. The result holds for the current scroll offset only, so it has to
        // be taken again once the map has moved.
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
};

// The cases of the tiles: the container at x lays out these tiles (indexes) at j x W.
TEST_F(MainMapTest, TheBackgroundLaysOutTheTilesAroundTheView) {
    // W follows from the scale: 640 x 0.9 = 576. A view gets up to three neighbouring tiles: at x
    // = -1.5 W they are 1, 2 and 3, while at x = 0 there is no tile to the left of 0, so two
    // remain. The half-width cases pin down where the set changes: -0.5 W already gives the same
    // tiles as -1 W.
    struct Case {
        float scale;  // the map's global x scale
        int width;    // W on a 640-point window
        float x;      // in tile widths
        std::vector<int> tiles;
    } cases[] = {
        {1.0f, 640, 0, {0, 1}},        {1.0f, 640, -1, {0, 1, 2}},    {1.0f, 640, -0.5f, {0, 1, 2}},
        {1.0f, 640, -1.5f, {1, 2, 3}}, {0.9f, 576, 0, {0, 1}},        {0.9f, 576, -1, {0, 1, 2}},
        {0.9f, 576, -0.5f, {0, 1, 2}}, {0.9f, 576, -1.5f, {1, 2, 3}},
    };
    std::vector<std::string> names;
    for (int i = 1; i <= 8; ++i)
        names.push_back("bigmap/img_map_close_" + std::to_string(i) + ".pvr.ccz");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "W " << c.width << " x " << c.x << " W");
        // The scale is global and the tile width is derived from it, so it is set before the width
        // is checked and before the container is created.
        GlobleSession::instance()->bigMapScaleX = c.scale;
        GlobleSession::instance()->bigMapScaleY = c.scale;
        EXPECT_EQ(BigMapBGContainer::tileWidth(), c.width);
        BigMapBGContainer* background = BigMapBGContainer::create(names);
        ASSERT_NE(background, nullptr);
        // Moving the container is what picks the tiles; no separate layout call follows. With W =
        // 576 and x = -1.5 it goes to -864, and the tiles are expected at 576, 1152 and 1728.
        background->setPosition(c.x * c.width, 0);
        std::vector<int> xs;
        std::vector<std::string> shown;
        for (int j : c.tiles) {
            // Tile positions are relative to the container, so they stay at j x W however far the
            // container itself has moved.
            xs.push_back(j * c.width);
            shown.push_back(names[size_t(j)]);
        }
        EXPECT_EQ(tileXs(background), xs);
        EXPECT_EQ(background->getShownTiles(), shown);
        // Every tile sprite is the width of the screen's share of the map.
        for (engine::Node* tile : background->getTileNode()->getChildren())
            EXPECT_FLOAT_EQ(tile->getScaleX(), c.scale);
    }
}

TEST_F(MainMapTest, AMoveThatKeepsTheWantedTilesCreatesNoSprite) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        showMap(height);
        BigMapBGContainer* background = map()->getBackground();
        // The map is scaled to the window's height, so a tile is 576 wide at 960 and 640 at 1136.
        const int w = height == 960 ? 576 : 640;
        background->setPosition(-w, 0);
        // The count is taken after the first move, when tiles 0, 1 and 2 are already there. Only
        // sprites made by the later moves show up as a difference.
        const int made = background->getCreatedSpriteCount();
        background->setPosition(-w / 2, 0);  // still tiles 0, 1, 2
        background->setPosition(-w + 1, 0);
        EXPECT_EQ(background->getCreatedSpriteCount(), made);
        // The count rises by three and not by one, although tiles 1 and 2 were on show before: a
        // changed set is built anew as a whole. That is why a move within the same set must not
        // trigger a rebuild, which would otherwise happen on every scrolled frame.
        background->setPosition(-3 * w / 2, 0);  // tiles 1, 2, 3
        EXPECT_EQ(background->getCreatedSpriteCount(), made + 3);
        EXPECT_EQ(tileXs(background), (std::vector<int>{w, 2 * w, 3 * w}));
    }
}

TEST_F(MainMapTest, TheScrollableWidthFollowsTheLayoutKind) {
    // The layout kind is a number of screen widths. Three give 3 x 640 = 1920 at height 1136 and 3
    // x 576 = 1728 at 960. One width stays 640 at both heights, since the content has to fill the
    // window. Nine would exceed the map, so the expected value is the map's own width: 4864, or
    // 4864 x 0.9 = 4377.6 cut to 4377.
    struct Case {
        int widths;
        float expected;
    };
    const struct {
        int height;
        int mapWidth;
        std::vector<Case> cases;
    } heights[] = {
        {1136, 4864, {{1, 640}, {3, 1920}, {9, 4864}}},
        {960, 4377, {{1, 640}, {3, 1728}, {9, 4377}}},
    };
    for (const auto& h : heights) {
        showMap(h.height);
        EXPECT_EQ(map()->getMapWidth(), h.mapWidth);
        for (const Case& c : h.cases) {
            SCOPED_TRACE(testing::Message() << c.widths << " at " << h.height);
            map()->setScrollViewSize(c.widths);
            EXPECT_FLOAT_EQ(map()->getScrollView()->getContentSize().width, c.expected);
            // The content height is 1136 in both layouts, even on the 960 window; only the width
            // depends on the scale.
            EXPECT_FLOAT_EQ(map()->getScrollView()->getContentSize().height, 1136);
        }
    }
}

TEST_F(MainMapTest, TheCurrentSectionFocusesAndTheNextOneShowsGreyWithItsLevel) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        showMap(height);
        // No status is written here; the call recomputes the sections, which makes 101 the current
        // one and refreshes the points that are checked next.
        setLevels({});
        ASSERT_EQ(FubenManager::getInstance()->getCurrentSectionId(), 101);
        // 101: current, not done.
        EXPECT_TRUE(shown("ui_mainUI/mc_point_60"));
        EXPECT_TRUE(shown("ui_mainUI/mc_road_1"));
        EXPECT_TRUE(shown("ui_mainUI/mc_point_60/mc_point_ing"));
        EXPECT_TRUE(shown("ui_mainUI/mc_point_60/mc_point_ed"));
        // The focus is a child found by its tag, so its presence is checked apart from the
        // visibility of the node that holds it.
        EXPECT_NE(point("mc_point_60")->getMc_point_ing()->getChildByTag(MainComponent::kFocusTag),
                  nullptr);
        EXPECT_EQ(textAt("ui_mainUI/mc_point_60/txt_sectionname"), "Forest");
        EXPECT_EQ(pointShader("mc_point_60"), 0);
        // 102: after the current section, grey, its level asked for (reminder 513).
        EXPECT_TRUE(shown("ui_mainUI/mc_point_59"));
        EXPECT_TRUE(shown("ui_mainUI/mc_road_2"));
        EXPECT_FALSE(shown("ui_mainUI/mc_point_59/mc_point_ing"));
        EXPECT_EQ(pointShader("mc_point_59"), 4);
        // A grey point shows its level limit in place of its name, so the name text has to be
        // empty. In "R513 15" the first part is the reminder's id and 15 the level that section
        // 102 asks for.
        EXPECT_EQ(textAt("ui_mainUI/mc_point_59/txt_sectionname"), "");
        EXPECT_EQ(textAt("ui_mainUI/mc_point_59/txt_levellimit"), "R513 15");
        // 103: locked, and its prerequisite 102 is not the current section.
        EXPECT_FALSE(shown("ui_mainUI/mc_point_58"));
        EXPECT_FALSE(shown("ui_mainUI/mc_road_3"));
        // The widest reached extent: section 101's 3 screen widths.
        EXPECT_FLOAT_EQ(map()->getScrollView()->getContentSize().width,
                        height == 960 ? 1728 : 1920);
        screenshot("main_map_" + std::to_string(height) + ".png");
    }
}

TEST_F(MainMapTest, ADoneCurrentSectionDropsItsFocus) {
    showMap(1136);
    setLevels({});
    // The focus must exist first; otherwise its absence at the end would prove nothing about its
    // removal.
    ASSERT_NE(point("mc_point_60")->getMc_point_ing()->getChildByTag(MainComponent::kFocusTag),
              nullptr);
    // Level 12 cannot reach 102: 101 stays current, now done.
    setLevels({{1011, 3}, {1012, 2}, {1013, 1}, {1014, 1}, {1015, 1}});
    ASSERT_EQ(FubenManager::getInstance()->getCurrentSectionId(), 101);
    EXPECT_FALSE(shown("ui_mainUI/mc_point_60/mc_point_ing"));
    EXPECT_EQ(point("mc_point_60")->getMc_point_ing()->getChildByTag(MainComponent::kFocusTag),
              nullptr);
    EXPECT_TRUE(shown("ui_mainUI/mc_point_59"));
    // 103 after 102, which is neither passed nor current: hidden.
    EXPECT_FALSE(shown("ui_mainUI/mc_point_58"));
}

TEST_F(MainMapTest, ATapOnALockedPointNamesWhatIsMissingPrerequisiteFirst) {
    journalOpenedScreens();
    // Both conditions can fail at once, so the cases separate them. With level 20 only the
    // prerequisite is missing and 88 is named; with 101 passed and level 12 below 15 only the
    // level is missing and 89 is named.
    struct Case {
        uint32_t level;
        std::vector<std::pair<int, int>> levels;
        std::string toast;
    } cases[] = {
        // 101 not passed: reminder 88 though level 20 would reach 102.
        {20, {}, "R88:"},
        // 101 passed, level 12 below 102's 15: reminder 89.
        {12, {{1011, 1}, {1012, 1}, {1013, 1}, {1014, 1}, {1015, 1}}, "R89:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        MainCharacter::getInstance()->getBaseInfo().level = c.level;
        showMap(1136);
        FubenManager* fuben = FubenManager::getInstance();
        // The manager is a singleton that outlives a case and setLevels writes only what it is
        // given, so the statuses are dropped and the data loaded again before the case sets its
        // own.
        fuben->clearMemData();
        fuben->loadData();
        setLevels(c.levels);
        // The points are refreshed by hand once the statuses are in place, so that the tap is
        // judged by this case's data. Toasts and journal are emptied after that, because the
        // preparation may have filled them.
        map()->updateQuestSectionList();
        takeToasts();
        journal.clear();
        // The grey point of 102 takes the tap on its image.
        point("mc_point_59")->setVisible(true);
        ASSERT_TRUE(tap("ui_mainUI/mc_point_59/mc_point_ed"));
        runFrames(2);
        EXPECT_EQ(takeToasts(), (std::vector<std::string>{c.toast}));
        EXPECT_TRUE(takeShowings().empty());
    }
}

TEST_F(MainMapTest, TheFirstSectionOpensItsDungeonsAndTheTowerItsScreen) {
    journalOpenedScreens();
    MainCharacter::getInstance()->getBaseInfo().level = 20;
    showMap(960);
    // All five levels of 101 and both listed levels of 102 are passed and level 20 meets the limit
    // of 15, so the current section moves on to 102 and the tower at 103 can be entered.
    setLevels({{1011, 1}, {1012, 1}, {1013, 1}, {1014, 1}, {1015, 1}, {1021, 1}, {1022, 1}});
    ASSERT_EQ(FubenManager::getInstance()->getCurrentSectionId(), 102);
    journal.clear();
    ASSERT_TRUE(tap("ui_mainUI/mc_point_60/mc_point_ed"));
    runFrames(2);
    // The tapped section is selected, not the one the player has reached: currentSection becomes
    // 101 while the current section id was 102 just before the tap.
    EXPECT_EQ(FubenManager::getInstance()->currentSection,
              FubenManager::getInstance()->getSectionInfo(101));
    EXPECT_EQ(takeShowings(), (std::vector<std::string>{"ui_fuben_normal.onShow"}));
    EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), "ui_fuben_normal");
    // The dungeon screen is closed and the journal emptied so that the second tap starts from the
    // map and the tower's showing is compared alone.
    UIManager::sharedDirector()->hide("ui_fuben_normal");
    journal.clear();
    ASSERT_TRUE(tap("ui_mainUI/mc_point_58/mc_point_ed"));
    runFrames(2);
    EXPECT_EQ(takeShowings(), (std::vector<std::string>{"ui_tower.onShow"}));
}

TEST_F(MainMapTest, ADragThatEndsOnAPointOpensNothing) {
    journalOpenedScreens();
    showMap(1136);
    // With 101 current the content is 1920 wide on a 640 window, which leaves 1280 to scroll.
    // Content of a single width would have no room for the drag.
    setLevels({});
    journal.clear();
    // The finger starts on the point's image, so without the movement this touch would count as a
    // tap on 101 and open its dungeons. The offset shrinks as the map is pulled left, which proves
    // that the drag reached the scroll view.
    const engine::Point start = centreOf(point("mc_point_60")->getMc_point_ed());
    const float before = map()->getScrollView()->getContentOffset().x;
    drag(start, -120);
    EXPECT_LT(map()->getScrollView()->getContentOffset().x, before);
    EXPECT_TRUE(takeShowings().empty());
    EXPECT_TRUE(takeToasts().empty());
}

TEST_F(MainMapTest, AFinishedDiscoveryIsCollectedAndARunningOneOpensTheDungeons) {
    journalOpenedScreens();
    MainCharacter::getInstance()->getBaseInfo().level = 20;
    showMap(1136);
    setLevels({{1011, 1}, {1012, 1}, {1013, 1}, {1014, 1}, {1015, 1}, {1021, 1}, {1022, 1}});
    SectionInfo* cave = FubenManager::getInstance()->getSectionInfo(102);
    const uint32_t now = GameTime::getInstance()->getTimestamp();
    struct Case {
        const char* what;
        int32_t startedAgo;  // seconds; the discovery takes 600
        // The order matters: the finished case comes last because the steps after the loop tap the
        // ready animation that it leaves behind.
        bool collected;
    } cases[] = {{"running", 100, false}, {"finished by its point", 700, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The start is set back instead of letting time pass: 100 seconds ago leaves 500 of the
        // 600 to run, 700 seconds ago means it ended 100 seconds earlier.
        cave->discoveryStart = int32_t(now) - c.startedAgo;
        // The counter is run by hand, so that the new start time takes effect at once and the
        // marker and its animation can be checked before the tap.
        FubenManager::getInstance()->SectionListTimeCounter();
        EXPECT_TRUE(shown("ui_mainUI/mc_point_59/mc_discovery"));
        const stDiscoveryInfo& entry = map()->getDiscoveryAnimations().at(102);
        EXPECT_EQ(entry.mode, c.collected ? MainComponent::kReady : MainComponent::kRunning);
        EXPECT_EQ(entry.ready != nullptr, c.collected);
        takeRequests();
        journal.clear();
        ASSERT_TRUE(tap("ui_mainUI/mc_point_59/mc_point_ed"));
        runFrames(2);
        if (c.collected) {
            // 10096: the section and the discovery level.
            ASSERT_EQ(sender.sent.size(), 1u);
            const std::vector<uint8_t>& cmd = sender.sent[0];
            // The command is a 6-byte head followed by two 4-byte values: 6 + 4 + 4 = 14.
            ASSERT_EQ(cmd.size(), 14u);
            // Numbers are sent low byte first, and the shift binds tighter than the or. 10096 is
            // 0x2770, so cmd[0] is 0x70 and cmd[1] is 0x27; 1023 further down is 0xFF followed by
            // 0x03.
            EXPECT_EQ(cmd[0] | cmd[1] << 8, 10096);
            EXPECT_EQ(cmd[6] | cmd[7] << 8, 102);
            EXPECT_EQ(cmd[10] | cmd[11] << 8, 1023);
            EXPECT_TRUE(journal.empty());
        } else {
            EXPECT_TRUE(takeRequests().empty());
            EXPECT_EQ(takeShowings(), (std::vector<std::string>{"ui_fuben_normal.onShow"}));
            UIManager::sharedDirector()->hide("ui_fuben_normal");
        }
    }
    // The ready animation itself collects, once per tap.
    nak2000::NAK_Animation* ready = map()->getDiscoveryAnimations().at(102).ready;
    ASSERT_NE(ready, nullptr);
    // The request sent by the tap on the point is still recorded and has to be dropped before the
    // animation is tapped.
    takeRequests();
    const engine::Point at = centreOf(ready);
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    // Down and up with the same id at the same place make one tap. Exactly one 10096 must follow,
    // so the animation and the point that carries it may not both answer.
    touches->injectTouch(1, 8, at.x, at.y);
    touches->injectTouch(2, 8, at.x, at.y);
    runFrames(2);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"10096"}));
    screenshot("main_map_discovery_1136.png");
}

TEST_F(MainMapTest, TheMapSendsItsRequestsAndShowsTheStarGiftButton) {
    // The journal for the button is set up before the map is shown, because the button appears and
    // disappears together with the map.
    journalStarGiftButton();
    showMap(1136);
    // Creation: the friends' progress; each showing: the storm state.
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"10001 massive.ReqFacebookFriendsInfo",
                                                        "10001 massive.ReqBuyFengBaoState"}));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_stargift_button"));
    UIManager::sharedDirector()->hide(kMap);
    runFrames(2);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_stargift_button"));
    // The map is shown again, not created again, so the friends' request must be missing this time
    // and only the storm state is asked for.
    UIManager::sharedDirector()->show(kMap, -100, nullptr, true);
    runSeconds(1);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"10001 massive.ReqBuyFengBaoState"}));
}

TEST_F(MainMapTest, TheSpecialSectionsSendTheirRequests) {
    // Section 103 made each special kind in turn (its row is the world's own).
    journalOpenedScreens();
    MainCharacter::getInstance()->getBaseInfo().level = 20;
    showMap(1136);
    setLevels({{1011, 1}, {1012, 1}, {1013, 1}, {1014, 1}, {1015, 1}, {1021, 1}, {1022, 1}});
    // The table row is changed in place to try each kind on the same point. Its kind is kept in a
    // local and written back at the end, as the row is the one the section manager itself reads.
    auto* row = const_cast<Table_questSectionConfig*>(
        FubenManager::getInstance()->getSectionInfo(103)->row);
    // The kinds differ in what a tap causes: the new tower and the quest board send a request and
    // open a screen, the world boss only sends a request, and the sunshine kind only opens its
    // screen.
    struct Case {
        int kind;
        std::vector<std::string> requests;
        std::string opened;
    } cases[] = {
        {MainComponent::kNewTowerKind, {"10155"}, "ui_newTower"},
        {MainComponent::kQuestBoardKind, {"10182"}, "ui_task"},
        {MainComponent::kWorldBossKind, {"10001 boss.ReqWorldBossInfo"}, ""},
        {MainComponent::kSunshineKind, {}, "ui_sunshine"},
    };
    const int kind = row->kind;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        row->kind = c.kind;
        // Changing the row alone does not touch the points, so the section list is refreshed
        // before the tap. Whatever the refresh sends is then dropped.
        map()->updateQuestSectionList();
        takeRequests();
        journal.clear();
        point("mc_point_58")->setVisible(true);
        ASSERT_TRUE(tap("ui_mainUI/mc_point_58/mc_point_ed"));
        runFrames(2);
        // A copy is kept because takeRequests empties the record, and the sizes of the raw
        // commands are needed after it.
        const std::vector<std::vector<uint8_t>> sent = sender.sent;
        EXPECT_EQ(takeRequests(), c.requests);
        if (c.kind == MainComponent::kNewTowerKind) {
            ASSERT_EQ(sent.size(), 1u);
            // Seven bytes are the 6-byte head and one byte of content, which is 0. The quest
            // board's command is the bare head of 6 bytes.
            EXPECT_EQ(sent[0].size(), 7u);
            EXPECT_EQ(sent[0][6], 0);
        }
        if (c.kind == MainComponent::kQuestBoardKind) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].size(), 6u);
        }
        if (c.opened.empty())
            EXPECT_TRUE(takeShowings().empty());
        else
            EXPECT_EQ(takeShowings(), (std::vector<std::string>{c.opened + ".onShow"}));
        if (!c.opened.empty()) UIManager::sharedDirector()->hide(c.opened);
    }
    row->kind = kind;
}

TEST_F(MainMapTest, TheUpwardCallsReachThePointsAndTheEffectLandsOnTheMap) {
    showMap(960);
    setLevels({{1011, 1}, {1012, 1}, {1013, 1}, {1014, 1}, {1015, 1}});
    MainScreenHooks& calls = MainScreenHooks::get();
    EXPECT_TRUE(calls.hasSectionUI());
    EXPECT_EQ(calls.sectionPointData("mc_point_60"),
              FubenManager::getInstance()->getSectionInfo(101));
    // A name that belongs to no point gives null instead of a failure, so callers may ask for
    // names the map does not have.
    EXPECT_EQ(calls.sectionPointData("mc_point_99"), nullptr);
    // The call goes through the hooks and not through the map: the text and the visible timer show
    // that it reaches the point's own nodes.
    calls.setSectionPoint("mc_point_60", true, true, "R235 5");
    EXPECT_TRUE(shown("ui_mainUI/mc_point_60/mc_discovery/mc_discoverytimer"));
    EXPECT_EQ(textAt("ui_mainUI/mc_point_60/mc_discovery/mc_discoverytimer/txt_timer"), "R235 5");
    calls.playDiscoveryAnimation(FubenManager::getInstance()->getSectionInfo(101), "mc_point_60",
                                 MainComponent::kRunning);
    EXPECT_NE(map()->getDiscoveryAnimations().at(101).running, nullptr);
    // The effect node the dungeon manager adds lands on the map screen.
    const size_t children = map()->getChildrenCount();
    OverlayHooks::get().addMainScreenEffect("ccb/dituqizi_b.ccbi", "SoulLevelUp", 100, 200);
    EXPECT_EQ(map()->getChildrenCount(), children + 1);
}

}  // namespace

namespace {

TEST_F(MainMapTest, AFinishedCommonTaskPlaysOnTheQuestBoardTwoSecondsLater) {
    // Section 103 made a quest board after 102, which is passed.
    MainCharacter::getInstance()->getBaseInfo().level = 20;
    showMap(1136);
    setLevels({{1011, 1}, {1012, 1}, {1013, 1}, {1014, 1}, {1015, 1}, {1021, 1}, {1022, 1}});
    auto* row = const_cast<Table_questSectionConfig*>(
        FubenManager::getInstance()->getSectionInfo(103)->row);
    const int kind = row->kind;
    row->kind = MainComponent::kQuestBoardKind;
    // One task of type 1 that is marked finished is enough for the animation. The list is handed
    // over before the delayed call is made.
    msg::user_task_info_list tasks;
    msg::user_task_info* task = tasks.add_tasklist();
    task->set_taskid(1);
    task->set_type(1);
    task->set_finished(1);
    TaskManager::getInstance()->setTaskInfo(tasks);

    ReplyScreenHooks::get().delayPlayCommTaskAnimation();
    // After 1.8 seconds the two-second delay has not run out. From there single frames are run
    // until the animation exists, so that it is caught while still playing; it is over within the
    // next second.
    runSeconds(1.8f);
    EXPECT_EQ(map()->getTaskAnimation(), nullptr);
    for (int frame = 0; frame < 30 && map()->getTaskAnimation() == nullptr; ++frame) runFrames(1);
    nak2000::NAK_Animation* first = map()->getTaskAnimation();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isPlaying());
    nak2000::NAK_UIContainer* marker = point("mc_point_58")->getMc_discovery();
    EXPECT_EQ(first->getParent(), marker);
    EXPECT_TRUE(marker->isVisible());
    // The marker is the node that also carries a discovery's countdown, so for a task the marker
    // is visible while its timer must stay hidden.
    EXPECT_FALSE(point("mc_point_58")->getMc_discovery()->getMc_discoverytimer()->isVisible());
    const size_t markerChildren = marker->getChildrenCount();

    // Played out, then asked again: a new animation takes the finished one's place.
    runSeconds(1);
    ASSERT_FALSE(first->isPlaying());
    ReplyScreenHooks::get().delayPlayCommTaskAnimation();
    runSeconds(2.1f);
    ASSERT_NE(map()->getTaskAnimation(), nullptr);
    // An unchanged number of children shows that the finished animation was removed when the new
    // one was added; otherwise every finished task would leave a node behind.
    EXPECT_EQ(marker->getChildrenCount(), markerChildren);

    // No finished task: nothing new is made.
    runSeconds(1);
    // The pointer is kept to tell a new animation from the old one. The second that passed before
    // it let the old one play out, so a restart would show up in isPlaying.
    nak2000::NAK_Animation* last = map()->getTaskAnimation();
    TaskManager::getInstance()->setTaskInfo(msg::user_task_info_list());
    ReplyScreenHooks::get().delayPlayCommTaskAnimation();
    runSeconds(2.1f);
    EXPECT_EQ(map()->getTaskAnimation(), last);
    EXPECT_FALSE(last->isPlaying());
    row->kind = kind;
}

}  // namespace
