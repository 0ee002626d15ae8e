// The first battle, quest 9999: the script from the monsters' entrance to the ordinary end,
// with the dialogue ends posted as the dialogue screen would, no data report sent; the
// passing rule of dialogue 54; and the boss row, its cell or the staged hero missing, each
// skipped without leaving the script waiting.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/flow/battledatareport.h"
#include "battle/flow/battlescene.h"
#include "battle/map/grid.h"
#include "battle/units/monster.h"
#include "battle/units/monstermanager.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warrior.h"
#include "battle/units/warriormanager.h"
#include "battlescene_waves_fixture.h"
#include "config/table_manager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "net/recordingsender.h"

namespace {

using battletest::monsterRow;
using battletest::tableText;

constexpr int kMonsterRow = 10;
constexpr int kBossRow = 2;
constexpr int kReportCommand = 10185;
// The nine monsters' cells, in the script's order.
constexpr int kMonsterCells[9][2] = {{1, 5}, {2, 5}, {3, 5}, {1, 6}, {2, 6},
                                     {3, 6}, {1, 7}, {2, 7}, {3, 7}};
// The staged hero's cell: the first of the map's hero places ("0_4" and "4_4" of the file,
// taken from the highest column down), below the monsters and beside their roads.
constexpr int kHeroColumn = 4;
constexpr int kHeroRow = 4;

// The commands of `sender` whose id (the first two bytes, low byte first) is `id`.
int commandsWithId(const testsupport::RecordingSender& sender, unsigned id) {
    int found = 0;
    for (const auto& command : sender.sent) {
        if (command.size() >= 2 && (unsigned(command[0]) | unsigned(command[1]) << 8) == id)
            ++found;
    }
    return found;
}

class FirstBattleTest : public wavetest::WaveSceneTest {
protected:
    void SetUp() override {
        WaveSceneTest::SetUp();
        loadQuests({wavetest::questRow(kFirstBattleQuestId, "", 0)}, "9999", {}, {});
        loadMonsters(false);
        battletest::provideUnitAssets(kMonsterRow);
        battletest::provideUnitAssets(kBossRow);
        loadMap("wave_first.mt");
        GatewaySender::install(&sender);
    }
    void TearDown() override {
        GatewaySender::install(nullptr);
        WaveSceneTest::TearDown();
        lineUp({});
    }
    // The player's line-up: one card per hero id, in this order.
    void lineUp(const std::vector<int>& heroIds) { battletest::setLineUp(cards_, heroIds, 7100); }
    // A touch ending on the cell, as the module routes it to the scene.
    static void touch(BattleScene* scene, Grid* cell) {
        ASSERT_NE(cell, nullptr);
        engine::Point at = cellCentre(cell->getColIndex(), cell->getRowIndex());
        if (scene->scrollView != nullptr) at.y += scene->scrollView->getContentOffset().y;
        ASSERT_EQ(scene->gridAtTouch(at), cell);
        scene->onTouchEndBattleScene(at);
    }
    // The field's monsters, the script's ordinary monster (health enough to outlive the
    // heroes, one life at the goal) and, when asked, its boss (no life at the goal).
    static void loadMonsters(bool withBoss) {
        std::vector<std::string> rows = {monsterRow(battletest::kMonsterPlain, 60, 1000, 1, 1),
                                         monsterRow(battletest::kMonsterBoss, 30, 5000, 3, 2),
                                         monsterRow(battletest::kMonsterStill, 0, 500, 1, 1),
                                         monsterRow(kMonsterRow, 60, 1000000, 1, 1)};
        if (withBoss) rows.push_back(monsterRow(kBossRow, 60, 1000000, 0, 2));
        Table_Manager::getInstance()->parseTXTData("monsterInfo.txt", tableText(rows));
    }
    template <class Condition>
    int framesUntil(Condition condition, int limit) {
        for (int taken = 1; taken <= limit; ++taken) {
            frames(1);
            if (condition()) return taken;
        }
        return -1;
    }
    // The largest hero gravity y minus monster gravity y over the units on the field.
    static float largestPass() {
        float largest = -1e9f;
        for (uint64_t monsterID : MonsterManager::sharedDirector()->getMonsterIDList()) {
            Monster* monster = Monster::getMonsterByAttackTargetID(monsterID);
            if (monster == nullptr) continue;
            for (uint64_t heroID : WarriorManager::sharedDirector()->getWarriorIDList()) {
                if (Warrior* hero = Warrior::getWarriorByAttackTargetID(heroID))
                    largest = std::max(
                        largest, hero->getGravityPoint(true).y - monster->getGravityPoint(true).y);
            }
        }
        return largest;
    }
    // Set up and started as the module does for the first battle.
    BattleScene* startFirstBattle() {
        BattleScene* scene = setUpScene(kDungeonBattle, kFirstBattleQuestId);
        scene->readyToBattle();
        return scene;
    }

    testsupport::RecordingSender sender;

private:
    std::vector<uint64_t> cards_;
};

TEST_F(FirstBattleTest, AMissingBossRowOrCellSkipsTheBossStep) {
    // The rows of a table only accumulate: this test runs before any other of the program
    // loads the boss row, and the missing row comes first.
    for (bool rowMissing : {true, false}) {
        SCOPED_TRACE(rowMissing ? "no boss row" : "no cell 2_8");
        if (!rowMissing) {
            loadMonsters(true);
            GridManager::sharedDirector()->init(5, 8);  // rows 0 to 7 only
        }
        BattleScene* scene = startFirstBattle();
        scene->addFirstBattleBossMonster();
        EXPECT_EQ(scene->tutorialBossId, 0u);
        // The script goes on to the checks the boss's dialogue would have started.
        EXPECT_NE(scene->surplusMonsterTimerId, 0u);
        EXPECT_NE(scene->monsterBackTimerId, 0u);
        EXPECT_FALSE(wasShown(dialogShown(53)));
        dropScene();
        GridManager::sharedDirector()->init(5, 9);
    }
}

TEST_F(FirstBattleTest, TheScriptRunsFromTheEntranceToTheEnd) {
    loadMonsters(true);
    lineUp({battletest::kHeroPlain});
    BattleScene* scene = startFirstBattle();
    ASSERT_EQ(scene->battleState, BattleScene::kStateFighting);
    EXPECT_FALSE(scene->movesEnabled);
    EXPECT_EQ(scene->waveCreater, nullptr);
    EXPECT_EQ(scene->getDataReport()->getReportTimerId(), 0u);
    // The set-up places no hero: the line-up comes with the script.
    EXPECT_TRUE(WarriorManager::sharedDirector()->getWarriorIDList().empty());

    // 1. Nine monsters above the units, three cells above their own cells, coming down.
    ASSERT_EQ(scene->tutorialMonsterCount, 9);
    ASSERT_EQ(scene->tutorialMonsterIds.size(), 9u);
    GridManager* grid = GridManager::sharedDirector();
    SceneSpriteManager* layers = SceneSpriteManager::sharedDirector();
    const float cell = static_cast<float>(Grid::getGridHeight());
    for (size_t i = 0; i < 9; ++i) {
        Monster* monster = Monster::getMonsterByAttackTargetID(scene->tutorialMonsterIds[i]);
        ASSERT_NE(monster, nullptr);
        EXPECT_EQ(monster->getParent(), layers->getAboveObjectContainer());
        const engine::Point centre =
            grid->getGridPosition(kMonsterCells[i][0], kMonsterCells[i][1]);
        EXPECT_FLOAT_EQ(monster->getPosition().x, centre.x);
        EXPECT_FLOAT_EQ(monster->getPosition().y, centre.y + 3 * cell);
    }
    // Dialogue 50 only once all nine have arrived.
    const int entrance = framesUntil(
        [&] {
            if (wasShown(dialogShown(50))) return true;
            EXPECT_LT(scene->tutorialMonstersArrived, 9);
            return false;
        },
        600);
    ASSERT_GT(entrance, 0);
    EXPECT_EQ(scene->tutorialMonstersArrived, 9);
    for (size_t i = 0; i < 9; ++i) {
        Monster* monster = Monster::getMonsterByAttackTargetID(scene->tutorialMonsterIds[i]);
        const engine::Point centre =
            grid->getGridPosition(kMonsterCells[i][0], kMonsterCells[i][1]);
        EXPECT_NEAR(monster->getPosition().y, centre.y, 0.01);
    }
    EXPECT_EQ(scene->getPauseReasons(), BattleScene::kPauseDialogue);

    // 2-3. The monsters join the sorted objects, the line-up is placed and the staged hero
    // flashes in from the bottom edge.
    postDialogEnd(50);
    EXPECT_EQ(scene->getPauseReasons(), BattleScene::kPauseTutorial);
    for (uint64_t id : scene->tutorialMonsterIds)
        EXPECT_TRUE(layers->isInSceneObject(Monster::getMonsterByAttackTargetID(id)));
    ASSERT_GT(framesUntil([scene] { return scene->tutorialMonstersAtHero == 9; }, 5), 0);
    Warrior* hero = WarriorManager::sharedDirector()->getFirstBattleWarrior();
    ASSERT_NE(hero, nullptr);
    const uint64_t heroID = hero->getAttackTargetID();
    const engine::Point heroAt = cellCentre(kHeroColumn, kHeroRow);
    EXPECT_FALSE(hero->canFight());
    EXPECT_FALSE(hero->canSkill());
    EXPECT_TRUE(hero->isFlash());
    EXPECT_LT(hero->getPosition().y, heroAt.y);
    ASSERT_GT(framesUntil([hero] { return !hero->isFlash(); }, 400), 0);
    EXPECT_FLOAT_EQ(hero->getPosition().x, heroAt.x);
    EXPECT_FLOAT_EQ(hero->getPosition().y, heroAt.y);

    // 4-5. The entrance's shake opens dialogue 51; its end wakes the field.
    ASSERT_GT(framesUntil([this] { return wasShown(dialogShown(51)); }, 300), 0);
    EXPECT_EQ(scene->getPauseReasons(), BattleScene::kPauseTutorial | BattleScene::kPauseDialogue);
    postDialogEnd(51);
    EXPECT_FALSE(scene->isBattlePaused());
    EXPECT_TRUE(hero->canFight());
    for (uint64_t id : scene->tutorialMonsterIds)
        EXPECT_TRUE(Monster::getMonsterByAttackTargetID(id)->isMoving());
    // Dialogue 52 after 360 ticks: the timer's first run starts its clock.
    ticks(360);
    EXPECT_FALSE(wasShown(dialogShown(52)));
    ticks(1);
    EXPECT_TRUE(wasShown(dialogShown(52)));

    // 6-7. The skills wake; 360 ticks later the boss comes down onto the field.
    postDialogEnd(52);
    EXPECT_TRUE(hero->canSkill());
    EXPECT_TRUE(hero->allwaysFightSkill());
    ticks(360);
    EXPECT_EQ(scene->tutorialBossId, 0u);
    ticks(1);
    ASSERT_NE(scene->tutorialBossId, 0u);
    Monster* boss = Monster::getMonsterByAttackTargetID(scene->tutorialBossId);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(layers->isInSceneObject(boss));
    const engine::Point bossCell = grid->getGridPosition(2, 8);
    EXPECT_FLOAT_EQ(boss->getPosition().y, bossCell.y + cell);
    ASSERT_GT(framesUntil([hero] { return !hero->allwaysFightSkill(); }, 200), 0);
    EXPECT_NEAR(boss->getPosition().y, bossCell.y - 2 * cell, 0.01);

    // 8. The boss's shake opens dialogue 53; its end sends the boss down its road and starts
    // both checks.
    ASSERT_GT(framesUntil([this] { return wasShown(dialogShown(53)); }, 300), 0);
    // No hero moves yet: a touch on the hero and one on a free cell leave it standing.
    Grid* heroCell = grid->getGridAt(kHeroColumn, kHeroRow);
    touch(scene, heroCell);
    EXPECT_EQ(scene->selectedWarriorId, 0u);
    touch(scene, grid->getGridAt(kHeroColumn, kHeroRow + 1));
    EXPECT_FALSE(hero->isMoving());
    EXPECT_FALSE(scene->firstMoveUnpauses);
    postDialogEnd(53);
    EXPECT_TRUE(boss->isMoving());
    EXPECT_NE(scene->surplusMonsterTimerId, 0u);
    EXPECT_NE(scene->monsterBackTimerId, 0u);

    // 9. Dialogue 54 at the first check that finds a monster 106 or more below a hero. The
    // check timer was made between updates: its first run is update 1, then every 240th;
    // the walks' timers are older, so a check sees the field as it is after its update.
    int tick = 0;
    while (!wasShown(dialogShown(54)) && tick < 6000) {
        ticks(1);
        ++tick;
        const bool checked = (tick - 1) % 240 == 0 && tick > 1;
        if (!checked) {
            EXPECT_FALSE(wasShown(dialogShown(54))) << "tick " << tick;
            continue;
        }
        EXPECT_EQ(wasShown(dialogShown(54)), largestPass() >= 106) << "tick " << tick;
    }
    ASSERT_TRUE(wasShown(dialogShown(54)));
    EXPECT_EQ(scene->monsterBackTimerId, 0u);

    // 10. Its end: paused, moves allowed; the player's one move ends the pause.
    EXPECT_FALSE(scene->movesEnabled);
    postDialogEnd(54);
    EXPECT_TRUE(scene->movesEnabled);
    EXPECT_EQ(scene->getPauseReasons(), BattleScene::kPauseTutorial);
    touch(scene, heroCell);
    EXPECT_EQ(scene->selectedWarriorId, heroID);
    EXPECT_TRUE(scene->firstMoveUnpauses);
    ASSERT_FALSE(scene->moveGridList.empty());
    Grid* target = scene->moveGridList.front();
    touch(scene, target);
    ASSERT_TRUE(hero->isMoving());
    EXPECT_TRUE(scene->isBattlePaused());
    ASSERT_GT(framesUntil([hero] { return !hero->isMoving(); }, 600), 0);
    EXPECT_FALSE(scene->isBattlePaused());
    EXPECT_FALSE(scene->firstMoveUnpauses);
    EXPECT_EQ(hero->getCurrentGrid(), target);

    // 11. The ordinary end: the nine monsters reach the goal (nine lives) and the boss, which
    // costs none; one life left is a won battle of one star.
    ASSERT_GT(framesUntil([scene] { return scene->isBattleEnd(); }, 6000), 0);
    EXPECT_EQ(scene->lifeCount, 1);
    EXPECT_EQ(linesStartingWith("result"), std::vector<std::string>{"result 1 1"});
    EXPECT_EQ(commandsWithId(sender, kReportCommand), 0);
    EXPECT_EQ(scene->getDataReport()->getReportTimerId(), 0u);
}

TEST_F(FirstBattleTest, DialogueFiftyFourNeedsAMonster106BelowAHero) {
    BattleScene* scene = setUpScene(kDungeonBattle, kFirstBattleQuestId);
    addHero(battletest::kHeroPlain, kCarmpTypePlayer, kHeroColumn, kHeroRow);
    // monster row, distance, expected: one cell is 106 points.
    const struct {
        int row;
        int distance;
        bool passed;
    } cases[] = {{5, 106, false}, {4, 106, false}, {3, 106, true},
                 {3, 107, false}, {2, 106, true},  {2, 212, true}};
    for (const auto& c : cases) {
        const uint64_t monster = addMonster(battletest::kMonsterStill, 1, c.row);
        EXPECT_EQ(scene->hasMonsterBackWarrior(c.distance), c.passed)
            << "row " << c.row << ", distance " << c.distance;
        MonsterManager::sharedDirector()->removeMonster(monster);
    }
    EXPECT_FALSE(scene->hasMonsterBackWarrior(0));  // no monster left
}

TEST_F(FirstBattleTest, AMissingStagedHeroGoesStraightToItsDialogue) {
    BattleScene* scene = startFirstBattle();
    scene->addFirstBattleWarrior();
    EXPECT_TRUE(wasShown(dialogShown(51)));
    postDialogEnd(51);
    EXPECT_FALSE(scene->isBattlePaused());
    EXPECT_FALSE(scene->isBattleEnd());
}

}  // namespace
