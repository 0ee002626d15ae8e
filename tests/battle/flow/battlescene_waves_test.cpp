// The scene's waves: the banner rules by battle type, a wave's dialogue pausing the battle
// until its end, births on their start cells walking their roads to the goal, the lives lost
// there before the win check, a refused map change that leaves the battle on its map, the three
// wave modes, the deaths with their animations, monsters
// already gone, and the new-tower monster level (wave_levels.py).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/flow/battlescene.h"
#include "battle/flow/battleui.h"
#include "battle/flow/monsterroads.h"
#include "battle/flow/monsterwavecreater.h"
#include "battle/map/grid.h"
#include "battle/map/tdmapdata.h"
#include "battle/units/monster.h"
#include "battle/units/monstermanager.h"
#include "battle/units/scenespritemanager.h"
#include "battleflow_fixture.h"
#include "battlescene_waves_fixture.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "config/table_manager.h"
#include "engine/text/labelbmfont.h"
#include "layouts/UI_battle.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "support/temp_folder.h"

namespace {

using battletest::monsterRow;
using battletest::tableText;
using wavetest::groupRow;
using wavetest::questRow;
using wavetest::waveRow;

constexpr int kWalkQuest = 7401;   // one wave, one walking monster
constexpr int kModeOne = 7402;     // two waves of a standing monster, wave mode 1
constexpr int kModeZero = 7403;    // the same waves, mode 0
constexpr int kModeTwo = 7404;     // the same waves, mode 2
constexpr int kTowerQuest = 7405;  // one wave of monster 92, whose rows carry levels
constexpr int kSecondWaveWait = 300;
constexpr int kDialogueWave = 7505;
constexpr int kWaveDialogue = 7;
// Monster 92 at level 83 (floor 10, hard, player level 30, no bonus).
constexpr int kLevelledMonster = 9283;

class WaveTest : public wavetest::WaveSceneTest {
protected:
    void SetUp() override {
        WaveSceneTest::SetUp();
        loadQuests({questRow(kWalkQuest, "7501", 0), questRow(kModeOne, "7502_7503", 1),
                    questRow(kModeZero, "7502_7503", 0), questRow(kModeTwo, "7502_7503", 2),
                    questRow(kTowerQuest, "7504", 0), questRow(kFirstBattleQuestId, "", 0)},
                   "7401:7402:7403:7404:7405:9999",
                   {waveRow(7501, "7601", 10, 0), waveRow(7502, "7602", 10, 0),
                    waveRow(7503, "7603", kSecondWaveWait, 0), waveRow(7504, "7604", 10, 0),
                    waveRow(kDialogueWave, "0", 0, kWaveDialogue)},
                   {groupRow(7601, "2_5", 0, std::to_string(battletest::kMonsterPlain), 0),
                    groupRow(7602, "2_5", 0, std::to_string(battletest::kMonsterStill), 0),
                    groupRow(7603, "2_5", 0, std::to_string(battletest::kMonsterStill), 0),
                    groupRow(7604, "2_5", 0, "92", 0)});
        loadMap("wave_road.mt");
    }

    // Ticks one at a time until the condition holds, at most `limit`; the ticks taken.
    template <class Condition>
    int tickUntil(Condition condition, int limit) {
        for (int taken = 1; taken <= limit; ++taken) {
            ticks(1);
            if (condition()) return taken;
        }
        return -1;
    }
    static const std::vector<uint64_t>& monsters() {
        return MonsterManager::sharedDirector()->getMonsterIDList();
    }
    // The display's wave text.
    static std::string waveInfo(BattleScene* scene) {
        nak2000::NAK_ImageLabel* label = scene->battleUI->getBattleLayout()->getTxt_waveInfo();
        if (label == nullptr) return "(no label)";
        return label->getLabel() ? label->getLabel()->getString() : "(no font)";
    }
    static bool recorded(const BattleScene* scene, const std::string& file) {
        const auto& names = scene->animAssetNames;
        return std::find(names.begin(), names.end(), file) != names.end();
    }
};

TEST_F(WaveTest, TheBannerShowsByBattleType) {
    struct Case {
        BattleType type;
        int quest;
        std::vector<int> banners;
    };
    const Case cases[] = {
        {kRuneDungeonBattle, kWalkQuest, {1, 2, 3}},
        {kDungeonBattle, kWalkQuest, {3}},
        {kMoveStepBattle, kWalkQuest, {3}},
        {kDungeonBattle, kFirstBattleQuestId, {}},
    };
    const Table_tollgateWaveInfo* wave =
        Table_Manager::getInstance()->getTable_tollgateWaveInfo(7501);
    ASSERT_NE(wave, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " quest " + std::to_string(c.quest));
        BattleScene* scene = setUpScene(c.type, c.quest);
        shown.clear();
        for (int number = 1; number <= 3; ++number) scene->onNextWave(wave, number, 3);
        std::vector<std::string> expected;
        for (int number : c.banners)
            expected.push_back("show ui_battle_round " + std::to_string(number) + " 3");
        EXPECT_EQ(linesStartingWith("show ui_battle_round"), expected);
        EXPECT_EQ(scene->currentWave, 3);
        // A wave without a dialogue opens none.
        EXPECT_TRUE(linesStartingWith("show ui_battleDialog").empty());
        dropScene();
    }
}

TEST_F(WaveTest, AWaveDialoguePausesTheBattleUntilItEnds) {
    BattleScene* scene = setUpScene(kDungeonBattle, kWalkQuest);
    scene->onNextWave(Table_Manager::getInstance()->getTable_tollgateWaveInfo(kDialogueWave), 1, 2);
    EXPECT_TRUE(wasShown(dialogShown(kWaveDialogue)));
    EXPECT_EQ(scene->getPauseReasons(), BattleScene::kPauseDialogue);
    EXPECT_EQ(scene->currentWave, 1);

    // A payload of another class is no dialogue end.
    UIComponentPara foreign;
    engine::NotificationCenter::getInstance()->postNotification("onBattleDialogEnd", &foreign);
    EXPECT_TRUE(scene->isBattlePaused());
    EXPECT_FALSE(wasShown("hide ui_battleDialog"));

    // The real one: released by the scene, the battle resumed, the screen hidden.
    auto* data = new BattleDialogNotifyData();
    data->dialogId = kWaveDialogue;
    data->retain();
    engine::NotificationCenter::getInstance()->postNotification("onBattleDialogEnd", data);
    EXPECT_EQ(data->getReferenceCount(), 1u);
    data->release();
    EXPECT_FALSE(scene->isBattlePaused());
    EXPECT_TRUE(wasShown("hide ui_battleDialog"));

    // A dialogue's end leaves the player's own pause alone.
    scene->setBattlePause(true);
    scene->showBattleDialog(kWaveDialogue);
    postDialogEnd(kWaveDialogue);
    EXPECT_EQ(scene->getPauseReasons(), BattleScene::kPausePlayer);
}

TEST_F(WaveTest, ABirthWalksItsRoadAndTheGoalCostsLivesBeforeTheWin) {
    // A replay of the last lost level: wave 1's roads are marked.
    MainCharacter::getInstance()->lastBattleMark = kWalkQuest;
    BattleScene* scene = setUpScene(kDungeonBattle, kWalkQuest);
    engine::Node* marks = engine::Node::create();
    scene->addChild(marks);
    scene->getMonsterRoads()->setRoadMarkNode(marks);
    scene->startBattle();
    const int born = tickUntil([] { return !monsters().empty(); }, 100);
    ASSERT_GT(born, 0);
    const uint64_t id = monsters().front();
    Monster* monster = Monster::getMonsterByAttackTargetID(id);
    ASSERT_NE(monster, nullptr);
    // The table's "2_5" counts rows from the top: row 9 - 5 - 1 = 3 of the grid.
    EXPECT_EQ(monster->getCurrentGrid(), GridManager::sharedDirector()->getGridAt(2, 3));
    EXPECT_TRUE(monster->isMoving());
    EXPECT_TRUE(SceneSpriteManager::sharedDirector()->isInSceneObject(monster));
    // One mark on each of the road's four cells.
    EXPECT_EQ(marks->getChildrenCount(), 4u);
    // The only monster of the only wave: the last birth starts the win check and drops the
    // wave controller.
    EXPECT_TRUE(scene->allWavesBorn);
    EXPECT_EQ(scene->waveCreater, nullptr);
    EXPECT_NE(scene->surplusMonsterTimerId, 0u);

    // The road's cells, in walking order, down column 2 to the goal at row 0.
    std::vector<Grid*> walked = {monster->getCurrentGrid()};
    const int walk = tickUntil(
        [&] {
            Monster* still = Monster::getMonsterByAttackTargetID(id);
            if (still == nullptr) return true;
            const engine::Point at = still->getPosition();
            Grid* cell = GridManager::sharedDirector()->getGrid(at.x, at.y);
            if (cell != nullptr && cell != walked.back()) walked.push_back(cell);
            return false;
        },
        3000);
    ASSERT_GT(walk, 0);
    GridManager* grid = GridManager::sharedDirector();
    EXPECT_EQ(walked, (std::vector<Grid*>{grid->getGridAt(2, 3), grid->getGridAt(2, 2),
                                          grid->getGridAt(2, 1), grid->getGridAt(2, 0)}));
    // One life for the monster (lifeDamage 1), taken before any win check.
    EXPECT_EQ(scene->lifeCount, 9);
    EXPECT_TRUE(monsters().empty());
    const int arrived = born + walk;
    int ended = arrived;
    if (scene->battleState != BattleScene::kStateEnded) {
        const int more = tickUntil([scene] { return scene->isBattleEnd(); }, 61);
        ASSERT_GT(more, 0);
        ended += more;
    }
    // The check timer was made in the update of the last birth: it first runs one update
    // later and then every 60; the win comes at the first check after the arrival.
    EXPECT_EQ((ended - born - 1) % 60, 0) << "born " << born << ", ended " << ended;
    EXPECT_LT(ended - arrived, 60);
    // Nine lives left: three stars.
    EXPECT_EQ(linesStartingWith("result"), std::vector<std::string>{"result 1 3"});
}

TEST_F(WaveTest, AChangeToABrokenMapLeavesTheBattleOnItsMap) {
    BattleScene* scene = setUpScene(kDungeonBattle, kWalkQuest);
    scene->startBattle();
    const TDMapData* map = MapDataManager::sharedDirector()->getCurrentMapData();
    ASSERT_NE(map, nullptr);
    // mapDatas/broken.mt is not well-formed XML: one line names it, and the map stays.
    const std::string log = battletest::logOf([scene] { scene->modifyBattleMap("broken"); });
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("\"mapDatas/broken.mt\""), std::string::npos) << log;
    EXPECT_EQ(MapDataManager::sharedDirector()->getCurrentMapData(), map);

    // The wave's monster is born on its start cell and walks its road to the goal.
    const int born = tickUntil([] { return !monsters().empty(); }, 100);
    ASSERT_GT(born, 0);
    const uint64_t id = monsters().front();
    Monster* monster = Monster::getMonsterByAttackTargetID(id);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->getCurrentGrid(), GridManager::sharedDirector()->getGridAt(2, 3));
    EXPECT_TRUE(monster->isMoving());
    const int walk =
        tickUntil([id] { return Monster::getMonsterByAttackTargetID(id) == nullptr; }, 3000);
    ASSERT_GT(walk, 0);
    EXPECT_EQ(scene->lifeCount, 9);
}

TEST_F(WaveTest, TheWaveModeDecidesWhenTheNextWaveComes) {
    struct Case {
        int quest;
        const char* name;
    };
    for (const Case& c :
         {Case{kModeOne, "mode 1"}, Case{kModeZero, "mode 0"}, Case{kModeTwo, "mode 2"}}) {
        SCOPED_TRACE(c.name);
        BattleScene* scene = setUpScene(kDungeonBattle, c.quest);
        scene->startBattle();
        ASSERT_NE(scene->waveCreater, nullptr);
        EXPECT_EQ(scene->waveCreater->isAutoNextWave(), c.quest == kModeZero);
        EXPECT_EQ(waveInfo(scene), "1/2");
        int now = tickUntil([scene] { return scene->currentWave == 1; }, 100);
        ASSERT_GT(now, 0);
        const int firstWave = now;
        const int born = tickUntil([] { return !monsters().empty(); }, 10);
        ASSERT_GE(born, 0);
        now += std::max(born, 0);
        ticks(100 - (now - firstWave));
        now = firstWave + 100;
        ASSERT_EQ(monsters().size(), 1u);
        // The monster stands (walk speed 0) until it is killed.
        scene->onMonsterDead(monsters().front(), 0);
        EXPECT_TRUE(monsters().empty());
        EXPECT_TRUE(recorded(scene, "monster_die.xml"));
        const int killed = now;
        // The wave's timer of 300: made in update u, first run in u + 1, done 300 runs later.
        int expected = 0;
        if (c.quest == kModeOne) {
            expected = killed;  // at once
        } else if (c.quest == kModeZero) {
            expected = firstWave + kSecondWaveWait + 1;  // its own timer from wave 1
        } else {
            expected = killed + kSecondWaveWait + 1;  // its own delay from the kill
        }
        if (expected > now) {
            ticks(expected - 1 - now);
            EXPECT_EQ(scene->currentWave, 1) << "one update before " << expected;
            ticks(1);
        }
        EXPECT_EQ(scene->currentWave, 2) << "at " << expected;
        EXPECT_EQ(waveInfo(scene), "2/2");
        dropScene();
    }
}

TEST_F(WaveTest, DeathsPlayTheirAnimationAndMonstersAlreadyGoneAreIgnored) {
    BattleScene* scene = setUpScene(kDungeonBattle, kWalkQuest);
    scene->startBattle();
    const uint64_t plain = addMonster(battletest::kMonsterPlain, 1, 1);
    const uint64_t boss = addMonster(battletest::kMonsterBoss, 3, 1);
    engine::Node* above = SceneSpriteManager::sharedDirector()->getAboveObjectContainer();
    ASSERT_NE(above, nullptr);
    const size_t aboveBefore = above->getChildrenCount();

    scene->onMonsterDead(plain, 0);
    EXPECT_TRUE(recorded(scene, "monster_die.xml"));
    EXPECT_FALSE(recorded(scene, "boss_die.xml"));
    EXPECT_EQ(above->getChildrenCount(), aboveBefore + 1);  // the death animation
    scene->onBossMonsterDead(boss);
    EXPECT_TRUE(recorded(scene, "boss_die.xml"));
    EXPECT_TRUE(monsters().empty());
    const size_t namesAfter = scene->animAssetNames.size();

    // Dead or removed monsters, and an id that never named one.
    scene->onMonsterDead(plain, 0);
    scene->onBossMonsterDead(boss);
    scene->onMonsterMoveEnd(plain);
    scene->onMonsterMoveEnd(boss);
    scene->onMonsterMoveEnd(987654321);
    EXPECT_EQ(scene->lifeCount, 10);
    EXPECT_EQ(scene->battleState, BattleScene::kStateFighting);
    EXPECT_EQ(scene->animAssetNames.size(), namesAfter);

    // A monster that arrives after it was removed costs nothing either.
    const uint64_t late = addMonster(battletest::kMonsterBoss, 2, 2);
    MonsterManager::sharedDirector()->removeMonster(late);
    scene->onMonsterMoveEnd(late);
    EXPECT_EQ(scene->lifeCount, 10);
}

TEST_F(WaveTest, TheHeroThatKillsAMonsterCountsTheKill) {
    BattleScene* scene = setUpScene(kDungeonBattle, kWalkQuest);
    scene->startBattle();
    const uint64_t first = addHero(battletest::kHeroPlain, kCarmpTypePlayer, 0, 0);
    const uint64_t second = addHero(battletest::kHeroPlain, kCarmpTypePlayer, 4, 0);
    const uint64_t a = addMonster(battletest::kMonsterPlain, 1, 1);
    const uint64_t b = addMonster(battletest::kMonsterPlain, 2, 1);
    const uint64_t c = addMonster(battletest::kMonsterPlain, 3, 1);

    scene->onMonsterDead(a, second);
    scene->onMonsterDead(b, second);
    scene->onMonsterDead(b, first);  // already gone: no kill
    scene->onMonsterDead(c, 0);      // no killer known: nobody counts it
    EXPECT_EQ(hero(first)->getKillNum(), 0);
    EXPECT_EQ(hero(second)->getKillNum(), 2);
    // The result's best hero is the one that killed most, not the first of the list.
    EXPECT_EQ(WarriorManager::sharedDirector()->getKillMostWarriorID(), second);
}

TEST_F(WaveTest, ABossKilledThroughTheCameraExplodesAtTheFocus) {
    // The explosion's effect file, made from data/wave/ccb/BOSSbaozha.json.
    testsupport::TempFolder folder;
    ASSERT_TRUE(folder.ok());
    mkdir((folder.path() + "ccb").c_str(), 0755);
    const std::string command = "python3 '" KESRA_SOURCE_DIR
                                "/tests/support/make_ccbi.py' '" KESRA_TEST_DATA_DIR
                                "/wave/ccb/BOSSbaozha.json' '" +
                                folder.path() + "ccb/BOSSbaozha.ccbi'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    if (!AnimateActionManager::getInstance()->isReady()) {
        ASSERT_TRUE(AnimateActionManager::getInstance()->init());
    }
    auto* files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    paths.insert(paths.begin(), folder.path());
    files->setSearchPaths(paths);

    BattleScene* scene = setUpScene(kDungeonBattle, kWalkQuest);
    scene->startBattle();
    engine::Node* above = SceneSpriteManager::sharedDirector()->getAboveObjectContainer();
    auto explosions = [above] {
        std::vector<BOSSBaoZha*> found;
        for (engine::Node* child : above->getChildren()) {
            if (auto* node = dynamic_cast<BOSSBaoZha*>(child)) found.push_back(node);
        }
        return found;
    };
    scene->cameraFocus = engine::Point(250, 420);
    const uint64_t boss = addMonster(battletest::kMonsterBoss, 2, 4);
    ASSERT_TRUE(Monster::getMonsterByAttackTargetID(boss)->canAddBossExplode());
    scene->onBossMonsterDead(boss);
    const std::vector<BOSSBaoZha*> found = explosions();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->getPosition(), engine::Point(250, 420));
    EXPECT_EQ(found[0]->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(found[0]->getZOrder(), 100);
    EXPECT_TRUE(recorded(scene, "boss_die.xml"));
    EXPECT_TRUE(monsters().empty());
    // An ordinary monster through the same path: its death, no explosion.
    const uint64_t plain = addMonster(battletest::kMonsterPlain, 1, 4);
    scene->onBossMonsterDead(plain);
    EXPECT_EQ(explosions().size(), 1u);
    EXPECT_TRUE(recorded(scene, "monster_die.xml"));
}

TEST_F(WaveTest, NewTowerMonsterLevelsFollowTheFloorTable) {
    const auto rows = naktest::pythonTableIn("battle", "wave_levels.py");
    ASSERT_FALSE(rows.empty()) << "wave_levels.py did not run";
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 5u);
        const int player = std::stoi(row[0]), bonus = std::stoi(row[1]);
        const int floor = std::stoi(row[2]), difficulty = std::stoi(row[3]);
        EXPECT_EQ(BattleScene::newTowerMonsterLevel(player, bonus, floor, difficulty),
                  std::stoi(row[4]))
            << "level " << player << ", bonus " << bonus << ", floor " << floor << ", difficulty "
            << difficulty;
    }
}

TEST_F(WaveTest, ANewTowerFloorBornsTheMonstersOfItsLevel) {
    // The fixture's monsters and the levelled row of monster 92.
    Table_Manager::getInstance()->parseTXTData(
        "monsterInfo.txt", tableText({monsterRow(battletest::kMonsterPlain, 60, 1000, 1, 1),
                                      monsterRow(battletest::kMonsterBoss, 30, 5000, 3, 2),
                                      monsterRow(battletest::kMonsterStill, 0, 500, 1, 1),
                                      monsterRow(kLevelledMonster, 0, 500, 1, 1)}));
    battletest::provideUnitAssets(kLevelledMonster);
    MainCharacter::getInstance()->getBaseInfo().level = 30;
    FubenManager* dungeons = FubenManager::getInstance();
    dungeons->getNewFuWenData().set_curlevel(10);
    dungeons->newTowerDifficulty = 2;
    dungeons->towerAttributeBonus = 0;
    BattleScene* scene = setUpScene(kNewTowerBattle, kTowerQuest);
    scene->startBattle();
    ASSERT_GT(tickUntil([] { return !monsters().empty(); }, 100), 0);
    Monster* monster = Monster::getMonsterByAttackTargetID(monsters().front());
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->getAssetsName(), "warrior_" + std::to_string(kLevelledMonster) + ".xml");
    MainCharacter::getInstance()->getBaseInfo().level = 0;
    dungeons->newTowerDifficulty = 0;
}

}  // namespace
