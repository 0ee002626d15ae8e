// What the list benchmarks share: the director on an offscreen GL view of the design size with
// the benchmark's resource folder, and a table view scrolled from its top to its end, one frame
// drawn (and waited for) per step of scroll.
#pragma once

#include <GLES2/gl2.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/base/ref.h"
#include "engine/io/fileutils.h"
#include "engine/render/glview.h"
#include "engine/render/texturecache.h"
#include "engine/scene/director.h"
#include "engine/text/labelttf.h"
#include "game_rendering.h"
#include "layouts/UI_commonUI_960.h"
#include "nak2000/widgets/nak_tableview.h"
#include "thread_cpu.h"

namespace gridbench {

constexpr float kFrame = 1.0f / 60;

// The director drawing into an offscreen view of width x height design points; ok() is false
// when no GL ES 2.0 context could be made. The destructor ends the director and drops the
// textures.
class OffscreenStage {
public:
    OffscreenStage(int width, int height) : view_(engine::GLView::createOffscreen(width, height)) {
        if (!view_) return;
        engine::FileUtils::getInstance()->setSearchPaths({KESRA_BENCH_RESOURCES});
        engine::LabelTTF::setDefaultFontFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
        engine::Director* director = engine::Director::getInstance();
        director->end();
        director->setOpenGLView(view_.get());
        director->setDesignResolutionSize(static_cast<float>(width), static_cast<float>(height),
                                          engine::ResolutionPolicy::ShowAll);
        benchrender::renderAsTheGame(director);
        UI_commonUI_960::instence();
    }
    ~OffscreenStage() {
        if (!view_) return;
        engine::Director* director = engine::Director::getInstance();
        director->end();
        director->setOpenGLView(nullptr);
        engine::AutoreleasePool::shared().drain();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    OffscreenStage(const OffscreenStage&) = delete;
    OffscreenStage& operator=(const OffscreenStage&) = delete;

    bool ok() const { return view_ != nullptr; }

private:
    std::unique_ptr<engine::GLView> view_;
};

// The frames drawn, the seconds they took and the game thread's CPU seconds in them (the rest
// of a frame is the wait for the software renderer's threads); whether every frame was drawn
// with the optimised rendering on, and the quads it dropped.
struct Pass {
    int frames = 0;
    double seconds = 0;
    double cpuSeconds = 0;
    bool renderedAsTheGame = true;
    uint64_t culledQuads = 0;

    void add(const Pass& other) {
        frames += other.frames;
        seconds += other.seconds;
        cpuSeconds += other.cpuSeconds;
        renderedAsTheGame = renderedAsTheGame && other.renderedAsTheGame;
        culledQuads += other.culledQuads;
    }
};

// False, with the benchmark stopped, unless every pass was drawn as the game draws (the
// optimised rendering on) and dropped quads out of sight.
template <class State>
bool checkRenderedAsTheGame(State& state, const Pass& pass) {
    if (!pass.renderedAsTheGame) {
        state.SkipWithError("the frames were drawn without the optimised rendering");
        return false;
    }
    if (pass.culledQuads == 0) {
        state.SkipWithError("the frames dropped no quad out of sight");
        return false;
    }
    return true;
}

// The table shown at its top (one frame, not timed), then moved `step` points a frame to its
// end, each frame drawn through the director and waited for.
inline Pass scrollThrough(nak2000::NAK_TableView* table, float step) {
    engine::Director* director = engine::Director::getInstance();
    const float top = table->minContainerOffset().y;
    const float bottom = table->maxContainerOffset().y;
    table->setContentOffset(engine::Point(0, top), false);
    director->mainLoop(kFrame);
    glFinish();
    Pass pass;
    const double cpu = benchcpu::threadSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (float y = top + step; y < bottom + step; y += step) {
        table->setContentOffset(engine::Point(0, y < bottom ? y : bottom), false);
        director->mainLoop(kFrame);
        glFinish();
        ++pass.frames;
        pass.renderedAsTheGame = pass.renderedAsTheGame && director->isOptimisedRendering();
        pass.culledQuads += benchrender::culledLastFrame(director);
    }
    pass.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    pass.cpuSeconds = benchcpu::threadSeconds() - cpu;
    return pass;
}

}  // namespace gridbench
