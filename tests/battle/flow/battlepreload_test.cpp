// The battle preload: the map of the quest loaded and the grid sized before the first frame,
// the two notifications in order, the bar and the running figure over 50 frames, and a quest
// without a map refused without a battle.
#include "battle/flow/battlepreload.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "battle/map/grid.h"
#include "battle/map/tdmapdata.h"
#include "battleflow_fixture.h"
#include "config/table_manager.h"
#include "engine/scene/notificationcenter.h"
#include "engine/scene/scene.h"
#include "layouts/UI_battlePreload.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/widgets/nak_label.h"

namespace {

using battletest::logOf;

// Notes the preload's notifications in order.
class Journal : public engine::Ref {
public:
    // The ignored Ref parameter gives both callbacks the signature of SelCallFuncO. Each appends a
    // fixed name, so the vector holds the notices in the order in which they were posted.
    void onEnd(engine::Ref*) { events.push_back("onBattlePreloadEnd"); }
    void onRemoved(engine::Ref*) { events.push_back("onBattlePreloadUIRemoved"); }
    std::vector<std::string> events;
};

// With an empty map name the row still has its column 11, only blank. That lets a test tell a
// quest that names no map from a quest without a row.
std::string row(const std::string& id, const std::string& map) {
    // questId, name, kind, then eight columns up to the map name (column 11).
    return id + "\tq\t1\t0\t0\t0\t0\t0\t0\t0\t0\t" + map + "\n";
}

// The quest table is loaded once for the suite, while the map files, the observers and the 960
// window height are set up again for each test.
class BattlePreloadTest : public enginetest::EngineTest {
protected:
    // Three header lines come before the rows. 7201 has a map with sizes, 7204 a map without them,
    // 7203 a blank name, and 7202 names a file that SetUp never writes.
    static void SetUpTestSuite() {
        Table_Manager::getInstance()->parseTXTData(
            "questMapConfig.txt", "h\nh\nh\n" + row("7201", "bp_field") + row("7202", "bp_none") +
                                      row("7203", "") + row("7204", "bp_plain"));
    }
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(folder.ok());
        mkdir((folder.path() + "mapDatas").c_str(), 0755);
        battletest::writeFile(folder.path() + "mapDatas/bp_field.mt",
                              "<map><gridNum>7,11</gridNum><gridSize>100,90</gridSize></map>");
        battletest::writeFile(folder.path() + "mapDatas/bp_plain.mt", "<map/>");
        battletest::useFiles(folder.path());
        battletest::useHeight(960);
        auto* center = engine::NotificationCenter::getInstance();
        // The center is given a raw pointer to the fixture's own journal. The cast turns a Journal
        // member function into the Ref member function type that addObserver takes, which works
        // because Journal derives from Ref.
        center->addObserver(&journal, static_cast<engine::SelCallFuncO>(&Journal::onEnd),
                            "onBattlePreloadEnd");
        center->addObserver(&journal, static_cast<engine::SelCallFuncO>(&Journal::onRemoved),
                            "onBattlePreloadUIRemoved");
    }
    void TearDown() override {
        // The center is a singleton and the journal dies with the fixture, so the registration
        // must go before the next test posts anything.
        engine::NotificationCenter::getInstance()->removeAllObservers(&journal);
        battletest::leaveFiles();
        EngineTest::TearDown();
    }
    // A preload node in a running scene, so that its scheduled update runs with the frames.
    BattlePreload* start(int questId, bool* failed = nullptr) {
        // A running scene is reused, so a test that calls this in a loop puts its preloads side by
        // side in one scene.
        engine::Scene* scene = director()->getRunningScene();
        if (scene == nullptr) {
            scene = engine::Scene::create();
            director()->runWithScene(scene);
        }
        BattlePreload* preload = BattlePreload::create();
        // The callback keeps the raw pointer, so a flag passed in must outlive any call of it.
        // Null means the caller doesn't want to know about a failure.
        preload->setCalls({[failed](int) {
            if (failed) *failed = true;
        }});
        scene->addChild(preload);
        preload->preLoad(questId);
        return preload;
    }

    testsupport::TempFolder folder;
    Journal journal;
};

TEST_F(BattlePreloadTest, TheMapAndGridAreReadyBeforeTheFirstFrameAndTheBarRunsFiftyFrames) {
    BattlePreload* preload = start(7201);
    // No frame has run yet, so this first notice was posted from within preLoad itself. The second
    // one must not be there.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"onBattlePreloadEnd"}));
    const TDMapData* map = MapDataManager::sharedDirector()->getCurrentMapData();
    ASSERT_NE(map, nullptr);
    // The file's gridNum "7,11" is columns then rows, and its gridSize "100,90" is width then
    // height.
    EXPECT_EQ(GridManager::sharedDirector()->getColNum(), 7);
    EXPECT_EQ(GridManager::sharedDirector()->getRowNum(), 11);
    EXPECT_EQ(Grid::getGridWidth(), 100);
    EXPECT_EQ(Grid::getGridHeight(), 90);
    // At the height of 960 set in SetUp the grid isn't raised: (960 - 960) * 0.8 = 0.
    EXPECT_EQ(GridManager::sharedDirector()->getGridOffestY(), 0);
    EXPECT_EQ(preload->getStepTotal(), 50);

    UI_battlePreload* layout = preload->getLayout();
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(layout->getMc_bar(), nullptr);
    EXPECT_FLOAT_EQ(layout->getMc_bar()->getScaleX(), 0.0f);
    nak2000::NAK_Animation* figure = preload->getFigure();
    ASSERT_NE(figure, nullptr);
    // The figure stands 60 above the bar's background.
    EXPECT_FLOAT_EQ(figure->getPositionX(), layout->getMc_bg()->getPositionX());
    EXPECT_FLOAT_EQ(figure->getPositionY(), layout->getMc_bg()->getPositionY() + 60);
    // Read before any frame runs, as the expected position below is measured from this start.
    const float startX = preload->getFigureStartX();

    runFrames(25);
    EXPECT_EQ(preload->getStepCount(), 25);
    // 25 of 50: half the bar, and the figure 240 of the 480 pixels on (a whole number).
    EXPECT_FLOAT_EQ(layout->getMc_bar()->getScaleX(), 0.5f);
    // The sum is truncated, not the distance alone: a start of 80.5 would give 320, not 320.5.
    EXPECT_FLOAT_EQ(figure->getPositionX(), static_cast<float>(static_cast<int>(startX + 240)));
    runFrames(24);
    // After 49 frames the second notice is still due; the 50th frame posts it.
    EXPECT_EQ(journal.events.size(), 1u);
    runFrames(1);
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"onBattlePreloadEnd", "onBattlePreloadUIRemoved"}));
    EXPECT_FLOAT_EQ(layout->getMc_bar()->getScaleX(), 1.0f);
    // Unscheduled: no second notice, the count stays.
    runFrames(10);
    EXPECT_EQ(journal.events.size(), 2u);
    EXPECT_EQ(preload->getStepCount(), 50);
}

TEST_F(BattlePreloadTest, OnATallWindowTheGridIsRaisedAndAMapWithoutSizesIsFiveByNine) {
    // Replaces the fixture's 960 and must come before start, since preLoad works out the grid's
    // offset from the height.
    battletest::useHeight(1136);
    start(7204);
    // (1136 - 960) * 0.8 = 140.8, truncated.
    EXPECT_EQ(GridManager::sharedDirector()->getGridOffestY(), 140);
    // The map here is a bare "<map/>", so these values are the defaults and not read from the
    // file.
    EXPECT_EQ(GridManager::sharedDirector()->getColNum(), 5);
    EXPECT_EQ(GridManager::sharedDirector()->getRowNum(), 9);
    EXPECT_EQ(Grid::getGridWidth(), 106);
}

TEST_F(BattlePreloadTest, TheScreenShowsATipOfThePreloadTable) {
    // One hero row and one tip row: whatever the random draw, the hero is 7301 and the tip is
    // the second row's.
    Table_Manager* tables = Table_Manager::getInstance();
    // Both tables must be filled before start, because the tip is checked without running a frame.
    tables->parseTXTData("battlePreload.txt", "h\nh\nh\n1\t1\t7301\n2\t2\t先手者胜\n");
    tables->parseTXTData("heroInfo.txt", "h\nh\nh\n7301\t疾风\t1\t0\t0\t3\n");
    BattlePreload* preload = start(7201);
    ASSERT_NE(preload->getLayout()->getTxt_info(), nullptr);
    EXPECT_EQ(preload->getLayout()->getTxt_info()->getString(), "先手者胜");
}

TEST_F(BattlePreloadTest, ABarOfNoFramesStaysEmpty) {
    BattlePreload* preload = start(7201);
    // A total of 0 must not lead to a division: the bar stays at 0. Below, 70 of 50 would be 1.4
    // and is held at 1.
    preload->updatePreloadPross(10, 0);
    EXPECT_FLOAT_EQ(preload->getLayout()->getMc_bar()->getScaleX(), 0.0f);
    preload->updatePreloadPross(70, 50);
    EXPECT_FLOAT_EQ(preload->getLayout()->getMc_bar()->getScaleX(), 1.0f);
}

TEST_F(BattlePreloadTest, AQuestWithoutAMapPostsNothingAndTellsTheModule) {
    struct Case {
        int quest;
        const char* log;
    };
    // The three ways to have no map, in turn: no table row, a row with a blank name, and a name
    // whose file is missing.
    const Case cases[] = {{7299, "quest 7299 has no questMapConfig row"},
                          {7203, "quest 7203 names no map"},
                          {7202, "map file \"mapDatas/bp_none.mt\" cannot be read"}};
    // The map manager is shared, and a map left by an earlier test would make the null check at
    // the end fail.
    MapDataManager::sharedDirector()->clearMapData();
    for (const Case& c : cases) {
        journal.events.clear();
        bool failed = false;
        BattlePreload* preload = nullptr;
        // The preload runs inside logOf so that its messages are captured; the pointer is handed
        // out through the reference capture.
        const std::string log = logOf([&] { preload = start(c.quest, &failed); });
        EXPECT_TRUE(failed) << c.quest;
        EXPECT_NE(log.find(c.log), std::string::npos) << log;
        EXPECT_NE(log.find("has no map; the battle does not start"), std::string::npos) << log;
        // Sixty frames are more than the 50 a bar takes, so a bar scheduled by mistake would have
        // moved the count and posted its notice by now.
        runFrames(60);
        EXPECT_TRUE(journal.events.empty()) << c.quest;
        EXPECT_EQ(preload->getStepCount(), 0);
    }
    // The map file that cannot be read leaves no map where none was.
    EXPECT_EQ(MapDataManager::sharedDirector()->getCurrentMapData(), nullptr);
}

TEST_F(BattlePreloadTest, DestructionDropsTheScreensAssetsAndTheFigureFile) {
    {
        // Created without start, since a parent scene would hold a reference of its own and keep
        // the preload alive past the release below.
        BattlePreload* preload = BattlePreload::create();
        preload->retain();
        preload->preLoad(7201);
        // Shows that the layout and the figure file really were cached, without which the checks
        // after the block would prove nothing.
        EXPECT_TRUE(battletest::cachedLayout("UI_battlePreload_640x960.xml"));
        EXPECT_NE(nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssetsMap(
                      "battlePreloadAnim.xml"),
                  nullptr);
        preload->release();
        // Draining gives up the references still held by the pool, so the destructor has run
        // before the caches are looked at again.
        engine::AutoreleasePool::shared().drain();
    }
    EXPECT_FALSE(battletest::cachedLayout("UI_battlePreload_640x960.xml"));
    EXPECT_EQ(nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssetsMap(
                  "battlePreloadAnim.xml"),
              nullptr);
}

}  // namespace
