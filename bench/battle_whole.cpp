// A whole tower-defence battle as the game runs it, with drawing on: the quest started
// through the battle module on the fixture map "mapDatas/run_bench.mt", five heroes of the
// line-up on their places, twenty-five monsters of the level's wave on the field (30 units),
// 100 tracking bullets in flight (shot again at another monster when they arrive), speed
// level 2 (three timer updates a frame). One frame is the engine's main loop of 1/60 s drawn
// into the offscreen GL view of 640 x 960 and finished (glFinish): the timers of the battle,
// the actions, the drawing of the field, the units, their bars, the floating numbers and the
// display.
//
// Beside it the drawing floor: the same scene drawn with the game paused (the director skips
// the scheduler, so no battle logic and no action runs; the same nodes are drawn). Each
// iteration is one battle frame and then one floor frame of the scene that frame left, timed
// apart, so the floor is measured in turns with the frames and a change in the machine's load
// (the software renderer's threads share it with everything else) moves both alike. Counters:
// "frame_ms" (the battle's frame), "floor_ms" (the drawing floor), "ratio" (frame over floor),
// "budget" (the frame's share of the 16.7 ms of a 60 Hz frame), all by the wall clock, which on
// software GL follows the machine's load (the renderer's own threads); beside them the game
// thread's CPU per frame, "frame_cpu_ms" and "floor_cpu_ms", and "cpu_budget", the frame's CPU
// share of the 16.7 ms (goal: within a quarter); "units" and "bullets" (what was on the field
// while measured).
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/globlesession.h"
#include "battle/flow/battlemodule.h"
#include "battle/flow/battlepreload.h"
#include "battle/flow/battlescene.h"
#include "battle/units/bullet.h"
#include "battle/units/monstermanager.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warriormanager.h"
#include "battle_bench_rows.h"
#include "config/table_manager.h"
#include "engine/audio/soundengine.h"
#include "engine/io/fileutils.h"
#include "engine/render/glview.h"
#include "engine/render/texturecache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/text/labelttf.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/timers/nak_timermanager.h"
#include "thread_cpu.h"
#include "ui/uimanager.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr float kFrame = 1.0f / 60;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr int kQuest = 7701;
constexpr int kHeroes = 5;
constexpr int kMonsters = 25;
constexpr int kBullets = 100;
constexpr int kHeroBase = 9331;
constexpr int kMonsterId = 9341;
constexpr int kSkillNormal = 9801;

using battlebench::provideBody;
using battlebench::tableRow;

const std::string kHeader = "header\nheader\nheader\n";

void loadTables() {
    Table_Manager* tables = Table_Manager::getInstance();
    std::string heroes = kHeader;
    for (int i = 0; i < kHeroes; ++i) {
        const std::string id = std::to_string(kHeroBase + i);
        // Attack 100, defence 200, range 300, an attack a second, normal attacks only.
        heroes += tableRow(41, {{0, id},
                                {1, "hero"},
                                {5, "3"},
                                {13, "100"},
                                {14, "200"},
                                {15, "300"},
                                {16, "250"},
                                {17, "60"},
                                {18, "2"},
                                {20, std::to_string(kSkillNormal)},
                                {34, id},
                                {36, id}});
    }
    tables->parseTXTData("heroInfo.txt", heroes);
    tables->parseTXTData("skillData.txt", kHeader + tableRow(11, {{0, std::to_string(kSkillNormal)},
                                                                  {8, "1-1-4-1:1-100-0-0"}}));
    tables->parseTXTData("skillRangeData.txt",
                         kHeader + tableRow(3, {{0, "1"}, {1, "0"}, {2, "0"}}));
    // A monster no hero kills while measured, walking 6 points a second: the field stays full.
    tables->parseTXTData("monsterInfo.txt", kHeader + tableRow(11, {{0, std::to_string(kMonsterId)},
                                                                    {4, "6"},
                                                                    {5, "2000000000"},
                                                                    {7, "1"},
                                                                    {8, std::to_string(kMonsterId)},
                                                                    {9, "1"}}));
    tables->parseTXTData("questMapConfig.txt", kHeader + tableRow(27, {{0, std::to_string(kQuest)},
                                                                       {1, "bench"},
                                                                       {2, "1"},
                                                                       {11, "run_bench"},
                                                                       {15, "7711"},
                                                                       {22, "0"}}));
    tables->parseTXTData("questSectionConfig.txt",
                         kHeader + tableRow(7, {{0, "77"}, {1, "s"}, {2, "1"}, {6, "7701"}}));
    tables->parseTXTData("tollgateWaveInfo.txt",
                         kHeader + tableRow(5, {{0, "7711"}, {2, "7721_7722"}, {3, "0"}}));
    // From both start points, 13 and 12 monsters 20 ticks apart: the 25 of the field.
    auto group = [](const char* id, const char* cell, int delay, int count) {
        std::string ids;
        for (int i = 0; i < count; ++i) ids += (i ? "_" : "") + std::to_string(kMonsterId);
        return tableRow(7, {{0, id}, {2, cell}, {3, std::to_string(delay)}, {4, ids}, {5, "20"}});
    };
    tables->parseTXTData("bornMonsterWaveInfo.txt",
                         kHeader + group("7721", "1_0", 0, kMonsters - kMonsters / 2) +
                             group("7722", "3_0", 10, kMonsters / 2));
    tables->parseTXTData("vip.txt", kHeader + tableRow(6, {{0, "1"}, {1, "0"}}));
}

void lineUp() {
    MainCharacter* player = MainCharacter::getInstance();
    std::vector<uint64_t> cards;
    for (int i = 0; i < kHeroes; ++i) {
        msg::heroinfo info;
        info.set_qwthisid(80001 + static_cast<uint64_t>(i));
        info.set_dwbaseid(static_cast<uint32_t>(kHeroBase + i));
        info.set_level(1);
        player->add_card(info);
        cards.push_back(info.qwthisid());
    }
    player->set_battlecards(cards);
    player->set_level(5);
}

// Shoots tracking bullets at the monsters and each again, at another, when it arrives.
class Gunner : public engine::Ref {
public:
    const char* getClassName() const override { return "Gunner"; }
    void shoot() {
        const std::vector<uint64_t>& monsters =
            MonsterManager::sharedDirector()->getMonsterIDList();
        engine::Node* layer = SceneSpriteManager::sharedDirector()->getAboveObjectContainer();
        if (monsters.empty() || layer == nullptr) return;
        const uint64_t target = monsters[static_cast<size_t>(lrand48()) % monsters.size()];
        TrackingBullet* bullet = TrackingBullet::create();
        bullet->setBulletToObjectHandler(this, static_cast<engine::SelCallFunc>(&Gunner::onHit));
        layer->addChild(bullet);
        bullet->shootObject(engine::Point(static_cast<float>(lrand48() % kWidth),
                                          static_cast<float>(lrand48() % 1200)),
                            target);
    }
    void onHit() { shoot(); }
};

int bulletsInFlight() {
    engine::Node* layer = SceneSpriteManager::sharedDirector()->getAboveObjectContainer();
    int count = 0;
    if (layer != nullptr)
        for (engine::Node* node : layer->getChildren())
            count += dynamic_cast<Bullet*>(node) != nullptr;
    return count;
}

void BM_WholeBattle(benchmark::State& state) {
    std::unique_ptr<engine::GLView> view = engine::GLView::createOffscreen(kWidth, kHeight);
    if (!view) {
        state.SkipWithError("no offscreen GL ES 2.0 context");
        return;
    }
    loadTables();
    engine::FileUtils::getInstance()->setSearchPaths({KESRA_SOURCE_DIR "/tests/battle/data/",
                                                      KESRA_SOURCE_DIR "/tests/battle/data/anim/",
                                                      KESRA_BINARY_DIR "/layouts/samples/"});
    // The life label's font.
    engine::LabelTTF::setDefaultFontFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    engine::Director* director = engine::Director::getInstance();
    director->end();
    director->setOpenGLView(view.get());
    director->setFrameSize(kWidth, kHeight);
    director->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::ShowAll);
    nak2000::NAK_TimerManager::initTimer(60);
    nak2000::NAK_TimerManager::getInstance()->startTimer();
    for (int i = 0; i < kHeroes; ++i) provideBody(kHeroBase + i);
    provideBody(kMonsterId);
    FubenManager::getInstance()->clearMemData();
    FubenManager::getInstance()->loadData();
    lineUp();
    engine::Scene* root = engine::Scene::create();
    director->runWithScene(root);
    UIManager::sharedDirector()->init(root);

    srand48(20261227);
    GlobleSession::instance()->battleSpeedLevel = 2;
    BattleModule::startBattle(kQuest);
    for (int i = 0; i < BattlePreload::kStepTotal + 5; ++i) director->mainLoop(kFrame);
    BattleModule* module = BattleModule::getBattleModule();
    if (module == nullptr || module->getScene() == nullptr) {
        state.SkipWithError("the battle did not start");
        return;
    }
    module->onWidgetTouchEnd("btn_start");
    // Until the field holds its 25 monsters (at most 20 s of frames).
    for (int i = 0; i < 1200; ++i) {
        if (MonsterManager::sharedDirector()->getMonsterIDList().size() >= kMonsters) break;
        director->mainLoop(kFrame);
    }
    auto* gunner = new Gunner;
    for (int i = 0; i < kBullets; ++i) gunner->shoot();
    for (int i = 0; i < 30; ++i) director->mainLoop(kFrame);

    const double units =
        static_cast<double>(MonsterManager::sharedDirector()->getMonsterIDList().size() +
                            WarriorManager::sharedDirector()->getWarriorIDList().size());
    const double bullets = bulletsInFlight();
    using Clock = std::chrono::steady_clock;
    Clock::duration frameTime{}, floorTime{};
    double frameCpu = 0, floorCpu = 0;
    for (auto _ : state) {
        double cpu = benchcpu::threadSeconds();
        Clock::time_point start = Clock::now();
        director->mainLoop(kFrame);
        glFinish();
        frameTime += Clock::now() - start;
        frameCpu += benchcpu::threadSeconds() - cpu;
        // The drawing floor: the same nodes, no logic.
        director->setGamePaused(true);
        cpu = benchcpu::threadSeconds();
        start = Clock::now();
        director->mainLoop(kFrame);
        glFinish();
        floorTime += Clock::now() - start;
        floorCpu += benchcpu::threadSeconds() - cpu;
        director->setGamePaused(false);
    }
    const double frames = static_cast<double>(state.iterations());
    const double frameMs = std::chrono::duration<double, std::milli>(frameTime).count() / frames;
    const double floorMs = std::chrono::duration<double, std::milli>(floorTime).count() / frames;
    const double unitsAfter =
        static_cast<double>(MonsterManager::sharedDirector()->getMonsterIDList().size() +
                            WarriorManager::sharedDirector()->getWarriorIDList().size());
    const double bulletsAfter = bulletsInFlight();

    state.counters["frame_ms"] = frameMs;
    state.counters["floor_ms"] = floorMs;
    state.counters["ratio"] = frameMs / floorMs;
    state.counters["budget"] = frameMs / kBudgetMs;
    state.counters["frame_cpu_ms"] = frameCpu / frames * 1e3;
    state.counters["floor_cpu_ms"] = floorCpu / frames * 1e3;
    state.counters["cpu_budget"] = frameCpu / frames * 1e3 / kBudgetMs;
    state.counters["units"] = (units + unitsAfter) / 2;
    state.counters["bullets"] = (bullets + bulletsAfter) / 2;
    state.counters["speed"] = nak2000::NAK_TimerManager::getSpeedTimes();

    BattleModule::endBattle();
    for (int i = 0; i < 12; ++i) director->mainLoop(kFrame);
    UIManager::sharedDirector()->detach();
    SceneSpriteManager::sharedDirector()->dispose();
    nak2000::NAK_AnimationAssetsCache::sharedDirector()->removeAllAssets();
    engine::TextureCache::getInstance()->removeAllTextures();
    director->end();
    director->mainLoop(kFrame);
    director->setOpenGLView(nullptr);
    // The bullets that call it back are gone with the scene.
    gunner->release();
    engine::SoundEngine::end();
}
BENCHMARK(BM_WholeBattle)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
