// 200 running frame animations of one animation file (eight 32 x 32 frames of one atlas, at
// 60 frames a second so that every timer update shows a new frame) on the offscreen GL view:
// each iteration draws one frame with the widget timers advanced first ("animated"), then
// the same scene again without advancing ("drawing", the drawing alone). Counters:
// "animated_us" and "drawing_us" (both wait for the GPU), "extra_us", what the animations add
// on top of the drawing (goal: under 2000), and "ratio", animated over drawing.
#include "nak2000/animation/nak_animation.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/fileutils.h"
#include "engine/render/glview.h"
#include "engine/render/image.h"
#include "engine/render/texturecache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/timers/nak_timermanager.h"

namespace {

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 960;
constexpr int kCell = 32;
constexpr int kFrames = 8;
constexpr float kFrame = 1.0f / 60;

// The atlas (kFrames cells in a row, a round picture in each) and the animation file, in a
// fresh folder that becomes the only search path. Answers the folder, empty on failure.
std::string writeFiles() {
    char pattern[] = "/tmp/bench-nak-animation-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) return "";
    const std::string folder = std::string(made) + "/";
    const int width = kCell * kFrames;
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * kCell * 4);
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            const float dx = static_cast<float>(x % kCell) - kCell / 2.0f + 0.5f;
            const float dy = static_cast<float>(y) - kCell / 2.0f + 0.5f;
            const int cell = x / kCell;
            p[0] = static_cast<uint8_t>(cell * 30);
            p[1] = static_cast<uint8_t>(255 - cell * 20);
            p[2] = static_cast<uint8_t>(y * 8);
            p[3] = dx * dx + dy * dy < (kCell / 2.0f) * (kCell / 2.0f) ? 255 : 0;
        }
    }
    engine::Image image;
    if (!image.initWithRawData(pixels.data(), pixels.size(), width, kCell, false) ||
        !image.saveToPNG(folder + "atlas.png")) {
        return "";
    }
    std::string xml =
        "<bench image=\"atlas.png\"><animation name=\"spin\" width=\"32\" "
        "height=\"32\">";
    for (int i = 0; i < kFrames; ++i) {
        xml += "<frame isKeyFrame=\"true\" textureID=\"1\" x=\"" + std::to_string(i * kCell) +
               "\" y=\"0\" width=\"32\" height=\"32\" originalWidth=\"32\" "
               "originalHeight=\"32\"/>";
    }
    xml += "</animation></bench>";
    FILE* file = std::fopen((folder + "spin.xml").c_str(), "w");
    if (!file) return "";
    const bool written = std::fwrite(xml.data(), 1, xml.size(), file) == xml.size();
    if (std::fclose(file) != 0 || !written) return "";
    return folder;
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_RunningFrameAnimations(benchmark::State& state) {
    std::unique_ptr<engine::GLView> view =
        engine::GLView::createOffscreen(kFrameWidth, kFrameHeight);
    if (!view) {
        state.SkipWithError("no offscreen GL ES 2.0 context");
        return;
    }
    const std::string folder = writeFiles();
    if (folder.empty()) {
        state.SkipWithError("the atlas and the animation file could not be written");
        return;
    }
    engine::FileUtils::getInstance()->setSearchPaths({folder});
    engine::Director* director = engine::Director::getInstance();
    director->end();
    director->setOpenGLView(view.get());
    director->setDesignResolutionSize(kFrameWidth, kFrameHeight, engine::ResolutionPolicy::ShowAll);
    // Stepped by hand below; the director's end() has taken its per-frame step away.
    nak2000::NAK_TimerManager::initTimer(60);

    nak2000::NAK_AnimationAssets* assets =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(".", "spin.xml",
                                                                                "spin");
    if (!assets) {
        state.SkipWithError("the animation file was not read");
        return;
    }
    engine::Scene* scene = engine::Scene::create();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        nak2000::NAK_Animation* animation = nak2000::NAK_Animation::createWithAssets(assets);
        animation->setPosition(static_cast<float>(16 + (i * 37) % (kFrameWidth - 32)),
                               static_cast<float>(16 + (i * 53) % (kFrameHeight - 32)));
        animation->setFrameRate(60);
        animation->play();
        // Spread over the frames, as units that started at different times are.
        for (int skip = 0; skip < i % kFrames; ++skip) {
            animation->setFrame(animation->getFrameIndex());
        }
        scene->addChild(animation);
    }
    director->runWithScene(scene);
    director->mainLoop(kFrame);  // uploads the atlas

    double animated = 0;
    double drawing = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        nak2000::NAK_TimerManager::getInstance()->update();
        director->mainLoop(kFrame);
        glFinish();
        const double spent = seconds(start);
        animated += spent;
        state.SetIterationTime(spent);
        start = std::chrono::steady_clock::now();
        director->mainLoop(kFrame);
        glFinish();
        drawing += seconds(start);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["animated_us"] = animated / frames * 1e6;
    state.counters["drawing_us"] = drawing / frames * 1e6;
    state.counters["extra_us"] = (animated - drawing) / frames * 1e6;
    state.counters["ratio"] = animated / drawing;

    director->end();
    director->setOpenGLView(nullptr);
    engine::AutoreleasePool::shared().drain();
    nak2000::NAK_TimerManager::removeAllTimer();
    nak2000::NAK_AnimationAssetsCache::sharedDirector()->removeAllAssets();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::FileUtils::removeDirectoryTree(folder);
}
BENCHMARK(BM_RunningFrameAnimations)
    ->Arg(200)
    ->ArgNames({"animations"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
