// The bag ("ui_bag") on its props tab with 2,000 props against the same with 50: the opening
// (the screen built, shown and refreshed as the screen manager does, and its first frame drawn
// through the director on the offscreen GL view) and the list scrolled from its top to its
// end, one frame drawn for every 25 points of scroll. A frame moves the table's content offset
// (the table view reuses the row cells that left the view for the rows that enter it and
// fills them again) and draws the scene. Each iteration opens the two bags in turns five
// times, then scrolls the long list once and the short one as often as gives as many frames.
// Counters: "open_ms_50" and "open_ms_2000", "open_ratio" the second over the first (goal:
// within 1.2); "frame_us_50" and "frame_us_2000" (per frame, each waiting for the GPU to
// finish), "frame_ratio" (goal: within 1.1); beside them the game thread's CPU in those frames,
// "frame_cpu_us_50" and "frame_cpu_us_2000", and "frame_cpu_ratio" (the rest of a frame is the
// wait for the software renderer); "rows_made_2000" against "rows_limit", the rows seen at once
// plus two (the list is built once per refresh and its cells are reused). The frames are drawn
// with the optimised rendering on, as the game draws (checked: the scrolls drop the quads out
// of sight, "culled_quads_per_frame_2000"). The pictures the
// cells load (the 20 kinds' icons, the quality frames, the fragment mark) are written as flat
// colours into a folder searched first, as the game ships them all: none is looked for in vain.
// glibc's malloc thresholds are fixed (heap_thresholds.h): with its defaults the heap's top was
// trimmed at each frame's start and the GL driver's blocks for that frame's draws faulted in
// again, on the long list's heap and not on the short one's, which made most of the frames'
// difference.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "battle_bench_rows.h"
#include "config/table_manager.h"
#include "engine/base/ref.h"
#include "engine/io/fileutils.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "flat_pictures.h"
#include "grid_scroll.h"
#include "heap_thresholds.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_tableview.h"
#include "proto/message.pb.h"
#include "screens/items/bagcomponent.h"

namespace {

using gridbench::kFrame;
using gridbench::Pass;

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr float kStep = 25;  // points of scroll per frame
constexpr int kKinds = 20;   // item rows the props are spread over
constexpr uint32_t kFirstItem = 11501;
constexpr int kOpenings = 5;  // openings of each bag per iteration

void loadItemRows() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    std::string text = "header\nheader\nheader\n";
    // Kinds of every rule the cells draw: plain props, fragments (100) and runes (110).
    for (int k = 0; k < kKinds; ++k) {
        const std::string id = std::to_string(kFirstItem + static_cast<uint32_t>(k));
        const int type = k % 4 == 0 ? 100 : k % 4 == 1 ? 110 : 3;
        text += battlebench::tableRow(18, {{0, id},
                                           {1, "Prop " + id},
                                           {2, std::to_string(type)},
                                           {3, std::to_string(1 + k % 5)},
                                           {4, "1"},
                                           {5, "10"},
                                           {14, id},
                                           {16, "The prop " + id}});
    }
    Table_Manager::getInstance()->parseTXTData("item.txt", text);
}

void fillProps(size_t count) {
    MainCharacter* player = MainCharacter::getInstance();
    player->prop_bag().clear();
    for (size_t i = 0; i < count; ++i) {
        msg::iteminfo info;
        info.set_qwthisid(100000 + i);
        info.set_dwbaseid(kFirstItem + static_cast<uint32_t>(i % kKinds));
        info.set_num(1 + static_cast<uint32_t>(i % 15));
        info.set_star(static_cast<uint32_t>(i % 8));
        player->add_prop(info);
    }
}

// The bag over `count` props, built, shown and refreshed as the screen manager does, and its
// first frame drawn; the seconds that took. Hidden afterwards.
BagComponent* openBag(engine::Node* scene, size_t count, double& seconds) {
    fillProps(count);
    const auto start = std::chrono::steady_clock::now();
    auto* screen = new BagComponent();
    screen->setUIName("ui_bag");
    screen->creationComplete();
    screen->onShow();
    screen->update();
    scene->addChild(screen);
    screen->release();
    engine::Director::getInstance()->mainLoop(kFrame);
    glFinish();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return screen;
}

// The cells' pictures, flat colours, in a fresh folder; empty on failure.
std::string writePictures() {
    std::vector<std::string> names = {"img_itempiece_128"};
    for (int k = 0; k < kKinds; ++k)
        names.push_back(std::to_string(kFirstItem + static_cast<uint32_t>(k)));
    for (int q = 1; q <= 5; ++q) names.push_back("img_miditem_" + std::to_string(q));
    return benchpictures::writeFlat("bag-grid", names, 64, 64, 160);
}

Pass scrollThrough(BagComponent* screen) {
    return gridbench::scrollThrough(screen->getTableView(), kStep);
}

void BM_BagPropsOpenAndScroll(benchmark::State& state) {
    gridbench::OffscreenStage stage(kWidth, kHeight);
    if (!stage.ok()) {
        state.SkipWithError("no offscreen GL ES 2.0 context");
        return;
    }
    const std::string pictures = writePictures();
    if (pictures.empty()) {
        state.SkipWithError("the pictures could not be written");
        return;
    }
    engine::FileUtils::getInstance()->setSearchPaths({pictures, KESRA_BENCH_RESOURCES});
    engine::Director* director = engine::Director::getInstance();
    loadItemRows();
    MainCharacter::getInstance()->getBaseInfo().level = 12;

    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(kFrame);
    // A first bag loads the layout files and textures, so both timed bags find them cached.
    double warm = 0;
    openBag(scene, 50, warm)->removeFromParent();
    engine::AutoreleasePool::shared().drain();

    double openFew = 0, openMany = 0;
    int opens = 0;
    Pass few, many;
    int madeMany = 0;
    float viewHeight = 0;
    for (auto _ : state) {
        // The openings in turns, each bag removed again before the next.
        for (int k = 0; k < kOpenings; ++k) {
            double seconds = 0;
            openBag(scene, 50, seconds)->removeFromParent();
            engine::AutoreleasePool::shared().drain();
            openFew += seconds;
            openBag(scene, 2000, seconds)->removeFromParent();
            engine::AutoreleasePool::shared().drain();
            openMany += seconds;
            ++opens;
        }
        // The long list scrolled to its end once, the short one as many times as give as many
        // frames, so both averages rest on about the same number of frames.
        double seconds = 0;
        BagComponent* large = openBag(scene, 2000, seconds);
        const Pass b = scrollThrough(large);
        madeMany = large->getRowCellsMade();
        viewHeight = large->getTableView()->getViewSize().height;
        large->removeFromParent();
        engine::AutoreleasePool::shared().drain();
        BagComponent* small = openBag(scene, 50, seconds);
        Pass a;
        while (a.frames < b.frames) {
            const Pass once = scrollThrough(small);
            if (once.frames == 0) break;
            a.add(once);
        }
        small->removeFromParent();
        engine::AutoreleasePool::shared().drain();

        few.add(a);
        many.add(b);
    }
    if (!gridbench::checkRenderedAsTheGame(state, few) ||
        !gridbench::checkRenderedAsTheGame(state, many)) {
        return;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["open_ms_50"] = openFew / opens * 1e3;
    state.counters["open_ms_2000"] = openMany / opens * 1e3;
    state.counters["open_ratio"] = openMany / openFew;
    const double perFew = few.seconds / few.frames;
    const double perMany = many.seconds / many.frames;
    state.counters["frame_us_50"] = perFew * 1e6;
    state.counters["frame_us_2000"] = perMany * 1e6;
    state.counters["frame_ratio"] = perMany / perFew;
    state.counters["frame_cpu_us_50"] = few.cpuSeconds / few.frames * 1e6;
    state.counters["frame_cpu_us_2000"] = many.cpuSeconds / many.frames * 1e6;
    state.counters["frame_cpu_ratio"] =
        (many.cpuSeconds / many.frames) / (few.cpuSeconds / few.frames);
    const int seen = static_cast<int>(std::ceil(viewHeight / CardGridComponent::kCellSize)) + 1;
    state.counters["rows_limit"] = seen + 2;
    state.counters["rows_made_2000"] = madeMany;
    state.counters["frames_2000"] = many.frames / iterations;
    state.counters["culled_quads_per_frame_2000"] =
        static_cast<double>(many.culledQuads) / many.frames;
    if (madeMany > seen + 2) state.SkipWithError("more row cells than seen + 2");

    MainCharacter::getInstance()->prop_bag().clear();
    engine::FileUtils::removeDirectoryTree(pictures);
}
BENCHMARK(BM_BagPropsOpenAndScroll)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
