/*
 * Drives GuideManager from a guide table through triggers to its effects. loadTable builds the
 * steps for the current design height, loadSaveData names the player whose progress is kept, and a
 * trigger then reports a game event. A step whose prerequisite is finished and whose conditions
 * are met runs its events, at once or when its screen is shown or hidden, and its id joins the
 * saved text, such as 1_2_. The tests read the results from the steps, from world.overlay,
 * world.ui and world.shell, and from the settings. The design height lives in the Director
 * singleton and so outlasts a single test.
 */
#include "manager/features/guidemanager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dungeonfakes.h"
#include "engine/io/userdefault.h"
#include "engine/scene/director.h"
#include "support/temp_folder.h"

using dungeontest::cells;
using dungeontest::DungeonWorld;

namespace {

// A guide row: step, conditions, events, overlay picture, layout, sound id and flag.
std::string guideRow(int step, const std::string& conditions, const std::string& events,
                     const std::string& picture = "", int layout = 0, const std::string& sound = "",
                     int flags = 0) {
    // The cells are told apart by position, so the fillers must stay. Conditions and events are
    // lists split by | with : between a type or name and its parameters, as in 8:1|3:1001.
    return cells({std::to_string(step), "0", "0", conditions, events, "", "", picture, "", "",
                  std::to_string(layout), sound, std::to_string(flags)});
}

// The height selects the layout, 960 giving layout 0 and 1136 layout 1, so it has to be set before
// loadTable.
void designHeight(float height) {
    engine::Director::getInstance()->setDesignResolutionSize(640, height,
                                                             engine::ResolutionPolicy::ShowAll);
}

// Steps of layout 0:
//   1 role created: opens "ui_hero" at 5; overlay picture; sound 12 played
//   2 after 1, hero card 1001: closes "ui_hero", opens "ui_bag" at 10 with block "abc", last 0
//   3 runs when "ui_shop" is shown (no conditions)
//   4 the prop card draw (level 0, stars 0)
//   5 level 101 with stars, only up to player level 10
//   6 after 5, runs when "ui_map" is hidden, once hero 7 was touched in battle
//   7 a level end reported for 101
//   8 after 42 (no such step): a level-up to 3
// Layout 1 has only step 1, with other events.
class GuideManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        designHeight(960);
        world.table("newPlayerGuide.txt",
                    {guideRow(1, "1", "openui:ui_hero:5", "p.png", 0, "12", 1),
                     guideRow(1, "1", "openui:ui_tall", "p.png", 1),
                     guideRow(2, "8:1|3:1001", "closeui:ui_hero|openui:ui_bag:10:abc:0"),
                     guideRow(3, "10002:ui_shop", "openui:ui_x"), guideRow(4, "2:0:0", ""),
                     guideRow(5, "2:101:3|10003:10|18:5", ""),
                     guideRow(6, "8:5|12:7|10001:ui_map", "closeui:all"), guideRow(7, "19:101", ""),
                     guideRow(8, "8:42|7:3", "")});
        world.player->getPlayerBaseInfo().level = 1;
        world.guide->setSettings(&settings);
        world.guide->loadTable();
        // Also fixes the key for later saves: until a player is loaded, nothing is written. The
        // folder is new, so no step starts finished.
        world.guide->loadSaveData("player", 3);
    }

    std::string saved() { return settings.getString("guide_player_zone_3"); }

    // The order matters: settings takes its path from folder, and world, destroyed first, holds
    // the guide that was given a pointer to settings.
    testsupport::TempFolder folder;
    engine::UserDefault settings{folder.path() + "settings.txt"};
    DungeonWorld world;
};

TEST_F(GuideManagerTest, BuildsTheStepsOfTheLayout) {
    const std::vector<guideInfo>& steps = world.guide->steps();
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(world.guide->getResolutionVariant(), 0);
    const guideInfo* second = world.guide->getGuideInfo(2);
    // 8:1 is taken out of the list and kept as the prerequisite, which leaves 3:1001 as the single
    // condition.
    EXPECT_EQ(second->prerequisite, 1);
    ASSERT_EQ(second->conditions.size(), 1u);
    EXPECT_EQ(second->conditions[0].type, 3);
    ASSERT_EQ(second->events.size(), 2u);
    EXPECT_EQ(second->events[1].name, "openui");
    // The screen, the z-order, the block text and the last flag; the event's name is not counted.
    EXPECT_EQ(second->events[1].params.size(), 4u);
    const guideInfo* fifth = world.guide->getGuideInfo(5);
    // 10003:10 becomes the maximum level. With type 18 dropped, 2:101:3 is what remains of three
    // entries.
    EXPECT_EQ(fifth->maxLevel, 10);
    EXPECT_EQ(fifth->conditions.size(), 1u);  // type 18 is left out
    EXPECT_EQ(world.guide->getGuideInfo(6)->hideScreen, "ui_map");
    EXPECT_EQ(world.guide->getGuideInfo(3)->showScreen, "ui_shop");
}

// Splitting 1|| yields one real entry and two empty ones. The empty ones must be skipped, or a
// step would carry conditions that no trigger is meant to meet.
TEST(GuideManagerLayout, EmptyEntriesAreNoConditionsOrEvents) {
    DungeonWorld world;
    designHeight(960);
    world.table("newPlayerGuide.txt", {guideRow(1, "1||", "|openui:ui_a|"), guideRow(2, "|", "|")});
    world.guide->loadTable();
    const guideInfo* first = world.guide->getGuideInfo(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->conditions.size(), 1u);
    EXPECT_EQ(first->conditions[0].type, 1);
    ASSERT_EQ(first->events.size(), 1u);
    EXPECT_EQ(first->events[0].name, "openui");
    const guideInfo* second = world.guide->getGuideInfo(2);
    EXPECT_TRUE(second->conditions.empty());
    EXPECT_TRUE(second->events.empty());
}

TEST(GuideManagerLayout, ATallDesignUsesTheSecondLayout) {
    DungeonWorld world;
    designHeight(1136);
    world.table("newPlayerGuide.txt",
                {guideRow(1, "1", "openui:ui_hero"), guideRow(1, "1", "openui:ui_tall", "", 1),
                 guideRow(2, "1", "", "", 0)});
    world.guide->loadTable();
    // Changed after loading, to show that the layout was fixed by loadTable and does not follow
    // the height. It also leaves 960 behind for the tests that run later.
    designHeight(960);
    EXPECT_EQ(world.guide->getResolutionVariant(), 1);
    ASSERT_EQ(world.guide->steps().size(), 1u);
    EXPECT_EQ(world.guide->steps()[0].events[0].params[0].str(), "ui_tall");
}

TEST(GuideOverlayBlock, CarriesTheStepAndAnEmptyClickRectUnlessSet) {
    NewPlayerGuideComponentParam block;
    EXPECT_EQ(block.getGuideID(), 0);
    EXPECT_EQ(block.getClickRect(), engine::Rect());
    block.setGuideID(-7);  // a signed step id, also the block's integer
    EXPECT_EQ(block.getGuideID(), -7);
    EXPECT_EQ(block.intParam, -7);
    block.setClickRect(engine::Rect(10, 20, 30, 40));
    EXPECT_EQ(block.getClickRect(), engine::Rect(10, 20, 30, 40));
}

TEST_F(GuideManagerTest, RoleCreationRunsTheFirstStep) {
    world.guide->triggerUserCreate();
    // The event's screen comes first and the guide overlay after it, at z-order 999 above it.
    ASSERT_EQ(world.overlay.shown.size(), 2u);
    const dungeontest::Shown& opened = world.overlay.shown[0];
    EXPECT_EQ(opened.name, "ui_hero");
    EXPECT_EQ(opened.zOrder, 5);
    // openui:ui_hero:5 stops after the z-order: without a text there is no block, and the last
    // flag defaults to true.
    EXPECT_FALSE(opened.withBlock);
    EXPECT_TRUE(opened.last);
    const dungeontest::Shown& overlay = world.overlay.shown[1];
    EXPECT_EQ(overlay.name, "ui_newPlayerGuide");
    EXPECT_EQ(overlay.zOrder, 999);
    EXPECT_EQ(overlay.block.intParam, 1);
    EXPECT_FALSE(overlay.last);
    EXPECT_EQ(world.shell.sounds, std::vector<int>{12});
    EXPECT_TRUE(world.guide->isGuideFinish(1));
    EXPECT_EQ(world.guide->getCurrentGuideId(), 1);
    EXPECT_EQ(saved(), "1_");
}

TEST_F(GuideManagerTest, AStepWaitsForItsPrerequisite) {
    msg::heroinfo hero;
    hero.set_dwbaseid(1001);
    // Step 2 gets its card here but step 1 is not finished, so it does not run; the card is
    // reported again once the role exists.
    world.guide->triggerHeroCardAdd(hero);
    EXPECT_FALSE(world.guide->isGuideFinish(2));
    world.guide->triggerUserCreate();
    world.overlay.shown.clear();
    world.guide->triggerHeroCardAdd(hero);
    EXPECT_TRUE(world.guide->isGuideFinish(2));
    EXPECT_EQ(world.ui.hidden, std::vector<std::string>{"ui_hero"});
    ASSERT_GE(world.overlay.shown.size(), 1u);
    const dungeontest::Shown& bag = world.overlay.shown[0];
    EXPECT_EQ(bag.name, "ui_bag");
    EXPECT_EQ(bag.zOrder, 10);
    EXPECT_TRUE(bag.withBlock);
    EXPECT_EQ(bag.block.stringParam, "abc");
    EXPECT_FALSE(bag.last);
    EXPECT_EQ(saved(), "1_2_");
}

TEST_F(GuideManagerTest, AScreenStepRunsWhenItsScreenIsShown) {
    world.guide->triggerUIShow("ui_other");
    EXPECT_FALSE(world.guide->isGuideFinish(3));
    world.guide->triggerUIShow("ui_shop");
    EXPECT_TRUE(world.guide->isGuideFinish(3));
    ASSERT_FALSE(world.overlay.shown.empty());
    EXPECT_EQ(world.overlay.shown[0].name, "ui_x");
}

TEST_F(GuideManagerTest, AHideStepWaitsForItsConditionsThenItsScreen) {
    world.guide->setGuideFinish(5);
    // Hiding the screen too early is not remembered: after the touch has made the step ready,
    // ui_map must be hidden once more.
    world.guide->triggerUIHide("ui_map");
    EXPECT_FALSE(world.guide->isGuideFinish(6));
    world.guide->triggerBattleHeroTouch(7);
    EXPECT_TRUE(world.guide->getGuideInfo(6)->ready);
    EXPECT_FALSE(world.guide->isGuideFinish(6));
    world.guide->triggerUIHide("ui_map");
    EXPECT_TRUE(world.guide->isGuideFinish(6));
    // closeui:all spares ui_mainbutton, then brings back ui_playerInfo at 0 and ui_mainUI at -100.
    EXPECT_EQ(world.overlay.calls, std::vector<std::string>{"hideAllExcept ui_mainbutton"});
    ASSERT_EQ(world.overlay.shown.size(), 2u);
    EXPECT_EQ(world.overlay.shown[0].name, "ui_playerInfo");
    EXPECT_EQ(world.overlay.shown[0].zOrder, 0);
    EXPECT_FALSE(world.overlay.shown[0].last);
    EXPECT_EQ(world.overlay.shown[1].name, "ui_mainUI");
    EXPECT_EQ(world.overlay.shown[1].zOrder, -100);
    EXPECT_TRUE(world.overlay.shown[1].last);
}

TEST_F(GuideManagerTest, DungeonConditions) {
    // The prop card draw meets the 0-level condition only.
    world.guide->triggerFubenFinish(0, 0);
    EXPECT_TRUE(world.guide->isGuideFinish(4));
    EXPECT_FALSE(world.guide->isGuideFinish(5));
    // Above the step's maximum level nothing triggers.
    world.player->getPlayerBaseInfo().level = 11;
    world.guide->triggerFubenFinish(101, 3);
    EXPECT_FALSE(world.guide->isGuideFinish(5));
    // The maximum is inclusive: level 10 still passes for 10003:10. The run of 102 then fails by
    // its id, and 101 with 3 stars finishes the step.
    world.player->getPlayerBaseInfo().level = 10;
    world.guide->triggerFubenFinish(102, 3);
    EXPECT_FALSE(world.guide->isGuideFinish(5));
    world.guide->triggerFubenFinish(101, 3);
    EXPECT_TRUE(world.guide->isGuideFinish(5));
    // A level end reported for the level.
    world.guide->triggerPassFuben(102);
    // Also shows that finishing 101 through triggerFubenFinish does not meet condition 19, which
    // waits for triggerPassFuben.
    EXPECT_FALSE(world.guide->isGuideFinish(7));
    world.guide->triggerPassFuben(101);
    EXPECT_TRUE(world.guide->isGuideFinish(7));
}

TEST_F(GuideManagerTest, AnUnfinishedLevelClearsItsCondition) {
    world.guide->triggerFubenUnFinish(101, true);
    // conditions[0] is 2:101:3. The flag passed along decides the mark: true sets the condition
    // done, false takes it back after it was met.
    EXPECT_TRUE(world.guide->getGuideInfo(5)->conditions[0].done);
    world.guide->triggerFubenUnFinish(101, false);
    EXPECT_FALSE(world.guide->getGuideInfo(5)->conditions[0].done);
}

TEST_F(GuideManagerTest, AMissingPrerequisiteCountsAsFinished) {
    EXPECT_TRUE(world.guide->isGuideFinish(0));
    // There is no step 42. Were it counted as open, step 8, which names it as its prerequisite,
    // would stay blocked for good.
    EXPECT_TRUE(world.guide->isGuideFinish(42));
    world.guide->triggerLevelUp(2);
    EXPECT_FALSE(world.guide->isGuideFinish(8));
    world.guide->triggerLevelUp(3);
    EXPECT_TRUE(world.guide->isGuideFinish(8));
}

TEST(GuideManagerProgress, SavedProgressIsReadOnceAndIgnoresUnknownIds) {
    testsupport::TempFolder other;
    engine::UserDefault stored(other.path() + "settings.txt");
    // 0 and 99 match no row and are passed over, while the 3 and 7 beside them still load.
    stored.setString("guide_someone_zone_2", "3_0_7_99_");
    DungeonWorld fresh;
    fresh.table("newPlayerGuide.txt",
                {guideRow(3, "1", ""), guideRow(7, "1", ""), guideRow(9, "1", "")});
    fresh.guide->setSettings(&stored);
    fresh.guide->loadTable();
    fresh.guide->loadSaveData("someone", 2);
    EXPECT_TRUE(fresh.guide->getGuideInfo(3)->finished);
    EXPECT_TRUE(fresh.guide->getGuideInfo(7)->finished);
    EXPECT_FALSE(fresh.guide->getGuideInfo(9)->finished);
    // The progress of a run is read only once.
    stored.setString("guide_other_zone_2", "9_");
    fresh.guide->loadSaveData("other", 2);
    EXPECT_FALSE(fresh.guide->getGuideInfo(9)->finished);
}

TEST_F(GuideManagerTest, SavingWritesTheFinishedStepsDurably) {
    world.guide->saveData(1);
    world.guide->saveData(4);
    world.guide->saveData(77);  // no such step: nothing changes
    EXPECT_EQ(saved(), "1_4_");
    EXPECT_EQ(world.guide->getCurrentGuideId(), 4);
    // Flushed: a second reader of the same file sees it.
    engine::UserDefault reread(folder.path() + "settings.txt");
    EXPECT_EQ(reread.getString("guide_player_zone_3"), "1_4_");
}

TEST_F(GuideManagerTest, FlushingResetsTheStepsAboveTheId) {
    world.guide->setGuideFinish(8);
    world.guide->triggerLevelUp(3);
    world.guide->flushGuideData(2);
    // Steps 1 and 2 count as finished after the flush although no trigger here ran them, and the
    // stored text is rewritten to match.
    EXPECT_TRUE(world.guide->isGuideFinish(2));
    EXPECT_FALSE(world.guide->isGuideFinish(3));
    EXPECT_TRUE(world.guide->getGuideInfo(3)->ready);  // no conditions
    EXPECT_FALSE(world.guide->getGuideInfo(5)->ready);
    EXPECT_FALSE(world.guide->getGuideInfo(8)->conditions[0].done);
    EXPECT_EQ(saved(), "1_2_");
}

TEST(GuideManagerKey, TheAccountNameIsEscapedInTheKey) {
    struct Case {
        const char* name;
        int zone;
        const char* key;
    };
    // Characters outside the plain set become %XX for each byte: a space is %20, and 王 is three
    // UTF-8 bytes and so three groups. The percent sign is escaped too, as %25; otherwise an
    // account named "a b" and one named "a%20b" would share a key.
    const Case cases[] = {
        {"player", 3, "guide_player_zone_3"},   {"a_b.c-d", 12, "guide_a_b.c-d_zone_12"},
        {"a b&c", 1, "guide_a%20b%26c_zone_1"}, {"<x>/%", 0, "guide_%3Cx%3E%2F%25_zone_0"},
        {"王", 5, "guide_%E7%8E%8B_zone_5"},    {"", 2, "guide__zone_2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuideManager::saveKeyFor(c.name, c.zone), c.key) << c.name;
}

TEST(GuideManagerKey, NothingIsStoredBeforeAPlayerIsLoaded) {
    testsupport::TempFolder folder;
    engine::UserDefault stored(folder.path() + "settings.txt");
    DungeonWorld world;
    world.table("newPlayerGuide.txt", {guideRow(1, "1", "")});
    world.guide->setSettings(&stored);
    world.guide->loadTable();
    // loadSaveData was not called, so there is no player to save for. The step is still finished
    // in memory.
    world.guide->saveData(1);
    EXPECT_TRUE(world.guide->isGuideFinish(1));
    EXPECT_EQ(stored.getString(""), "");
}

}  // namespace

namespace {

// One trigger: the step it should finish, an event that does not meet its condition and one
// that does.
struct TriggerCase {
    int step;
    const char* condition;
    // The miss runs first on the same manager and must leave the step open; the hit then has to
    // finish it.
    std::function<void(GuideManager&)> miss;
    std::function<void(GuideManager&)> hit;
};

// Adds as many empty equipment entries as asked; condition 16 goes by their number, 5 being too
// few and 6 enough.
msg::heroinfo heroOf(uint32_t baseId, int equipment = 0) {
    msg::heroinfo hero;
    hero.set_dwbaseid(baseId);
    for (int i = 0; i < equipment; ++i) hero.add_equip();
    return hero;
}

msg::iteminfo itemOf(uint32_t baseId) {
    msg::iteminfo item;
    item.set_dwbaseid(baseId);
    return item;
}

TEST(GuideManagerTriggers, EachTriggerMeetsOnlyItsCondition) {
    // A miss differs from its hit in the value or in the trigger itself: 3001 reported as an item
    // card does not meet 5:3001, reported as a prop card it does. A 0 as parameter accepts other
    // values, as in 9:0 with 6 and 14:0 with hero 5. A level-up must match exactly, since 4 does
    // not meet 7:3.
    const std::vector<TriggerCase> cases = {
        {10, "3:1001", [](GuideManager& g) { g.triggerHeroCardAdd(heroOf(1002)); },
         [](GuideManager& g) { g.triggerHeroCardAdd(heroOf(1001)); }},
        {11, "4:2001", [](GuideManager& g) { g.triggerItemCardAdd(itemOf(1001)); },
         [](GuideManager& g) { g.triggerItemCardAdd(itemOf(2001)); }},
        {12, "5:3001", [](GuideManager& g) { g.triggerItemCardAdd(itemOf(3001)); },
         [](GuideManager& g) { g.triggerPropCardAdd(itemOf(3001)); }},
        {13, "9:0", [](GuideManager& g) { g.triggerOptionUISelectAdd(1); },
         [](GuideManager& g) { g.triggerSelectUISelectAdd(6); }},
        {14, "10:4", [](GuideManager& g) { g.triggerOptionUISelectAdd(3); },
         [](GuideManager& g) { g.triggerOptionUISelectAdd(4); }},
        {15, "11:9999", [](GuideManager& g) { g.triggerBattleBegin(9998); },
         [](GuideManager& g) { g.triggerBattleBegin(9999); }},
        {16, "12:7", [](GuideManager& g) { g.triggerBattleHeroTouch(8); },
         [](GuideManager& g) { g.triggerBattleHeroTouch(7); }},
        {17, "13", [](GuideManager& g) { g.triggerBattleHeroTouch(1); },
         [](GuideManager& g) { g.triggerBattleStarAdd(0, 0); }},
        {18, "14:0", [](GuideManager& g) { g.triggerHeroCardAdd(heroOf(5)); },
         [](GuideManager& g) { g.triggerHeroCardUpgrade(heroOf(5)); }},
        {19, "15:2", [](GuideManager& g) { g.triggerHeroUIClick(3); },
         [](GuideManager& g) { g.triggerHeroUIClick(2); }},
        {20, "16", [](GuideManager& g) { g.triggerHeroEquipSix(heroOf(1, 5)); },
         [](GuideManager& g) { g.triggerHeroEquipSix(heroOf(1, 6)); }},
        {21, "17:100", [](GuideManager& g) { g.triggerGetDiamond(99); },
         [](GuideManager& g) { g.triggerGetDiamond(100); }},
        {22, "7:3", [](GuideManager& g) { g.triggerLevelUp(4); },
         [](GuideManager& g) { g.triggerLevelUp(3); }},
    };
    for (const TriggerCase& c : cases) {
        // New folder, settings and world per case: the saved text must hold this step alone, and
        // no finished step may carry over from the case before. Declared in this order, the world
        // is destroyed before the settings its guide points to.
        testsupport::TempFolder folder;
        engine::UserDefault settings(folder.path() + "settings.txt");
        DungeonWorld world;
        designHeight(960);
        world.table("newPlayerGuide.txt", {guideRow(c.step, c.condition, "")});
        world.guide->setSettings(&settings);
        world.guide->loadTable();
        world.guide->loadSaveData("p", 1);
        c.miss(*world.guide);
        EXPECT_FALSE(world.guide->isGuideFinish(c.step)) << c.condition;
        c.hit(*world.guide);
        EXPECT_TRUE(world.guide->isGuideFinish(c.step)) << c.condition;
        EXPECT_EQ(settings.getString("guide_p_zone_1"), std::to_string(c.step) + "_")
            << c.condition;
    }
}

// Steps 1 and 2 wait for the same card, and one report finishes one step: the second needs a
// second report. A level-up differs, as a single call finishes both 3 and 4.
TEST(GuideManagerTriggers, AFirstMatchingTriggerStopsAtTheFirstStep) {
    DungeonWorld world;
    designHeight(960);
    world.table("newPlayerGuide.txt", {guideRow(1, "3:1001", ""), guideRow(2, "3:1001", ""),
                                       guideRow(3, "7:3", ""), guideRow(4, "7:3", "")});
    world.guide->loadTable();
    world.guide->triggerHeroCardAdd(heroOf(1001));
    EXPECT_TRUE(world.guide->isGuideFinish(1));
    EXPECT_FALSE(world.guide->isGuideFinish(2));
    world.guide->triggerHeroCardAdd(heroOf(1001));
    EXPECT_TRUE(world.guide->isGuideFinish(2));
    // The level-up walks every step.
    world.guide->triggerLevelUp(3);
    EXPECT_TRUE(world.guide->isGuideFinish(3));
    EXPECT_TRUE(world.guide->isGuideFinish(4));
}

}  // namespace
