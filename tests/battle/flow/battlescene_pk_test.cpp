// The battle scene's close combat on the shared field: both line-ups placed on the map's cells
// (up to the shorter list), the quest of a player battle taken from the player's level, the
// one-row step 180 ticks after the start with the fight timers waiting for it, a hero in range
// fighting where it stands, the move-to-target candidates against a brute-force reference,
// the death counts, a whole fight to its end, and heroes a dialogue adds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/flow/battledialognotifydata.h"
#include "battle/flow/battlescene.h"
#include "battle/flow/battleui.h"
#include "battle/flow/rewarddrops.h"
#include "battle/map/grid.h"
#include "battle/map/tdmapdata.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warriormanager.h"
#include "battlefield.h"
#include "config/table_manager.h"
#include "engine/font_fixture.h"
#include "engine/render/spritebatchnode.h"
#include "engine/scene/notificationcenter.h"
#include "engine/text/labelbmfont.h"
#include "engine/text/labelttf.h"
#include "layouts/UI_battle.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "scene_fixture.h"

namespace {

using battletest::kHeroPKRange;
using battletest::kHeroPlain;
using battletest::tableRow;
using battletest::tableText;

constexpr int kFirstQuest = 7410;  // the set-ups' quests, one each
constexpr int kLevelQuest = 7402;  // the player-battle quest of level 12
constexpr int kPlayerLevel = 12;   // has a roleExp row
constexpr int kLevelWithoutRow = 13;
constexpr int kStrongHero = 9401;    // own heroes: attack 500, defence 100
constexpr int kDialogueHero = 9402;  // the hero a dialogue adds: attack 77
constexpr int kWeakEnemy = 9501;     // pkmonsterInfo: kHeroPlain with attack 1, defence 1
constexpr int kStrongEnemy = 9502;   // pkmonsterInfo: kHeroPlain with attack 90000, defence 9000

// A heroInfo row like the shared field's kHeroPlain, with a base attack and defence
// (columns 13 and 14) so that a hero card of it has values.
std::string ownHeroRow(int id, int attack, int defence) {
    std::string row = battletest::heroRow(id, 3,
                                          {battletest::kSkillNormal, battletest::kSkillNormal,
                                           battletest::kSkillNormal, battletest::kSkillNormal},
                                          0, 0, {0, 0, 0, 0}, 0);
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t tab = row.find('\t'); tab != std::string::npos; tab = row.find('\t', start)) {
        cells.push_back(row.substr(start, tab - start));
        start = tab + 1;
    }
    cells.push_back(row.substr(start));
    cells.at(13) = std::to_string(attack);
    cells.at(14) = std::to_string(defence);
    std::string text;
    for (size_t i = 0; i < cells.size(); ++i) text += (i ? "\t" : "") + cells[i];
    return text;
}

// questId, name, kind, ... column 11 the map, column 15 the enemies.
std::string questRow(int id, const std::string& map, const std::string& enemies) {
    return tableRow(
        27, {{0, std::to_string(id)}, {1, "q"}, {2, "2"}, {11, map}, {15, enemies}, {22, "0"}});
}

void loadPKTables() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    Table_Manager* tables = Table_Manager::getInstance();
    tables->parseTXTData("heroInfo.txt", tableText({ownHeroRow(kStrongHero, 500, 100),
                                                    ownHeroRow(kDialogueHero, 77, 0)}));
    // id, text, value, attack, defence, hero id, value.
    tables->parseTXTData("pkmonsterInfo.txt",
                         tableText({tableRow(7, {{0, std::to_string(kWeakEnemy)},
                                                 {3, "1"},
                                                 {4, "1"},
                                                 {5, std::to_string(kHeroPlain)}}),
                                    tableRow(7, {{0, std::to_string(kStrongEnemy)},
                                                 {3, "90000"},
                                                 {4, "9000"},
                                                 {5, std::to_string(kHeroPlain)}})}));
    // level, exp, ..., column 6 the player-battle quest.
    tables->parseTXTData("roleExp.txt",
                         tableText({tableRow(10, {{0, std::to_string(kPlayerLevel)},
                                                  {6, std::to_string(kLevelQuest)}})}));
}

class BattleScenePKTest : public battletest::BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        engine::LabelTTF::setDefaultFontFile(enginetest::kCJKFont);
        loadPKTables();
        battletest::provideUnitAssets(kStrongHero);
        battletest::provideUnitAssets(kDialogueHero);
        FubenManager::getInstance()->raceTimeLeft = 0;
        MainCharacter::getInstance()->lastBattleMark = 0;
        MainCharacter::getInstance()->getBaseInfo().level = kPlayerLevel;
        setLineUp(0);
    }
    void TearDown() override {
        dropScene();
        setLineUp(0);
        BattleField::TearDown();
        engine::LabelTTF::setDefaultFontFile("");
    }
    // The player's line-up: `count` cards of the strong hero.
    static void setLineUp(int count) {
        MainCharacter* player = MainCharacter::getInstance();
        std::vector<uint64_t> ids;
        for (int i = 0; i < count; ++i) {
            msg::heroinfo card;
            card.set_qwthisid(5000 + static_cast<uint64_t>(i));
            card.set_dwbaseid(kStrongHero);
            card.set_level(1);
            player->add_card(card);
            ids.push_back(card.qwthisid());
        }
        player->set_battlecards(ids);
    }
    // The quest rows, the map made current, and the scene set up for them.
    BattleScene* setUpScene(BattleType type, const std::string& map, const std::string& enemies,
                            BaseUserPtr enemy = nullptr) {
        // Table rows stay for the whole process and the first row of an id wins: every
        // set-up gets a quest of its own.
        static int nextQuest = kFirstQuest;
        quest_ = nextQuest++;
        Table_Manager::getInstance()->parseTXTData("questMapConfig.txt",
                                                   tableText({questRow(quest_, map, enemies)}));
        const bool loaded =
            MapDataManager::sharedDirector()->loadMapData("mapDatas/" + map + ".mt");
        EXPECT_EQ(loaded, map != "pk_missing");
        return battletest::holdScene(scene_, scene(), quest_, type, 0, std::move(enemy));
    }
    void dropScene() { battletest::dropScene(scene_); }
    std::string headCount() const {
        nak2000::NAK_ImageLabel* label = scene_->battleUI->getBattleLayout()->getTxt_waveInfo();
        if (label == nullptr) return "(no label)";
        return label->getLabel() != nullptr ? label->getLabel()->getString() : "(no font)";
    }
    // The heroes of a camp, in creation order.
    static std::vector<Warrior*> heroesOf(CarmpType camp) {
        std::vector<Warrior*> heroes;
        for (uint64_t id : WarriorManager::sharedDirector()->getWarriorIDList()) {
            Warrior* one = hero(id);
            if (one != nullptr && one->getCarmpType() == camp) heroes.push_back(one);
        }
        return heroes;
    }
    static bool anyHeroMoving() {
        for (uint64_t id : WarriorManager::sharedDirector()->getWarriorIDList()) {
            if (hero(id) != nullptr && hero(id)->isMoving()) return true;
        }
        return false;
    }
    static std::string cellOf(Warrior* one) {
        Grid* cell = one != nullptr ? one->getCurrentGrid() : nullptr;
        return cell != nullptr ? cell->getKey() : "(none)";
    }

    BattleScene* scene_ = nullptr;
    int quest_ = 0;  // the quest of the last set-up
};

// --- Placement ---

struct PlacementCase {
    int lineUp;           // own heroes in the line-up (3 own cells)
    std::string enemies;  // configured enemies (3 enemy cells)
    std::vector<std::string> ownCells;
    std::vector<std::string> enemyCells;
};

TEST_F(BattleScenePKTest, OnlyThePairsUpToTheShorterListArePlaced) {
    // Own cells (grid rows from the bottom) 0_1, 2_1, 4_1; enemy cells 0_7, 2_7, 4_7.
    const std::string two = std::to_string(kWeakEnemy) + "_" + std::to_string(kStrongEnemy);
    const std::string four = two + "_" + two;
    const PlacementCase cases[] = {
        {2, four, {"0_1", "2_1"}, {"0_7", "2_7", "4_7"}},
        {5, std::to_string(kStrongEnemy), {"0_1", "2_1", "4_1"}, {"0_7"}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.lineUp);
        setLineUp(c.lineUp);
        BattleScene* scene = setUpScene(kConfiguredPKBattle, "pk_field", c.enemies);
        std::vector<Warrior*> own = heroesOf(kCarmpTypePlayer);
        std::vector<Warrior*> enemies = heroesOf(kCarmpTypeEnemyHero);
        ASSERT_EQ(own.size(), c.ownCells.size());
        ASSERT_EQ(enemies.size(), c.enemyCells.size());
        EXPECT_EQ(scene->ownPlacedCount, static_cast<int>(c.ownCells.size()));
        for (size_t i = 0; i < own.size(); ++i) {
            EXPECT_EQ(cellOf(own[i]), c.ownCells[i]);
            EXPECT_EQ(scene->warriorGridMap[c.ownCells[i]], own[i]->getAttackTargetID());
            EXPECT_EQ(own[i]->getWarriorDirection(), kMoveUp);
            EXPECT_FALSE(own[i]->canFight());
            EXPECT_EQ(own[i]->getAttackRange(), kHeroPKRange);  // the close-combat column
            EXPECT_EQ(own[i]->getHeroID(), kStrongHero);
        }
        for (size_t i = 0; i < enemies.size(); ++i) {
            EXPECT_EQ(cellOf(enemies[i]), c.enemyCells[i]);
            EXPECT_EQ(scene->warriorGridMap[c.enemyCells[i]], enemies[i]->getAttackTargetID());
            EXPECT_EQ(enemies[i]->getWarriorDirection(), kMoveDown);
            EXPECT_FALSE(enemies[i]->canFight());
            EXPECT_EQ(enemies[i]->getHeroID(), kHeroPlain);
            EXPECT_EQ(enemies[i]->getAttackRange(), kHeroPKRange);
            EXPECT_EQ(enemies[i]->getAttackInterval(), battletest::kHeroInterval);
            EXPECT_EQ(enemies[i]->getMoveArea(), battletest::kHeroMoveArea);
        }
        // The configured numbers, in the line-up's order: weak (1, 1), then strong.
        EXPECT_EQ(enemies[0]->getAttackValue(), c.enemies == four ? 1 : 90000);
        EXPECT_EQ(enemies[0]->getDefence(), c.enemies == four ? 1 : 9000);
        // The head count: line-up sizes, not heroes placed.
        const int configured = c.enemies == four ? 4 : 1;
        EXPECT_EQ(headCount(), std::to_string(c.lineUp) + " /" + std::to_string(configured));
        dropScene();
    }
}

TEST_F(BattleScenePKTest, WithoutMapDataNobodyIsPlaced) {
    setLineUp(2);
    auto enemy = std::make_shared<BaseUser>();
    msg::pvp_hero_info record;
    record.set_dwbaseid(kHeroPlain);
    record.set_qwthisid(1);
    enemy->add_card(record);
    enemy->set_battlecards({1});
    for (BattleType type : {kConfiguredPKBattle, kArenaBattle}) {
        SCOPED_TRACE(type);
        // No map is current, and the quest's map file is not there.
        MapDataManager::sharedDirector()->clearMapData();
        BattleScene* scene = setUpScene(type, "pk_missing", std::to_string(kWeakEnemy), enemy);
        EXPECT_EQ(MapDataManager::sharedDirector()->getCurrentMapData(), nullptr);
        EXPECT_TRUE(WarriorManager::sharedDirector()->getWarriorIDList().empty());
        EXPECT_EQ(scene->ownPlacedCount, 0);
        EXPECT_TRUE(scene->warriorGridMap.empty());
        dropScene();
    }
}

TEST_F(BattleScenePKTest, AnOpponentsLineUpTakesTheLow32BitsOfItsNumbers) {
    auto enemy = std::make_shared<BaseUser>();
    msg::pvp_hero_info record;
    record.set_dwbaseid(kHeroPlain);
    record.set_qwthisid(1);
    record.set_attack((uint64_t{1} << 32) + 150);
    record.set_defence((uint64_t{7} << 32) + 40);
    enemy->add_card(record);
    record.set_qwthisid(2);
    enemy->add_card(record);
    enemy->set_battlecards({1, 2});
    setLineUp(1);
    BattleScene* scene = setUpScene(kArenaBattle, "pk_field", "", enemy);
    std::vector<Warrior*> enemies = heroesOf(kCarmpTypeEnemyHero);
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies[0]->getAttackValue(), 150);
    EXPECT_EQ(enemies[0]->getDefence(), 40);
    EXPECT_EQ(cellOf(enemies[1]), "2_7");
    EXPECT_EQ(headCount(), "1 /2");
    // The quest became the one of the player's level.
    EXPECT_EQ(scene->questId, kLevelQuest);
}

TEST_F(BattleScenePKTest, APlayerBattlesQuestIsTheOneOfThePlayersLevel) {
    struct QuestCase {
        bool opponent;
        uint32_t level;
        bool replaced;
    } const cases[] = {
        {true, kPlayerLevel, true},
        {false, kPlayerLevel, false},     // no opponent: kept
        {true, kLevelWithoutRow, false},  // no roleExp row: kept
    };
    for (const QuestCase& c : cases) {
        SCOPED_TRACE(c.level);
        MainCharacter::getInstance()->getBaseInfo().level = c.level;
        BattleScene* scene = setUpScene(kCampWarBattle, "pk_field", "",
                                        c.opponent ? std::make_shared<BaseUser>() : nullptr);
        EXPECT_EQ(scene->questId, c.replaced ? kLevelQuest : quest_);
        dropScene();
    }
    // Close combat against configured enemies keeps its quest.
    BattleScene* scene =
        setUpScene(kConfiguredPKBattle, "pk_field", "", std::make_shared<BaseUser>());
    EXPECT_EQ(scene->questId, quest_);
}

// --- The start ---

TEST_F(BattleScenePKTest, TheStepComesOnce180TicksAfterTheStartAndTheFightWaitsForIt) {
    setLineUp(2);
    BattleScene* scene =
        setUpScene(kConfiguredPKBattle, "pk_field",
                   std::to_string(kStrongEnemy) + "_" + std::to_string(kStrongEnemy));
    scene->startBattle();
    // A timer's first run only starts its clock: the 180 ticks end on update 181.
    ticks(180);
    EXPECT_FALSE(anyHeroMoving());
    EXPECT_EQ(cellOf(heroesOf(kCarmpTypePlayer)[0]), "0_1");
    ticks(1);
    EXPECT_EQ(scene->pkStartTimerId, 0u);
    for (Warrior* one : heroesOf(kCarmpTypePlayer)) EXPECT_TRUE(one->isMoving());
    for (Warrior* one : heroesOf(kCarmpTypeEnemyHero)) EXPECT_TRUE(one->isMoving());
    EXPECT_FALSE(scene->pkStartDone);
    // While anyone walks, no fight timer runs.
    int walked = 0;
    while (anyHeroMoving() && walked < 400) {
        EXPECT_EQ(scene->attackTargetTimerId, 0u);
        EXPECT_EQ(scene->moveToTargetTimerId, 0u);
        EXPECT_EQ(scene->surplusPKTimerId, 0u);
        ticks(1);
        ++walked;
    }
    ASSERT_LT(walked, 400);
    // One row: own heroes up, enemies down.
    EXPECT_EQ(cellOf(heroesOf(kCarmpTypePlayer)[0]), "0_2");
    EXPECT_EQ(cellOf(heroesOf(kCarmpTypePlayer)[1]), "2_2");
    EXPECT_EQ(cellOf(heroesOf(kCarmpTypeEnemyHero)[0]), "0_6");
    EXPECT_EQ(cellOf(heroesOf(kCarmpTypeEnemyHero)[1]), "2_6");
    // The step check runs every 4 ticks.
    ticks(4);
    EXPECT_TRUE(scene->pkStartDone);
    EXPECT_EQ(scene->pkStepCheckTimerId, 0u);
    EXPECT_NE(scene->attackTargetTimerId, 0u);
    EXPECT_NE(scene->moveToTargetTimerId, 0u);
    EXPECT_NE(scene->surplusPKTimerId, 0u);
    // No second step: the start timer is gone and no hero walks back to its step.
    EXPECT_EQ(scene->pkStartTimerId, 0u);
    scene->stopBattle();
    EXPECT_EQ(scene->pkStepCheckTimerId, 0u);
    EXPECT_EQ(scene->attackTargetTimerId, 0u);
}

TEST_F(BattleScenePKTest, AStopBeforeTheStepRemovesTheStartTimers) {
    setLineUp(1);
    BattleScene* scene = setUpScene(kConfiguredPKBattle, "pk_field", std::to_string(kWeakEnemy));
    scene->startBattle();
    ASSERT_NE(scene->pkStartTimerId, 0u);
    scene->stopBattle();
    EXPECT_EQ(scene->pkStartTimerId, 0u);
    ticks(200);
    EXPECT_FALSE(anyHeroMoving());
    EXPECT_EQ(scene->pkStepCheckTimerId, 0u);
}

// --- The fight ---

TEST_F(BattleScenePKTest, AHeroInRangeFightsWhereItStands) {
    BattleScene* scene = setUpScene(kConfiguredPKBattle, "pk_field", "");
    // 212 points from the enemy: in range (250). The other own hero is 474 away.
    uint64_t near = addHero(kHeroPlain, kCarmpTypePlayer, 2, 3, kConfiguredPKBattle);
    uint64_t far = addHero(kHeroPlain, kCarmpTypePlayer, 0, 1, kConfiguredPKBattle);
    uint64_t enemy = addHero(kHeroPlain, kCarmpTypeEnemyHero, 2, 5, kConfiguredPKBattle);
    for (uint64_t id : {near, far, enemy}) hero(id)->setCanFight(false);
    scene->startFindWarriorAttackTarget();
    bool nearMoved = false;
    bool farMoved = false;
    for (int i = 0; i < 60; ++i) {
        ticks(1);
        nearMoved = nearMoved || hero(near)->isMoving();
        farMoved = farMoved || hero(far)->isMoving();
    }
    EXPECT_TRUE(hero(near)->canFight());
    EXPECT_FALSE(nearMoved);
    EXPECT_EQ(cellOf(hero(near)), "2_3");
    EXPECT_TRUE(hero(enemy)->canFight());
    EXPECT_TRUE(farMoved);
    // The walker reaches a cell in range and fights there.
    ticks(600);
    ASSERT_NE(hero(far), nullptr);
    ASSERT_NE(hero(enemy), nullptr);
    EXPECT_TRUE(hero(far)->canFight());
    EXPECT_LE(std::hypot(hero(far)->getPositionPoint().x - hero(enemy)->getPositionPoint().x,
                         hero(far)->getPositionPoint().y - hero(enemy)->getPositionPoint().y),
              kHeroPKRange);
}

// The candidates a hero may walk to, done the plain way: every cell whose centre has an enemy
// within the range, with its distance to the hero, nearest first (equal distances in table
// order), cells of the hero's own camp left out.
struct Placed {
    bool own;
    int column, row;
};

std::vector<std::pair<std::string, float>> referenceCandidates(const std::vector<Placed>& field,
                                                               size_t heroIndex) {
    auto centre = [](int column, int row) {
        const engine::Point point = battletest::Field::cellCentre(column, row);
        return std::pair<double, double>(point.x, point.y);
    };
    const Placed& self = field[heroIndex];
    std::vector<std::pair<int, std::pair<std::string, float>>> found;  // table index, entry
    int index = 0;
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 5; ++column, ++index) {
            auto c = centre(column, row);
            bool reaches = false;
            bool ownThere = false;
            for (const Placed& other : field) {
                auto o = centre(other.column, other.row);
                const double away = std::hypot(c.first - o.first, c.second - o.second);
                if (other.own != self.own && away <= kHeroPKRange) reaches = true;
                if (other.own == self.own && other.column == column && other.row == row)
                    ownThere = true;
            }
            if (!reaches || ownThere) continue;
            auto s = centre(self.column, self.row);
            found.push_back(
                {index,
                 {Grid::makeGridKey(column, row),
                  static_cast<float>(std::hypot(c.first - s.first, c.second - s.second))}});
        }
    }
    // Insertion sort: a later entry passes an earlier one only when strictly nearer.
    for (size_t i = 1; i < found.size(); ++i) {
        for (size_t j = i; j > 0 && found[j].second.second < found[j - 1].second.second; --j)
            std::swap(found[j], found[j - 1]);
    }
    std::vector<std::pair<std::string, float>> out;
    for (const auto& entry : found) out.push_back(entry.second);
    return out;
}

TEST_F(BattleScenePKTest, TheCandidatesMatchTheBruteForceReference) {
    BattleScene* scene = setUpScene(kConfiguredPKBattle, "pk_field", "");
    // A few fields from a small fixed generator: 2 to 4 heroes a side on distinct cells.
    uint32_t state = 12345;
    auto next = [&state](uint32_t bound) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % bound;
    };
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        std::vector<Placed> field;
        std::vector<uint64_t> ids;
        const int perSide = 2 + static_cast<int>(next(3));
        while (static_cast<int>(field.size()) < 2 * perSide) {
            Placed p{field.size() % 2 == 0, static_cast<int>(next(5)), static_cast<int>(next(9))};
            bool taken = false;
            for (const Placed& other : field)
                taken = taken || (other.column == p.column && other.row == p.row);
            if (taken) continue;
            field.push_back(p);
            ids.push_back(addHero(kHeroPlain, p.own ? kCarmpTypePlayer : kCarmpTypeEnemyHero,
                                  p.column, p.row, kConfiguredPKBattle));
        }
        for (size_t i = 0; i < field.size(); ++i) {
            const auto expected = referenceCandidates(field, i);
            const auto got = scene->getCanAttackGridList(hero(ids[i]));
            ASSERT_EQ(got.size(), expected.size()) << "hero " << i;
            for (size_t k = 0; k < got.size(); ++k) {
                EXPECT_EQ(got[k].grid->getKey(), expected[k].first) << "hero " << i << " #" << k;
                EXPECT_NEAR(got[k].distance, expected[k].second, 1e-3);
            }
        }
        for (uint64_t id : ids) WarriorManager::sharedDirector()->removeWarrior(id);
        AttackTarget::flushPendingRemovals();
    }
}

TEST_F(BattleScenePKTest, TheRoadGoesToTheFirstReachableCandidate) {
    BattleScene* scene = setUpScene(kConfiguredPKBattle, "pk_field", "");
    // The hero at 0_0 is boxed in by its own side at 1_0 and 0_1: no road anywhere.
    uint64_t boxed = addHero(kHeroPlain, kCarmpTypePlayer, 0, 0, kConfiguredPKBattle);
    addHero(kHeroPlain, kCarmpTypePlayer, 1, 0, kConfiguredPKBattle);
    addHero(kHeroPlain, kCarmpTypePlayer, 0, 1, kConfiguredPKBattle);
    addHero(kHeroPlain, kCarmpTypeEnemyHero, 4, 8, kConfiguredPKBattle);
    Grid* from = hero(boxed)->getCurrentGrid();
    const auto candidates = scene->getCanAttackGridList(hero(boxed));
    ASSERT_FALSE(candidates.empty());
    EXPECT_TRUE(scene->getPKMoveRoadList(from, candidates).empty());
    // A candidate list whose first cell is walled off (4_0 behind 3_0 and 4_1 taken by
    // standing heroes) gives the road to the second.
    addHero(kHeroPlain, kCarmpTypeEnemyHero, 3, 0, kConfiguredPKBattle);
    addHero(kHeroPlain, kCarmpTypeEnemyHero, 4, 1, kConfiguredPKBattle);
    uint64_t walker = addHero(kHeroPlain, kCarmpTypePlayer, 2, 4, kConfiguredPKBattle);
    GridManager* grids = GridManager::sharedDirector();
    const std::vector<BattleScene::PKMoveGridData> two = {{grids->getGridAt(4, 0), 1},
                                                          {grids->getGridAt(2, 6), 2}};
    const std::vector<ASPoint> road = scene->getPKMoveRoadList(hero(walker)->getCurrentGrid(), two);
    ASSERT_EQ(road.size(), 3u);
    EXPECT_EQ(road.front().x, 2);
    EXPECT_EQ(road.front().y, 4);
    EXPECT_EQ(road.back().x, 2);
    EXPECT_EQ(road.back().y, 6);
}

// --- Deaths ---

TEST_F(BattleScenePKTest, EnemyDeathsCountEverywhereButMoveTheHeadCountInCloseCombatOnly) {
    for (BattleType type : {kDungeonBattle, kConfiguredPKBattle}) {
        SCOPED_TRACE(type);
        setLineUp(2);
        BattleScene* scene =
            setUpScene(type, "pk_field",
                       std::to_string(kWeakEnemy) + "_" + std::to_string(kWeakEnemy) + "_" +
                           std::to_string(kWeakEnemy));
        scene->getRewardDrops()->setRewardBudget({100, 0});
        const std::string before = headCount();
        std::vector<uint64_t> enemies;
        for (int i = 0; i < 3; ++i)
            enemies.push_back(addHero(kHeroPlain, kCarmpTypeEnemyHero, i, 5, type));
        uint64_t own = addHero(kHeroPlain, kCarmpTypePlayer, 4, 4, type);
        for (uint64_t id : enemies) scene->onPKWarriorDead(id, own);
        scene->onPKWarriorDead(own, enemies[0]);
        scene->onPKWarriorDead(987654321, own);  // no such hero: not counted
        EXPECT_EQ(scene->ownDeadCount, 1);
        // Each killer counts its kills; an unknown victim counts for nobody.
        EXPECT_EQ(hero(own)->getKillNum(), 3);
        EXPECT_EQ(hero(enemies[0])->getKillNum(), 1);
        int drops = 0;
        if (engine::SpriteBatchNode* gold = scene->getRewardDrops()->getGoldDropBatch())
            drops = static_cast<int>(gold->getChildrenCount());
        if (isPKBattle(type)) {
            EXPECT_EQ(scene->enemyDeadCount, 3);
            // Own heroes 2 - 1 (the head count follows enemy deaths only, so the own death
            // shows with the next enemy death), enemies 3 - 3.
            EXPECT_EQ(headCount(), "2 /0");
            EXPECT_GT(drops, 0);
        } else {
            EXPECT_EQ(scene->enemyDeadCount, 3);
            EXPECT_EQ(headCount(), before);
            EXPECT_EQ(drops, 0);
        }
        dropScene();
    }
}

TEST_F(BattleScenePKTest, TheHeadCountNeverGoesBelowZero) {
    setLineUp(1);
    BattleScene* scene = setUpScene(kConfiguredPKBattle, "pk_field", std::to_string(kWeakEnemy));
    scene->ownDeadCount = 3;
    scene->enemyDeadCount = 2;
    scene->setUIData();
    EXPECT_EQ(headCount(), "0 /0");
}

// --- A whole fight ---

TEST_F(BattleScenePKTest, AFightRunsUntilOneSideIsGone) {
    struct FightCase {
        const char* name;
        int enemy;
        bool ownSideStays;
        int ownDead;
        int stars;  // the close-combat star table: none lost 4, under 60 % lost 2, else 1
    } const cases[] = {
        {"weak enemies", kWeakEnemy, true, 0, 4},
        {"strong enemies", kStrongEnemy, false, 2, 1},
    };
    for (const FightCase& c : cases) {
        SCOPED_TRACE(c.name);
        setLineUp(2);
        BattleScene* scene = setUpScene(kConfiguredPKBattle, "pk_field",
                                        std::to_string(c.enemy) + "_" + std::to_string(c.enemy));
        scene->startBattle();
        int run = 0;
        while (!scene->isBattleEnd() && run < 20000) {
            ticks(1);
            ++run;
        }
        ASSERT_TRUE(scene->isBattleEnd());
        EXPECT_GT(run, 181);
        EXPECT_EQ(scene->ownPlacedCount, 2);
        EXPECT_EQ(scene->ownDeadCount, c.ownDead);
        EXPECT_EQ(scene->enemyDeadCount, c.ownSideStays ? 2 : 0);
        // The side check ended it: one side has nobody left.
        EXPECT_EQ(AttackTarget::getFriendlyAttackTargetIDList(kCarmpTypePlayer).empty(),
                  !c.ownSideStays);
        EXPECT_EQ(AttackTarget::getHostileAttackTargetIDList(kCarmpTypePlayer).empty(),
                  c.ownSideStays);
        EXPECT_EQ(scene->getBattleWinStarLevel(), c.stars);
        dropScene();
        // The heroes left stand in the scene's layer; take them off the field.
        for (uint64_t id : AttackTarget::getAttackTargetIDList()) {
            if (Warrior* one = hero(id)) AttackTarget::removeAttackTargetNode(id, one);
        }
        AttackTarget::flushPendingRemovals();
    }
}

// --- Heroes a dialogue adds ---

TEST_F(BattleScenePKTest, ADialogueHeroWalksUpToTheLowestFreeCellNearTheMiddle) {
    // Middle column 2 of 5. Row 1: 2_1 is road, 1_1 an obstacle, 3_1 a hero's cell. Row 2:
    // 2_2 is recorded for a hero that is walking there, 1_2 recorded as 0 (free).
    BattleScene* scene = setUpScene(kDungeonBattle, "pk_npc", "");
    addHero(kHeroPlain, kCarmpTypePlayer, 3, 1);
    scene->warriorGridMap["2_2"] = 77;
    scene->warriorGridMap["1_2"] = 0;
    auto* payload = new BattleDialogNotifyData();
    payload->warriorId = kDialogueHero;
    payload->retain();  // the test's own look at it afterwards
    engine::NotificationCenter::getInstance()->postNotification("onAddNPCWarrior", payload);
    EXPECT_EQ(payload->getReferenceCount(), 1u);  // the scene let its reference go
    payload->release();

    Warrior* added = nullptr;
    for (uint64_t id : WarriorManager::sharedDirector()->getWarriorIDList()) {
        if (hero(id) != nullptr && hero(id)->getHeroID() == kDialogueHero) added = hero(id);
    }
    ASSERT_NE(added, nullptr);
    const uint64_t id = added->getAttackTargetID();
    EXPECT_EQ(added->getCarmpType(), kCarmpTypePlayer);
    EXPECT_EQ(cellOf(added), "1_0");
    EXPECT_TRUE(added->isMoving());
    EXPECT_FALSE(added->isCanSort());
    EXPECT_EQ(added->getZOrder(), 100);
    EXPECT_EQ(added->getWarriorDirection(), kMoveUp);
    EXPECT_EQ(scene->warriorGridMap["1_2"], id);
    // The numbers: the row's interval, tower-defence range and move area, attack of level 1
    // (the base attack without level tables), defence 0.
    EXPECT_EQ(added->getAttackValue(), 77);
    EXPECT_EQ(added->getDefence(), 0);
    EXPECT_EQ(added->getAttackRange(), battletest::kHeroRange);
    EXPECT_EQ(added->getMoveArea(), battletest::kHeroMoveArea);
    // Two cells up, then depth sorting again.
    for (int i = 0; i < 400 && hero(id) != nullptr && hero(id)->isMoving(); ++i) ticks(1);
    ASSERT_NE(hero(id), nullptr);
    EXPECT_FALSE(hero(id)->isMoving());
    EXPECT_EQ(cellOf(hero(id)), "1_2");
    EXPECT_TRUE(hero(id)->isCanSort());
}

TEST_F(BattleScenePKTest, NoFreeCellOrAForeignPayloadAddsNobody) {
    BattleScene* scene = setUpScene(kDungeonBattle, "pk_npc", "");
    for (int row = 1; row < 9; ++row) {
        for (int column : {1, 2, 3}) scene->warriorGridMap[Grid::makeGridKey(column, row)] = 5;
    }
    EXPECT_EQ(scene->getNPCWarriorGrid(), nullptr);
    scene->addNPCWarrior(kDialogueHero);
    EXPECT_TRUE(WarriorManager::sharedDirector()->getWarriorIDList().empty());

    scene->warriorGridMap.clear();
    struct Other : engine::Ref {
        const char* getClassName() const override { return "Other"; }
    };
    auto* other = new Other();
    engine::NotificationCenter::getInstance()->postNotification("onAddNPCWarrior", other);
    EXPECT_EQ(other->getReferenceCount(), 1u);  // not the scene's to release
    other->release();
    EXPECT_TRUE(WarriorManager::sharedDirector()->getWarriorIDList().empty());
    // A hero without a heroInfo row is not added either.
    scene->addNPCWarrior(battletest::kHeroWithoutRow);
    EXPECT_TRUE(WarriorManager::sharedDirector()->getWarriorIDList().empty());
}

}  // namespace
