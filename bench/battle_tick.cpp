// One simulation tick of a busy battle, without drawing: 5 heroes attacking with their normal
// attacks and special skills, 60 monsters walking their roads, 100 bullets in flight (half of
// them tracking a monster and shot again when they arrive or their monster is gone, half
// flying straight). Every monster is born with 30 s of damage over time that kills it by the
// end, every third with a 2 s stun; the heroes kill the monsters they strike sooner. A monster
// that dies leaves the field and a new one is born at the start of the next road, as the
// waves do, so the field stays at 60 while monsters die and are born throughout the run (the
// first ones are born with less health, so the deaths are spread from the start). A tick is
// one engine frame of 1/60 s without drawing (no scene runs): the update of the battle's timer
// manager (every unit's timers, the buffs, the bullets, the animations), the engine's actions
// (floating numbers, tints), the deaths and births, and the release of what ended.
//
// The baseline beside it is a plain loop doing the same kinds of work on plain arrays (walk
// steps along roads, bullet steps towards their targets, the heroes' nearest-target search,
// buff count-downs and ticks, deaths and births). The two are timed in turns: after each
// second of battle ticks, ten seconds of plain ticks (the plain tick is about a hundredth of
// the battle's), so a change in the machine's load moves both alike. The counter "ratio" is
// the battle's tick over the plain one; "tick_us" is the battle's own cost per tick;
// "deaths_per_s" and "plain_deaths_per_s" the deaths a second of battle on each side.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/map/aspoint.h"
#include "battle/map/grid.h"
#include "battle/skills/buffmanager.h"
#include "battle/skills/skillmanager.h"
#include "battle/skills/skillscript.h"
#include "battle/units/attacktarget.h"
#include "battle/units/bullet.h"
#include "battle/units/monster.h"
#include "battle/units/monstermanager.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warrior.h"
#include "battle/units/warriormanager.h"
#include "battle_bench_rows.h"
#include "config/table_manager.h"
#include "engine/audio/soundengine.h"
#include "engine/base/ref.h"
#include "engine/io/fileutils.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/animation/nak_animationassetsmap.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/timers/nak_timermanager.h"

namespace {

constexpr int kHeroes = 5;
constexpr int kMonsters = 60;
constexpr int kTrackingBullets = 50;
constexpr int kLineBullets = 50;
constexpr int kColumns = 9;
constexpr int kRows = 60;
constexpr int kMonsterSpeed = 60;  // points a second: one a tick
constexpr int kWarmUpTicks = 600;
constexpr int kTicksPerSecond = 60;
// Plain ticks timed after each second of battle ticks.
constexpr int kPlainTicksPerTurn = 10 * kTicksPerSecond;
// A monster's health, the damage over time every monster is born with (10 % of its hero's
// attack of 100 a second: 10 a second, so 30 s of it kill a monster no hero strikes) and the
// stun every third is born with.
constexpr int kMonsterHealth = 300;
constexpr int kDotPercent = 10;
constexpr int kDotTicks = 30 * kTicksPerSecond;
constexpr int kStunTicks = 2 * kTicksPerSecond;
// Heroes whose special skills run hero skill scripts (a tracking bullet, a delayed call, a
// straight bullet, three calls, a call on the caster).
constexpr int kHeroAssets[kHeroes] = {10003, 10004, 10007, 10042, 10046};
constexpr int kMonsterAssets = 9201;
constexpr int kSkillNormal = 9801;
constexpr int kSkillSpecial = 9802;

using battlebench::provideBody;
using battlebench::tableRow;

void loadTables() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    Table_Manager* tables = Table_Manager::getInstance();
    std::string heroes = "header\nheader\nheader\n";
    for (int assets : kHeroAssets) {
        // Range far beyond the field, interval 60, skill 1 chosen one time in three.
        heroes += tableRow(41, {{0, std::to_string(assets)},
                                {1, "hero"},
                                {5, "3"},
                                {15, "100000"},
                                {16, "100000"},
                                {17, "60"},
                                {18, "2"},
                                {20, std::to_string(kSkillNormal)},
                                {21, std::to_string(kSkillSpecial)},
                                {26, "0"},
                                {27, "33"},
                                {34, std::to_string(assets)},
                                {36, std::to_string(assets)}});
    }
    tables->parseTXTData("heroInfo.txt", heroes);
    tables->parseTXTData(
        "skillData.txt",
        "header\nheader\nheader\n" +
            tableRow(11, {{0, std::to_string(kSkillNormal)}, {8, "1-1-4-1:1-100-0-0"}}) +
            tableRow(11, {{0, std::to_string(kSkillSpecial)}, {8, "1-2-4-0:1-150-20-0"}}));
    tables->parseTXTData("skillRangeData.txt", "header\nheader\nheader\n" +
                                                   tableRow(3, {{0, "1"}, {1, "0"}, {2, "0"}}) +
                                                   tableRow(3, {{0, "2"}, {1, "1"}, {2, "150"}}));
}

// A road snaking over the whole grid, from cell `start` of the snake on.
std::vector<ASPoint> snakeRoad(int start) {
    std::vector<ASPoint> road;
    for (int i = start; i < kColumns * kRows; ++i) {
        const int column = i / kRows;
        const int step = i % kRows;
        road.emplace_back(column, column % 2 ? step : kRows - 1 - step);
    }
    return road;
}

// Keeps kTrackingBullets tracking bullets in flight: a bullet that arrived, or whose monster
// is gone, is shot again at another monster after the tick.
class Gunner {
public:
    explicit Gunner(engine::Node* layer) : layer_(layer) {}
    ~Gunner() {
        for (TrackingBullet* bullet : bullets_) bullet->release();
    }

    void topUp() {
        for (TrackingBullet*& bullet : bullets_) {
            if (bullet->getParent() != nullptr) continue;
            bullet->release();
            bullet = shoot();
        }
        while (bullets_.size() < kTrackingBullets) bullets_.push_back(shoot());
    }

private:
    // Retained.
    TrackingBullet* shoot() {
        TrackingBullet* bullet = TrackingBullet::create();
        bullet->retain();
        const std::vector<uint64_t>& monsters =
            MonsterManager::sharedDirector()->getMonsterIDList();
        if (monsters.empty()) return bullet;
        const uint64_t target = monsters[static_cast<size_t>(lrand48()) % monsters.size()];
        layer_->addChild(bullet);
        bullet->shootObject(engine::Point(static_cast<float>(lrand48() % 900),
                                          static_cast<float>(lrand48() % 6000)),
                            target);
        return bullet;
    }

    engine::Node* layer_;
    std::vector<TrackingBullet*> bullets_;
};

// The waves' part: a monster that dies (or reaches the goal) leaves the field and a new one is
// born at the start of the next road, with its damage over time and, every third, a stun.
// The killing hero counts the kill, as the battle scene does.
class Births : public engine::Ref {
public:
    Births(engine::Node* units, const std::vector<uint64_t>& heroIDs)
        : units_(units), heroIDs_(heroIDs) {}
    const char* getClassName() const override { return "Births"; }

    void bornMonster(uint64_t health) {
        const int slot = static_cast<int>(births % kMonsters);
        Monster* monster = MonsterManager::sharedDirector()->createMonster(
            health, kMonsterSpeed, 1, "warrior_9201.xml", false);
        const std::vector<ASPoint> road = snakeRoad(slot * 4);
        monster->locateToGrid(GridManager::sharedDirector()->getGridAt(road[0].x, road[0].y));
        units_->addChild(monster);
        monster->setOnMonsterDeadHandler(
            this, static_cast<SEL_MonsterDeadHandler>(&Births::onMonsterDead));
        monster->setOnMonsterMoveEndHandler(
            this, static_cast<SEL_MonsterMoveEndHandler>(&Births::onMonsterMoveEnd));
        monster->startMove(road);
        const uint64_t caster = heroIDs_[static_cast<size_t>(slot % kHeroes)];
        const int casterAssets = kHeroAssets[slot % kHeroes];
        monster->addBuff(caster, kDotTicks, casterAssets, true, BattleBuff::kBuffDamageOverTime,
                         kDotPercent, false);
        if (births % 3 == 0)
            monster->addBuff(caster, kStunTicks, casterAssets, false, BattleBuff::kBuffStun, 1,
                             false);
        ++births;
    }

    void onMonsterDead(uint64_t monsterID, uint64_t killerID) {
        if (Warrior* killer = Warrior::getWarriorByAttackTargetID(killerID)) killer->onKill();
        ++deaths;
        MonsterManager::sharedDirector()->removeMonster(monsterID);
        bornMonster(kMonsterHealth);
    }

    void onMonsterMoveEnd(uint64_t monsterID) {
        MonsterManager::sharedDirector()->removeMonster(monsterID);
        bornMonster(kMonsterHealth);
    }

    long births = 0;
    long deaths = 0;

private:
    engine::Node* units_;
    std::vector<uint64_t> heroIDs_;
};

struct Battle {
    engine::Node* scene = nullptr;
    Gunner* gunner = nullptr;
    Births* births = nullptr;
    std::vector<uint64_t> heroIDs;
};

Battle buildBattle() {
    loadTables();
    // The units' bodies, the fonts of the floating numbers and the health bar's layout.
    engine::FileUtils::getInstance()->setSearchPaths({KESRA_SOURCE_DIR "/tests/battle/data/",
                                                      KESRA_SOURCE_DIR "/tests/battle/data/anim/",
                                                      KESRA_BINARY_DIR "/layouts/samples/"});
    engine::Director::getInstance()->end();
    nak2000::NAK_TimerManager::initTimer(60);
    nak2000::NAK_TimerManager::getInstance()->startTimer();
    nak2000::NAK_TimerManager::removeAllTimer();
    nak2000::NAK_TimerManager::setSpeedTimes(1);
    for (int type = 1; type <= 3; ++type) nak2000::NAK_TimerManager::setPause(type, false);
    GridManager::sharedDirector()->init(kColumns, kRows);
    for (int assets : kHeroAssets) provideBody(assets);
    provideBody(kMonsterAssets);
    srand48(20261227);
    BuffManager::sharedDirector();  // installs the buff store

    Battle battle;
    battle.scene = new engine::Node();
    battle.scene->init();
    battle.scene->onEnter();
    SceneSpriteManager::sharedDirector()->init(battle.scene);
    engine::Node* units = SceneSpriteManager::sharedDirector()->getSceneObjectContainer();
    AttackTarget::setHPNumLayerHandler(
        [](engine::Node* number) { SceneSpriteManager::sharedDirector()->addAboveObject(number); });

    for (int i = 0; i < kHeroes; ++i) {
        Warrior* hero = WarriorManager::sharedDirector()->createWarrior(
            60, 100000, 100, 200, 2, kHeroAssets[i], 4, kCarmpTypePlayer, false);
        hero->locateToGrid(GridManager::sharedDirector()->getGridAt(i * 2, kRows / 2));
        units->addChild(hero);
        hero->startAttack();
        battle.heroIDs.push_back(hero->getAttackTargetID());
    }
    battle.births = new Births(units, battle.heroIDs);
    for (int i = 0; i < kMonsters; ++i)
        battle.births->bornMonster(static_cast<uint64_t>(kMonsterHealth * (i + 1) / kMonsters));
    battle.gunner = new Gunner(SceneSpriteManager::sharedDirector()->getAboveObjectContainer());
    battle.gunner->topUp();
    for (int i = 0; i < kLineBullets; ++i) {
        LineBullet* bullet = LineBullet::create();
        SceneSpriteManager::sharedDirector()->addAboveObject(bullet);
        bullet->shoot(engine::Point(static_cast<float>(i * 10), 0),
                      engine::Point(static_cast<float>(i * 10 + 1), 1000), 10000000.0f);
    }
    engine::AutoreleasePool::shared().drain();
    return battle;
}

// One frame of 1/60 s: the timer update, the engine's actions and scheduler, the release of
// what ended, and the bullets shot again. Nothing is drawn (no scene runs).
void tick(Battle& battle) {
    engine::Director::getInstance()->mainLoop(1.0f / kTicksPerSecond);
    battle.gunner->topUp();
}

void tearDown(Battle& battle) {
    SkillManager::sharedDirector()->removeAllSkillScript();
    WarriorManager::sharedDirector()->removeAllWarrior();
    MonsterManager::sharedDirector()->removeAllMonster();
    SceneSpriteManager::sharedDirector()->dispose();
    battle.scene->removeAllChildren();
    battle.scene->onExit();
    battle.scene->release();
    AttackTarget::flushPendingRemovals();
    nak2000::NAK_TimerManager::removeAllTimer();
    engine::AutoreleasePool::shared().drain();
    delete battle.gunner;
    battle.births->release();
    nak2000::NAK_AnimationAssetsCache::sharedDirector()->removeAllAssets();
    AttackTarget::setHPNumLayerHandler(nullptr);
    engine::Director::getInstance()->end();
    // The skills' sounds: the backend must end before its journal goes at exit.
    engine::SoundEngine::end();
}

// --- The plain loop -----------------------------------------------------------------------

struct PlainMonster {
    float x, y;
    int cell;
    int stunTicks;
    int dotTicks;  // to the next damage
    int dotLeft;   // damages still to come
    int64_t health;
};

struct PlainBullet {
    float x, y;
    int target;  // -1: straight
    float dx, dy;
};

struct PlainBattle {
    std::vector<ASPoint> road;
    std::vector<PlainMonster> monsters;
    std::vector<PlainBullet> bullets;
    std::vector<float> heroX, heroY;
    std::vector<int> heroCooldown;
    long hits = 0;
    long births = 0;
    long deaths = 0;
};

// A monster born at the start of the next road, as the battle's Births does.
PlainMonster bornPlain(PlainBattle& plain, int64_t health) {
    const int start = static_cast<int>(plain.births % kMonsters) * 4;
    const ASPoint& cell = plain.road[static_cast<size_t>(start)];
    const PlainMonster monster{static_cast<float>(cell.x * 106 + 55),
                               static_cast<float>(cell.y * 106 + 53),
                               start,
                               plain.births % 3 == 0 ? kStunTicks : 0,
                               kTicksPerSecond,
                               kDotTicks / kTicksPerSecond,
                               health};
    ++plain.births;
    return monster;
}

PlainBattle buildPlain() {
    PlainBattle plain;
    plain.road = snakeRoad(0);
    for (int i = 0; i < kMonsters; ++i)
        plain.monsters.push_back(bornPlain(plain, int64_t{kMonsterHealth} * (i + 1) / kMonsters));
    for (int i = 0; i < kTrackingBullets; ++i)
        plain.bullets.push_back({static_cast<float>(lrand48() % 900),
                                 static_cast<float>(lrand48() % 6000), i % kMonsters, 0, 0});
    for (int i = 0; i < kLineBullets; ++i)
        plain.bullets.push_back({static_cast<float>(i * 10), 0, -1, 0.01f, 10});
    for (int i = 0; i < kHeroes; ++i) {
        plain.heroX.push_back(static_cast<float>(i * 2 * 106 + 55));
        plain.heroY.push_back(static_cast<float>(kRows / 2 * 106 + 53));
        plain.heroCooldown.push_back(i * 7);
    }
    return plain;
}

void plainTick(PlainBattle& plain) {
    for (PlainMonster& m : plain.monsters) {
        if (m.health <= 0) {
            ++plain.deaths;
            m = bornPlain(plain, kMonsterHealth);
        }
        if (m.dotLeft > 0 && --m.dotTicks <= 0) {
            m.dotTicks = kTicksPerSecond;
            --m.dotLeft;
            m.health -= kDotPercent;
        }
        if (m.stunTicks > 0) {
            --m.stunTicks;
            continue;
        }
        const ASPoint& next = plain.road[static_cast<size_t>(
            std::min<int>(m.cell + 1, static_cast<int>(plain.road.size()) - 1))];
        const float tx = static_cast<float>(next.x * 106 + 55);
        const float ty = static_cast<float>(next.y * 106 + 53);
        const float dx = tx - m.x, dy = ty - m.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d <= 1) {
            m.x = tx, m.y = ty;
            ++m.cell;
        } else {
            m.x += dx / d, m.y += dy / d;
        }
    }
    for (PlainBullet& b : plain.bullets) {
        if (b.target < 0) {
            b.x += b.dx, b.y += b.dy;
            continue;
        }
        const PlainMonster& m = plain.monsters[static_cast<size_t>(b.target)];
        const float dx = m.x - b.x, dy = m.y - b.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d <= 9) {
            ++plain.hits;
            b.x = static_cast<float>(lrand48() % 900);
            b.y = static_cast<float>(lrand48() % 6000);
            b.target = static_cast<int>(lrand48() % kMonsters);
        } else {
            b.x += 9 * dx / d, b.y += 9 * dy / d;
        }
    }
    for (size_t h = 0; h < plain.heroX.size(); ++h) {
        // Every tick each hero looks for the nearest monster; every 60 it strikes it.
        float best = 1e30f;
        size_t chosen = 0;
        for (size_t i = 0; i < plain.monsters.size(); ++i) {
            const float dx = plain.monsters[i].x - plain.heroX[h];
            const float dy = plain.monsters[i].y - plain.heroY[h];
            const float d = dx * dx + dy * dy;
            if (d < best) best = d, chosen = i;
        }
        if (--plain.heroCooldown[h] <= 0) {
            plain.heroCooldown[h] = kTicksPerSecond;
            plain.monsters[chosen].health -= 100;
        }
    }
    benchmark::DoNotOptimize(plain.monsters.data());
    benchmark::DoNotOptimize(plain.bullets.data());
}

// The hits the heroes dealt so far (their skills and the damage over time they cast).
double heroHits(const Battle& battle) {
    double hits = 0;
    for (uint64_t id : battle.heroIDs)
        if (Warrior* hero = Warrior::getWarriorByAttackTargetID(id)) hits += hero->getAttackTimes();
    return hits;
}

// The monsters on the field now that a stun holds.
double stunnedMonsters() {
    double stunned = 0;
    for (uint64_t id : MonsterManager::sharedDirector()->getMonsterIDList())
        stunned += BuffManager::sharedDirector()->getBuffEffectValue(id, BattleBuff::kBuffStun) > 0;
    return stunned;
}

void BM_BattleTick(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Battle battle = buildBattle();
    PlainBattle plain = buildPlain();
    for (int i = 0; i < kWarmUpTicks; ++i) tick(battle);
    for (int i = 0; i < kWarmUpTicks; ++i) plainTick(plain);
    const double hitsBefore = heroHits(battle);
    const long deathsBefore = battle.births->deaths;
    const long plainDeathsBefore = plain.deaths;
    double stunnedSum = 0;
    long ticks = 0, plainTicks = 0;
    Clock::duration battleTime{}, plainTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        tick(battle);
        battleTime += Clock::now() - start;
        if (++ticks % kTicksPerSecond != 0) continue;
        // Outside both timings: a sample of the stunned share, then the plain side's turn.
        stunnedSum += stunnedMonsters();
        const Clock::time_point plainStart = Clock::now();
        for (int i = 0; i < kPlainTicksPerTurn; ++i) plainTick(plain);
        plainTime += Clock::now() - plainStart;
        plainTicks += kPlainTicksPerTurn;
    }
    if (plainTicks == 0) {
        state.SkipWithError("too few ticks for a turn of the plain loop");
        tearDown(battle);
        return;
    }
    const double battleTick = std::chrono::duration<double>(battleTime).count() / ticks;
    const double plainTick = std::chrono::duration<double>(plainTime).count() / plainTicks;
    int bullets = 0;
    for (engine::Node* node :
         SceneSpriteManager::sharedDirector()->getAboveObjectContainer()->getChildren())
        bullets += dynamic_cast<Bullet*>(node) != nullptr;
    const double seconds = static_cast<double>(ticks) / kTicksPerSecond;
    const double plainSeconds = static_cast<double>(plainTicks) / kTicksPerSecond;
    state.counters["tick_us"] = battleTick * 1e6;
    state.counters["plain_us"] = plainTick * 1e6;
    state.counters["ratio"] = battleTick / plainTick;
    state.counters["monsters"] =
        static_cast<double>(MonsterManager::sharedDirector()->getMonsterIDList().size());
    state.counters["stunned"] = stunnedSum / (static_cast<double>(ticks / kTicksPerSecond));
    state.counters["deaths_per_s"] =
        static_cast<double>(battle.births->deaths - deathsBefore) / seconds;
    state.counters["plain_deaths_per_s"] =
        static_cast<double>(plain.deaths - plainDeathsBefore) / plainSeconds;
    state.counters["bullets"] = bullets;
    state.counters["timers"] = static_cast<double>(nak2000::NAK_Timer::getTimerList().size());
    state.counters["hits_per_tick"] = (heroHits(battle) - hitsBefore) / static_cast<double>(ticks);
    state.counters["scripts"] = static_cast<double>(SkillScript::getSkillScriptCount());
    tearDown(battle);
}
// Two minutes of battle.
BENCHMARK(BM_BattleTick)->Unit(benchmark::kMicrosecond)->Iterations(120 * kTicksPerSecond);

void BM_PlainTick(benchmark::State& state) {
    PlainBattle plain = buildPlain();
    for (auto _ : state) plainTick(plain);
}
BENCHMARK(BM_PlainTick)->Unit(benchmark::kMicrosecond);

}  // namespace
