// The small battle field the battle tests share: fixture rows of the hero, monster and skill
// tables, the unit animation body under every assets number a test asks for, a 5 x 9 grid of
// 106-point cells, and the battle clock stepped by hand (timer updates alone, or whole engine
// frames that also run actions and drain the autorelease pool).
//
// The rows below are the tests' independent source: a test reads its expected numbers from
// the constants and rows here (or from a script beside it), never from the code under test.
// To add rows or helpers, ask for them in the shared notes rather than editing a copy.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/gameutil.h"
#include "battle/map/grid.h"
#include "battle/skills/buffmanager.h"
#include "battle/units/attacktarget.h"
#include "battle/units/battleproperty.h"
#include "battle/units/monster.h"
#include "battle/units/monstermanager.h"
#include "battle/units/warrior.h"
#include "battle/units/warriormanager.h"
#include "config/table_manager.h"
#include "engine/audio/soundengine.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/io/fileutils.h"
#include "engine/render/texturecache.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "layouts/UI_battle_bloodbar.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/animation/nak_animationassetsmap.h"
#include "nak2000/layout/nak_uiassets.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/timers/nak_timermanager.h"

namespace battletest {

// --- The fixture rows ------------------------------------------------------------------------

// Heroes (heroInfo). Each hero's assets number is its id; every fixture hero has attack
// range 300 in tower defence and 250 in close combat, an attack interval of 60 ticks and a
// move area of 2.
constexpr int kHeroRange = 300;
constexpr int kHeroPKRange = 250;
constexpr int kHeroInterval = 60;
constexpr int kHeroMoveArea = 2;
// What addHero gives every hero: health 30 x 200 = 6000.
constexpr int kHeroAttack = 100;
constexpr int kHeroDefence = 200;
// Quality 3; skills 9101 (normal), 9102 (big skill), 9103, 9104; rates 0, 5, 10, 20.
constexpr int kHeroPlain = 9001;
// Quality 4; the same skills; rates 0, 10, 20, 30; accumulators start at 0.
constexpr int kHeroCharged = 9002;
// Quality 5; the same skills with all rates 0; aura skill 9106, death skill 9105.
constexpr int kHeroDeathSkill = 9003;
// Quality 6; the same skills with all rates 0; no aura, no death skill.
constexpr int kHeroQualitySix = 9004;
// Quality 3; skills 9190 to 9193, which have no skillData rows.
constexpr int kHeroNoSkillRows = 9005;
// Quality 3; like kHeroPlain but the accumulators start at 50.
constexpr int kHeroHalfCharged = 9006;
// A hero id without a heroInfo row.
constexpr int kHeroWithoutRow = 9099;

// Skills (skillData). 9102 alone has a big-skill image ("bigskill_9102"); all portraits are
// "hero_<hero id>".
constexpr int kSkillNormal = 9101;  // "1-1-4-1:1-100-0-0"   the target: 100 % of attack
constexpr int kSkillBig = 9102;     // "1-2-4-0:1-150-20-0"  a circle round the target
constexpr int kSkillSecond = 9103;  // "1-1-4-1:1-120-0-0"
constexpr int kSkillThird = 9104;   // "1-1-4-1:1-130-0-0"
constexpr int kSkillDeath = 9105;   // "0-2-4-0:1-200-0-0"   a circle round the caster
constexpr int kSkillAura = 9106;    // "0-2-3-0:2-10-0-0"    attack +10 % to the own camp

// Skill ranges (skillRangeData): 1 a single unit, 2 a circle of radius 150, 3 a rectangle
// 300 long and 100 wide.
constexpr int kRangeSingle = 1;
constexpr int kRangeCircle = 2;
constexpr int kRangeRect = 3;
constexpr int kRangeCircleRadius = 150;

// Monsters (monsterInfo): speed, health, lives taken at the goal, assets number (= id), kind.
constexpr int kMonsterPlain = 9201;  // 60, 1000, 1, 9201, 1
constexpr int kMonsterBoss = 9202;   // 30, 5000, 3, 9202, 2 (a boss)
constexpr int kMonsterStill = 9203;  // 0, 500, 1, 9203, 1 (a walk speed of 0)

// The assets number of the changed-skin buff's body.
constexpr int kSkinAssets = 20018;

// A table line of `columns` cells, all empty (an empty integer cell reads 0) but those given,
// by column counted from 0.
inline std::string tableRow(int columns, const std::vector<std::pair<int, std::string>>& cells) {
    std::vector<std::string> line(static_cast<size_t>(columns));
    for (const auto& cell : cells) line.at(static_cast<size_t>(cell.first)) = cell.second;
    std::string text;
    for (size_t i = 0; i < line.size(); ++i) text += (i ? "\t" : "") + line[i];
    return text;
}

// A table's content: three header lines, then the rows.
inline std::string tableText(const std::vector<std::string>& rows) {
    std::string text = "header\nheader\nheader\n";
    for (const auto& row : rows) text += row + "\n";
    return text;
}

inline std::string heroRow(int id, int quality, std::initializer_list<int> skills, int aura,
                           int death, std::initializer_list<int> rates, int accumulators) {
    std::vector<std::pair<int, std::string>> cells = {{0, std::to_string(id)},
                                                      {1, "hero" + std::to_string(id)},
                                                      {5, std::to_string(quality)},
                                                      {15, std::to_string(kHeroRange)},
                                                      {16, std::to_string(kHeroPKRange)},
                                                      {17, std::to_string(kHeroInterval)},
                                                      {18, std::to_string(kHeroMoveArea)},
                                                      {24, std::to_string(aura)},
                                                      {25, std::to_string(death)},
                                                      {30, std::to_string(accumulators)},
                                                      {34, std::to_string(id)},
                                                      {36, std::to_string(id)}};
    int column = 20;
    for (int skill : skills) cells.emplace_back(column++, std::to_string(skill));
    column = 26;
    for (int rate : rates) cells.emplace_back(column++, std::to_string(rate));
    return tableRow(41, cells);
}

inline std::string skillRow(int id, const std::string& image, const std::string& effects) {
    return tableRow(
        11, {{0, std::to_string(id)}, {1, "skill" + std::to_string(id)}, {2, image}, {8, effects}});
}

inline std::string monsterRow(int id, int speed, int health, int lives, int kind) {
    return tableRow(11, {{0, std::to_string(id)},
                         {4, std::to_string(speed)},
                         {5, std::to_string(health)},
                         {7, std::to_string(lives)},
                         {8, std::to_string(id)},
                         {9, std::to_string(kind)}});
}

// Adds the rows above to the table manager, once per process.
inline void loadBattleTables() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    Table_Manager* tables = Table_Manager::getInstance();
    const std::initializer_list<int> skills = {kSkillNormal, kSkillBig, kSkillSecond, kSkillThird};
    tables->parseTXTData(
        "heroInfo.txt",
        tableText({heroRow(kHeroPlain, 3, skills, 0, 0, {0, 5, 10, 20}, 0),
                   heroRow(kHeroCharged, 4, skills, 0, 0, {0, 10, 20, 30}, 0),
                   heroRow(kHeroDeathSkill, 5, skills, kSkillAura, kSkillDeath, {0, 0, 0, 0}, 0),
                   heroRow(kHeroQualitySix, 6, skills, 0, 0, {0, 0, 0, 0}, 0),
                   heroRow(kHeroNoSkillRows, 3, {9190, 9191, 9192, 9193}, 0, 0, {0, 5, 10, 20}, 0),
                   heroRow(kHeroHalfCharged, 3, skills, 0, 0, {0, 5, 10, 20}, 50)}));
    tables->parseTXTData("skillData.txt",
                         tableText({skillRow(kSkillNormal, "", "1-1-4-1:1-100-0-0"),
                                    skillRow(kSkillBig, "bigskill_9102", "1-2-4-0:1-150-20-0"),
                                    skillRow(kSkillSecond, "", "1-1-4-1:1-120-0-0"),
                                    skillRow(kSkillThird, "", "1-1-4-1:1-130-0-0"),
                                    skillRow(kSkillDeath, "", "0-2-4-0:1-200-0-0"),
                                    skillRow(kSkillAura, "", "0-2-3-0:2-10-0-0")}));
    tables->parseTXTData("skillRangeData.txt",
                         tableText({tableRow(3, {{0, "1"}, {1, "0"}, {2, "0"}}),
                                    tableRow(3, {{0, "2"}, {1, "1"}, {2, "150"}}),
                                    tableRow(3, {{0, "3"}, {1, "2"}, {2, "3000100"}})}));
    tables->parseTXTData("monsterInfo.txt", tableText({monsterRow(kMonsterPlain, 60, 1000, 1, 1),
                                                       monsterRow(kMonsterBoss, 30, 5000, 3, 2),
                                                       monsterRow(kMonsterStill, 0, 500, 1, 1)}));
}

// --- Unit bodies -----------------------------------------------------------------------------

// The fixture body (data/units/make_units.py): every timeline a unit plays, 80 x 100 points,
// with the feet at (40, 95), the centre at (40, 50), the shooting point at (60, 40) and the
// head at (40, 5) (right and down from the top-left corner). "frame_attack" is frame number
// (counted from 1) 5 of the 10 of "attack_*", 7 of the 12 of "skill_*" and 10 of the 15 of
// "skill2_*".
constexpr int kAttackFrames = 10;
constexpr int kAttackFrameNumber = 5;
constexpr int kSkillFrames = 12;
constexpr int kSkillFrameNumber = 7;
constexpr int kSecondSkillFrames = 15;
constexpr int kSecondSkillFrameNumber = 10;

// Makes "warrior_<assets>.xml" of the folder "warriors" resolve to the fixture body. The skin
// number 20018 gets a body of its own, so that a change of skin is a change of body.
inline void provideUnitAssets(int assets) {
    auto* cache = nak2000::NAK_AnimationAssetsCache::sharedDirector();
    const std::string name = "warrior_" + std::to_string(assets) + ".xml";
    if (cache->getAnimationAssetsMap(name)) return;
    const char* body = assets == kSkinAssets ? "warrior_skin.xml" : "warrior_template.xml";
    cache->pushAnimationAssetsMap(name, cache->createAnimationAssetsMap("units", body));
}

// --- The field and its clock -----------------------------------------------------------------

// The field itself, for fixtures of any base (the drawing tests derive from the engine's
// drawing fixture and hold one of these).
class Field {
public:
    // `cleanDirector`: end the director first (a clean scheduler and action manager); a
    // drawing fixture that has just attached its view says false.
    void setUp(bool cleanDirector = true) {
        loadBattleTables();
        savedPaths_ = engine::FileUtils::getInstance()->getSearchPaths();
        // The field's own files, the fonts of the floating numbers and, for the health bar,
        // the layouts' placeholder files.
        engine::FileUtils::getInstance()->setSearchPaths(
            {KESRA_TEST_DATA_DIR "/", KESRA_TEST_DATA_DIR "/anim/", KESRA_LAYOUT_SAMPLES "/"});
        if (cleanDirector) engine::Director::getInstance()->end();
        nak2000::NAK_TimerManager::initTimer(60);
        nak2000::NAK_TimerManager::getInstance()->startTimer();
        nak2000::NAK_TimerManager::removeAllTimer();
        nak2000::NAK_TimerManager::setSpeedTimes(1);
        for (int type = 1; type <= 3; ++type) nak2000::NAK_TimerManager::setPause(type, false);
        // A test may have left the target registry without a buff store.
        BuffManager::installBuffHandlers();
        Grid::setGridWidth(0);
        Grid::setGridHeight(0);
        GridManager::sharedDirector()->setGridOffestY(0);
        GridManager::sharedDirector()->init(5, 9);
        for (int assets :
             {kHeroPlain, kHeroCharged, kHeroDeathSkill, kHeroQualitySix, kHeroNoSkillRows,
              kHeroHalfCharged, kMonsterPlain, kMonsterBoss, kMonsterStill, kSkinAssets})
            provideUnitAssets(assets);
        srand48(20261227);
        scene_ = new engine::Node();
        scene_->init();
        scene_->onEnter();  // running, so that actions of the units on it run
    }

    void tearDown(bool cleanDirector = true) {
        AttackTarget::setHPNumLayerHandler(nullptr);
        WarriorManager::sharedDirector()->removeAllWarrior();
        WarriorManager::sharedDirector()->removeAllWarriorAssets();
        MonsterManager::sharedDirector()->removeAllMonster();
        MonsterManager::sharedDirector()->removeAllMonsterAssets();
        BattleProperty::getInstance()->reset();
        scene_->removeAllChildren();
        scene_->onExit();
        scene_->release();
        scene_ = nullptr;
        AttackTarget::flushPendingRemovals();
        nak2000::NAK_TimerManager::removeAllTimer();
        // An object freed by the pool may hand others to it (a monster's walk driver goes
        // to the pool when the monster is freed): drain until nothing is left, as the frames
        // that follow would.
        while (engine::AutoreleasePool::shared().size() > 0)
            engine::AutoreleasePool::shared().drain();
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->removeAllAssets();
        nak2000::NAK_UIAssetsCache::sharedDirector()->removeUIAssets(
            UI_battle_bloodbar::uiFileName());
        engine::TextureCache::getInstance()->removeAllTextures();
        // Skills that land play sounds; the sound engine goes before the program's exit does.
        engine::SoundEngine::end();
        if (cleanDirector) engine::Director::getInstance()->end();
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths_);
    }

    // Timer-manager updates: battle logic alone, no actions.
    static void ticks(int count) {
        for (int i = 0; i < count; ++i) nak2000::NAK_TimerManager::getInstance()->update();
    }
    // Engine frames of 1/60 s at speed 1: one timer update each, actions, the pool drained.
    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
    }
    // The scene point of a cell's centre (cells of 106 points, the field 55 points in).
    static engine::Point cellCentre(int column, int row) {
        return GridManager::sharedDirector()->getGridPosition(column, row);
    }
    // The node the tests add units to.
    engine::Node* scene() const { return scene_; }

    // A fixture hero (attack kHeroAttack, defence kHeroDefence, the row's interval and move
    // area, the tower-defence or close-combat range by battle type) made by the hero
    // registry, standing on the cell and added to the scene. Its id.
    uint64_t addHero(int heroID, CarmpType camp, int column, int row, int battleType = 4) {
        const int range = isPKBattle(battleType) ? kHeroPKRange : kHeroRange;
        Warrior* hero = WarriorManager::sharedDirector()->createWarrior(
            kHeroInterval, range, kHeroAttack, kHeroDefence, kHeroMoveArea, heroID, battleType,
            camp, false);
        hero->locateToGrid(GridManager::sharedDirector()->getGridAt(column, row));
        scene_->addChild(hero);
        return hero->getAttackTargetID();
    }
    static Warrior* hero(uint64_t id) { return Warrior::getWarriorByAttackTargetID(id); }
    // A monster of the fixture table made by the monster registry, standing on the cell and
    // added to the scene. Its id, 0 for an id without a row.
    uint64_t addMonster(int monsterID, int column, int row) {
        Monster* monster = MonsterManager::sharedDirector()->createMonster(
            Table_Manager::getInstance()->getTable_monsterInfo(monsterID));
        if (!monster) return 0;
        monster->locateToGrid(GridManager::sharedDirector()->getGridAt(column, row));
        scene_->addChild(monster);
        return monster->getAttackTargetID();
    }

private:
    engine::Node* scene_ = nullptr;
    std::vector<std::string> savedPaths_;
};

class BattleField : public ::testing::Test, public Field {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

}  // namespace battletest
