// The hero chooser's card grid ("ui_select" in mode 1) scrolled from its top to its bottom,
// one frame drawn through the director on the offscreen GL view for every 25 points of
// scroll, with 500 cards against the same with 50 cards. A frame moves the table's content
// offset (the table view then reuses the row cells that left the view for the rows that
// enter it and fills them again) and draws the scene. The two grids are timed in turns, a
// whole pass of each per iteration. Counters: "frame_us_50" and "frame_us_500" (per frame,
// each waiting for the GPU to finish), "ratio" the second over the first (goal: within 1.1),
// and "rows_made_500" against "rows_limit", the rows that can be seen at once plus two (goal:
// the long list makes no more row cells than that; rows are reused, never one per row). The
// frames are drawn with the optimised rendering on, as the game draws (checked: they drop the
// quads out of sight, "culled_quads_per_frame_500").
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle_bench_rows.h"
#include "config/table_manager.h"
#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "grid_scroll.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_tableview.h"
#include "proto/message.pb.h"
#include "screens/hero/heroselectcomponent.h"
#include "ui/uicomponentpara.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr float kStep = 25;  // points of scroll per frame
constexpr int kKinds = 20;   // hero rows the cards are spread over
constexpr uint32_t kFirstHero = 6001;

void loadHeroRows() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    std::string text = "header\nheader\nheader\n";
    // Each kind its own union, qualities 1 to 5, a middle icon of its id.
    for (int k = 0; k < kKinds; ++k) {
        const std::string id = std::to_string(kFirstHero + static_cast<uint32_t>(k));
        text += battlebench::tableRow(
            41, {{0, id}, {1, "Hero " + id}, {3, id}, {5, std::to_string(1 + k % 5)}, {39, id}});
    }
    Table_Manager::getInstance()->parseTXTData("heroInfo.txt", text);
}

// Cards first + 1 .. last into the bag (ids 1000 + i).
void addCards(size_t first, size_t last) {
    MainCharacter* player = MainCharacter::getInstance();
    for (size_t i = first; i < last; ++i) {
        msg::heroinfo info;
        info.set_qwthisid(1000 + i);
        info.set_dwbaseid(kFirstHero + static_cast<uint32_t>(i % kKinds));
        info.set_level(1 + static_cast<uint32_t>(i % 40));
        player->add_card(info);
    }
}

// A chooser in mode 1 over the bag as it is now, its table reloaded, hidden.
HeroSelectComponent* makeChooser(engine::Node* scene) {
    auto* screen = new HeroSelectComponent();
    screen->setUIName("ui_select");
    screen->creationComplete();
    auto* block = new UIComponentPara;
    block->setIntParam(HeroSelectComponent::kModeLineUp);
    screen->setComponentParam(block);
    screen->onShow();
    screen->update();
    screen->onDelayUpdate();
    screen->setVisible(false);
    scene->addChild(screen);
    screen->release();
    return screen;
}

using gridbench::kFrame;
using gridbench::Pass;

// One pass from the top of the list to its bottom.
Pass scrollThrough(HeroSelectComponent* screen) {
    screen->setVisible(true);
    const Pass pass = gridbench::scrollThrough(screen->getTableView(), kStep);
    screen->setVisible(false);
    return pass;
}

void BM_HeroSelectGridScroll(benchmark::State& state) {
    gridbench::OffscreenStage stage(kWidth, kHeight);
    if (!stage.ok()) {
        state.SkipWithError("no offscreen GL ES 2.0 context");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    loadHeroRows();

    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(kFrame);
    MainCharacter::getInstance()->bagcards().clear();
    addCards(0, 50);
    HeroSelectComponent* small = makeChooser(scene);
    addCards(50, 500);
    HeroSelectComponent* large = makeChooser(scene);
    engine::AutoreleasePool::shared().drain();

    Pass few, many;
    for (auto _ : state) {
        const Pass a = scrollThrough(small);
        const Pass b = scrollThrough(large);
        few.add(a);
        many.add(b);
    }
    if (!gridbench::checkRenderedAsTheGame(state, few) ||
        !gridbench::checkRenderedAsTheGame(state, many)) {
        return;
    }
    const double perFew = few.seconds / few.frames;
    const double perMany = many.seconds / many.frames;
    state.counters["frame_us_50"] = perFew * 1e6;
    state.counters["frame_us_500"] = perMany * 1e6;
    state.counters["ratio"] = perMany / perFew;
    const float viewHeight = large->getTableView()->getViewSize().height;
    const int seen = static_cast<int>(std::ceil(viewHeight / CardGridComponent::kCellSize)) + 1;
    state.counters["rows_limit"] = seen + 2;
    state.counters["rows_made_50"] = small->getRowCellsMade();
    state.counters["rows_made_500"] = large->getRowCellsMade();
    state.counters["frames_500"] = many.frames / static_cast<double>(state.iterations());
    state.counters["culled_quads_per_frame_500"] =
        static_cast<double>(many.culledQuads) / many.frames;
    if (large->getRowCellsMade() > seen + 2) state.SkipWithError("more row cells than seen + 2");

    MainCharacter::getInstance()->bagcards().clear();
}
BENCHMARK(BM_HeroSelectGridScroll)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
