// The main scene's world map ("ui_mainUI", MainComponent) on the offscreen GL view at
// 640 x 960 (the layout kind whose map is scaled 0.9), built from the placeholder layout files
// of the build folder over eight 640 x 1136 tile pictures: each iteration draws one frame
// with the map scrolled 30 points further ("scrolling", back to the start at the map's end),
// then the same scene again standing still ("standing"), both with the optimised rendering on
// as the game draws (checked: the frames drop the quads out of sight). The tiles around the view
// are rebuilt only when the wanted set changes, about every 19 frames. Counters: "scrolling_us",
// "standing_us" (both wait for the GPU) and "ratio", scrolling over standing (goal: within
// 1.2).
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/globlesession.h"
#include "engine/io/fileutils.h"
#include "engine/render/glview.h"
#include "engine/render/image.h"
#include "engine/render/texturecache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game_rendering.h"
#include "manager/player/gatewaysender.h"
#include "nak2000/timers/nak_timermanager.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "net/cmdsender.h"
#include "screens/main/bigmapbgcontainer.h"
#include "screens/main/maincomponent.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr float kFrame = 1.0f / 60;
constexpr float kStep = 30.0f;

// The map's requests go nowhere.
class NoGateway : public CmdSender {
public:
    int sendcmd(const void*, uint32_t) override { return 1; }
    void reduceCmdCount() override {}
};

// The eight tile pictures, flat colours, under the names the map loads, in a fresh folder;
// empty on failure.
std::string writeTiles() {
    char pattern[] = "/tmp/bench-main-map-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) return "";
    const std::string folder = std::string(made) + "/";
    if (mkdir((folder + "bigmap").c_str(), 0700) != 0) return "";
    const int width = 640;
    const int height = 1136;
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int i = 1; i <= 8; ++i) {
        for (std::size_t at = 0; at < pixels.size(); at += 4) {
            pixels[at] = static_cast<uint8_t>(40 + i * 20);
            pixels[at + 1] = static_cast<uint8_t>(160 - i * 10);
            pixels[at + 2] = static_cast<uint8_t>(60 + i * 12);
            pixels[at + 3] = 255;
        }
        engine::Image image;
        if (!image.initWithRawData(pixels.data(), pixels.size(), width, height, false) ||
            !image.saveToPNG(folder + "bigmap/img_map_close_" + std::to_string(i) + ".pvr.ccz"))
            return "";
    }
    return folder;
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_MainMapScrolling(benchmark::State& state) {
    std::unique_ptr<engine::GLView> view = engine::GLView::createOffscreen(kWidth, kHeight);
    if (!view) {
        state.SkipWithError("no offscreen GL ES 2.0 context");
        return;
    }
    const std::string tiles = writeTiles();
    if (tiles.empty()) {
        state.SkipWithError("the tile pictures could not be written");
        return;
    }
    engine::FileUtils::getInstance()->setSearchPaths(
        {tiles, std::string(KESRA_BENCH_RESOURCES) + "/"});
    engine::Director* director = engine::Director::getInstance();
    director->end();
    director->setOpenGLView(view.get());
    director->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::ShowAll);
    benchrender::renderAsTheGame(director);
    nak2000::NAK_TimerManager::initTimer(60);
    NoGateway gateway;
    GatewaySender::install(&gateway);
    GlobleSession::instance()->resolutionType = 1;

    engine::Scene* scene = engine::Scene::create();
    auto* map = new MainComponent;
    map->setUIName(MainComponent::kScreenName);
    map->creationComplete();
    scene->addChild(map);
    map->release();
    director->runWithScene(scene);
    nak2000::NAK_ScrollView* scroll = map->getScrollView();
    BigMapBGContainer* background = map->getBackground();
    if (scroll == nullptr || background == nullptr || map->getSectionUI() == nullptr) {
        state.SkipWithError("the map was not built from the layout files");
        return;
    }
    map->setScrollViewSize(9);
    const float end = static_cast<float>(kWidth - map->getMapWidth());
    director->mainLoop(kFrame);  // uploads the textures

    const int madeBefore = background->getCreatedSpriteCount();
    float x = 0;
    double scrolling = 0;
    double standing = 0;
    bool renderedAsTheGame = true;
    uint64_t culled = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        x = x - kStep < end ? 0 : x - kStep;
        scroll->setContentOffset(engine::Point(x, 0), false);
        director->mainLoop(kFrame);
        glFinish();
        const double spent = seconds(start);
        scrolling += spent;
        state.SetIterationTime(spent);
        start = std::chrono::steady_clock::now();
        director->mainLoop(kFrame);
        glFinish();
        standing += seconds(start);
        renderedAsTheGame = renderedAsTheGame && director->isOptimisedRendering();
        culled += benchrender::culledLastFrame(director);
    }
    if (!renderedAsTheGame || culled == 0) {
        state.SkipWithError("the frames were not drawn as the game draws (no quad dropped)");
        return;
    }
    if (static_cast<int>(background->getContentSize().width) != map->getMapWidth() ||
        static_cast<int>(background->getPositionX()) != static_cast<int>(x)) {
        state.SkipWithError("the map did not scroll where it was sent");
        return;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["scrolling_us"] = scrolling / frames * 1e6;
    state.counters["standing_us"] = standing / frames * 1e6;
    state.counters["ratio"] = scrolling / standing;
    state.counters["culled_quads_per_frame"] = static_cast<double>(culled) / frames;
    state.counters["tiles_made_per_frame"] =
        (background->getCreatedSpriteCount() - madeBefore) / frames;

    director->end();
    director->setOpenGLView(nullptr);
    GatewaySender::install(nullptr);
    engine::AutoreleasePool::shared().drain();
    nak2000::NAK_TimerManager::removeAllTimer();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::FileUtils::removeDirectoryTree(tiles);
}
BENCHMARK(BM_MainMapScrolling)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
