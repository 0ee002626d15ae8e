// The dungeon level list "ui_fuben_normal" (FubenNormalComponent) shown for a section of 50
// visible levels on the offscreen GL view at 640 x 960, from the placeholder layout files of
// the build folder: each iteration makes the screen through the screen factory, builds its
// layout, fills its 50 cells (the manager's visible list, texts through the reminder record,
// badges, stars, title pictures, places) and draws the first frame; then, in the same
// iteration, the same layouts alone (one UI_fuben_normal and 50 UI_fuben_cell) are built.
// Both start from nothing: the screen's destructor drops the two layout files from the cache,
// and the baseline drops them too, so each side reads them again. Both sides are timed by the
// game thread's CPU clock: the frame's wall time on software GL follows the machine's load (the
// renderer's own threads), the game thread's CPU measures the screen. Counters: "screen_ms"
// (with its first frame), "frame_ms" (that frame's part of it), "layouts_ms", "ratio", the
// screen over the layouts alone (goal: within 2), "ratio_before_frame", the screen's factory,
// layouts and fill without the frame over the layouts alone; beside them, by the wall clock,
// "frame_wall_ms" (the frame waiting for the GPU to finish) and "wall_ratio".
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "battle_bench_rows.h"
#include "config/table_manager.h"
#include "engine/base/ref.h"
#include "engine/io/fileutils.h"
#include "engine/render/glview.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "flat_pictures.h"
#include "layouts/UI_fuben_cell.h"
#include "layouts/UI_fuben_normal.h"
#include "manager/dungeon/fubenmanager.h"
#include "screen_stage.h"
#include "screens/dungeon/fubennormalcomponent.h"
#include "thread_cpu.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr float kFrame = 1.0f / 60;
constexpr int kLevels = 50;
constexpr int kSection = 901;
constexpr int kFirstLevel = 90001;

// Section 901 of 50 levels without prerequisites, every other one elite, all passed (so no
// cell pulses), each with its tries and strength cost.
void loadDungeonRows() {
    std::string levels = "header\nheader\nheader\n";
    std::string ids;
    for (int i = 0; i < kLevels; ++i) {
        const std::string id = std::to_string(kFirstLevel + i);
        levels += battlebench::tableRow(
            27, {{0, id}, {1, "Level " + id}, {2, i % 2 ? "2" : "1"}, {3, "6"}, {8, "1"}});
        ids += (i ? ":" : "") + id;
    }
    Table_Manager* tables = Table_Manager::getInstance();
    tables->parseTXTData("questMapConfig.txt", levels);
    tables->parseTXTData(
        "questSectionConfig.txt",
        "header\nheader\nheader\n" + battlebench::tableRow(13, {{0, std::to_string(kSection)},
                                                                {1, "Bench"},
                                                                {2, "1"},
                                                                {5, std::to_string(kFirstLevel)},
                                                                {6, ids},
                                                                {7, "mc_point_1"}}));
    FubenManager* dungeons = FubenManager::getInstance();
    dungeons->clearMemData();
    dungeons->loadData();
    for (int i = 0; i < kLevels; ++i) {
        dungeons->setFubenStatus(kFirstLevel + i, 1 + i % 3);
        dungeons->setFubenCanEnter(kFirstLevel + i, 3);
    }
    dungeons->calSectionStatus();
    dungeons->currentSection = dungeons->getSectionInfo(kSection);
}

// The two title pictures the cells load, flat colours, in a fresh folder; empty on failure.
std::string writeTitles() {
    return benchpictures::writeFlat("fuben-list", {"img_fuben_normal", "img_fuben_jingying"}, 120,
                                    40, 200);
}

using benchcpu::threadSeconds;
using benchpictures::secondsSince;

using screenbench::Times;

// The screen as the screen manager makes it on a first showing, without a block, drawn once;
// the seconds of that frame are added to `frame`. False when the factory or the layouts
// failed.
bool showScreen(engine::Scene* scene, Times& frame) {
    UICompoment* screen = screenbench::makeScreen(FubenNormalComponent::kScreenName);
    if (screen == nullptr) return false;
    screen->onShow();
    screen->update();
    scene->addChild(screen);
    screen->release();
    screenbench::drawTimedFrame(kFrame, frame);
    auto* list = dynamic_cast<FubenNormalComponent*>(screen);
    const bool filled = list != nullptr && list->cellAt(kLevels - 1) != nullptr;
    screen->removeFromParent();
    engine::AutoreleasePool::shared().drain();
    return filled;
}

void BM_FubenListShow(benchmark::State& state) {
    std::unique_ptr<engine::GLView> view = engine::GLView::createOffscreen(kWidth, kHeight);
    if (!view) {
        state.SkipWithError("no offscreen GL ES 2.0 context");
        return;
    }
    const std::string titles = writeTitles();
    if (titles.empty()) {
        state.SkipWithError("the title pictures could not be written");
        return;
    }
    screenbench::startStage(view.get(), kWidth, kHeight, titles);
    engine::Director* director = engine::Director::getInstance();
    loadDungeonRows();

    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(kFrame);
    // One of each first: the font and the pictures' textures are loaded once for the run.
    Times frame;
    if (!showScreen(scene, frame) ||
        !screenbench::buildLayouts<UI_fuben_normal, UI_fuben_cell>(kLevels)) {
        state.SkipWithError("the screen or the layouts were not built from the layout files");
        return;
    }

    frame = Times();
    Times screen, layouts;
    for (auto _ : state) {
        double cpu = threadSeconds();
        auto start = std::chrono::steady_clock::now();
        if (!showScreen(scene, frame)) {
            state.SkipWithError("the screen did not list the 50 levels");
            break;
        }
        screen.cpu += threadSeconds() - cpu;
        screen.wall += secondsSince(start);
        cpu = threadSeconds();
        start = std::chrono::steady_clock::now();
        if (!screenbench::buildLayouts<UI_fuben_normal, UI_fuben_cell>(kLevels)) {
            state.SkipWithError("the layouts were not built");
            break;
        }
        layouts.cpu += threadSeconds() - cpu;
        layouts.wall += secondsSince(start);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["screen_ms"] = screen.cpu / runs * 1e3;
    state.counters["layouts_ms"] = layouts.cpu / runs * 1e3;
    state.counters["frame_ms"] = frame.cpu / runs * 1e3;
    state.counters["ratio"] = screen.cpu / layouts.cpu;
    state.counters["ratio_before_frame"] = (screen.cpu - frame.cpu) / layouts.cpu;
    state.counters["frame_wall_ms"] = frame.wall / runs * 1e3;
    state.counters["wall_ratio"] = screen.wall / layouts.wall;

    screenbench::endStage();
    FubenManager::getInstance()->clearMemData();
    engine::FileUtils::removeDirectoryTree(titles);
}
BENCHMARK(BM_FubenListShow)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
