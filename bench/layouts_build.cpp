// Building a layout class from its file — the file read and parsed into entries and frames,
// then every element built by the generated class — against reading the same file and
// parsing it with tinyxml2 alone. Measured on the common layout (28 pieces, 60 sets) and the
// battle result layout (its own elements and its shared pieces), from the placeholder files
// of the build folder (target layout_samples), found as the game finds its files: one
// resource folder holding uis/ and, under fonts/, the font the labels ask for
// (bench/CMakeLists.txt), so a label finds its font at once instead of missing it and falling
// back to the default font.
//
// BM_<layout>AgainstBaseline reports time_ratio (build over bare parse; goal within 3). The
// texture sheets are decoded once before timing, as the texture cache keeps them; the common
// layout's shared instance, which the battle result's pieces are copied from, is made before
// timing too.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/io/fileutils.h"
#include "engine/scene/director.h"
#include "engine/text/labelttf.h"
#include "layouts/UI_battle_result.h"
#include "layouts/UI_commonUI_960.h"
#include "nak2000/layout/nak_uiassets.h"
#include "nak2000/layout/nak_uiobject.h"

namespace {

// False when the labels' font is not in the resource folder.
bool setUp() {
    static const bool fontFound = [] {
        engine::FileUtils::getInstance()->setSearchPaths({KESRA_BENCH_RESOURCES});
        // As the game sets it, for a label that names no font.
        engine::LabelTTF::setDefaultFontFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
        auto* director = engine::Director::getInstance();
        director->setFrameSize(640, 960);
        director->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::ShowAll);
        UI_commonUI_960::instence();
        return engine::FileUtils::getInstance()->isFileExist(nak2000::NAK_UIObject::kLabelFont);
    }();
    return fontFound;
}

// Every element below `parent`, nested ones included.
int countElements(const tinyxml2::XMLNode* parent) {
    int count = 0;
    for (const tinyxml2::XMLElement* e = parent->FirstChildElement(); e;
         e = e->NextSiblingElement())
        count += 1 + countElements(e);
    return count;
}

// The baseline: the file read and parsed by tinyxml2, every element visited.
int parseOnly(const std::string& file) {
    std::vector<uint8_t> bytes;
    engine::FileUtils::getInstance()->getFileData("uis/" + file, bytes);
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    document.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return countElements(&document);
}

// One build from the file: the cached parse is dropped first, so each build parses again.
template <class Layout>
int build() {
    nak2000::NAK_UIAssetsCache::sharedDirector()->removeUIAssets(Layout::uiFileName());
    Layout* layout = Layout::create();
    const int children = layout->getChildrenCount();
    engine::AutoreleasePool::shared().drain();
    return children;
}

template <class Layout>
void againstBaseline(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    if (!setUp()) {
        state.SkipWithError("the labels' font is not in the resource folder");
        return;
    }
    const std::string file = Layout::uiFileName();
    if (build<Layout>() == 0) {
        state.SkipWithError("the layout built nothing: are the placeholder files written?");
        return;
    }
    Clock::duration buildTime{}, baselineTime{};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(parseOnly(file));
        baselineTime += Clock::now() - start;
        start = Clock::now();
        benchmark::DoNotOptimize(build<Layout>());
        buildTime += Clock::now() - start;
    }
    state.counters["time_ratio"] =
        std::chrono::duration<double>(buildTime) / std::chrono::duration<double>(baselineTime);
}

void BM_CommonLayoutAgainstBaseline(benchmark::State& state) {
    againstBaseline<UI_commonUI_960>(state);
}
BENCHMARK(BM_CommonLayoutAgainstBaseline)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_BattleResultAgainstBaseline(benchmark::State& state) {
    againstBaseline<UI_battle_result>(state);
}
BENCHMARK(BM_BattleResultAgainstBaseline)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
