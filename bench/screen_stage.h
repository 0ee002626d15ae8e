// What the screen benchmarks share besides their pictures (flat_pictures.h): the director on
// an offscreen GL view with the pictures' folder and the benchmark's resource folder, a screen
// made through the screen factory as the screen manager makes it on a first showing, and the
// baseline of a screen's layouts built alone.
#pragma once

#include <GLES2/gl2.h>

#include <chrono>
#include <string>

#include "engine/base/ref.h"
#include "engine/io/fileutils.h"
#include "engine/render/glview.h"
#include "engine/render/texturecache.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/text/labelttf.h"
#include "game_rendering.h"
#include "nak2000/timers/nak_timermanager.h"
#include "screens/startup/screensstartup.h"
#include "thread_cpu.h"
#include "ui/uicompoment.h"
#include "ui/uicompomentcreater.h"
#include "ui/uieffectscript.h"

namespace screenbench {

// The director drawing into `view` at width x height design points with its optimised rendering
// on (as the game runs), searching `pictures` first and then the benchmark's resource folder,
// with the CJK font, the widget timers and the screen factory's rows.
inline void startStage(engine::GLView* view, int width, int height, const std::string& pictures) {
    engine::FileUtils::getInstance()->setSearchPaths({pictures, KESRA_BENCH_RESOURCES});
    engine::LabelTTF::setDefaultFontFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    engine::Director* director = engine::Director::getInstance();
    director->end();
    director->setOpenGLView(view);
    director->setDesignResolutionSize(width, height, engine::ResolutionPolicy::ShowAll);
    benchrender::renderAsTheGame(director);
    nak2000::NAK_TimerManager::initTimer(60);
    registerScreenControllers(true);
}

// The director ended and its view let go, the pool drained, the timers and the textures
// dropped.
inline void endStage() {
    engine::Director* director = engine::Director::getInstance();
    director->end();
    director->setOpenGLView(nullptr);
    engine::AutoreleasePool::shared().drain();
    nak2000::NAK_TimerManager::removeAllTimer();
    engine::TextureCache::getInstance()->removeAllTextures();
}

// The seconds of a side: the game thread's CPU and the wall clock.
struct Times {
    double cpu = 0;
    double wall = 0;
};

// One frame of `dt` seconds through the director, waited for until GL has drawn it; its
// seconds are added to `frame`.
inline void drawTimedFrame(float dt, Times& frame) {
    const double cpu = benchcpu::threadSeconds();
    const auto start = std::chrono::steady_clock::now();
    engine::Director::getInstance()->mainLoop(dt);
    glFinish();
    frame.cpu += benchcpu::threadSeconds() - cpu;
    frame.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The screen `name` made by the screen factory, initialised with its effect script, named and
// its creation completed (one reference, the caller's); null when the factory failed.
inline UICompoment* makeScreen(const char* name) {
    UICompoment* screen = nullptr;
    UIEffectScript* script = nullptr;
    if (!UICompomentCreater::create(name, &screen, &script) || screen == nullptr) return nullptr;
    screen->init(script);
    screen->setUIName(name);
    screen->creationComplete();
    return screen;
}

// Whether the cells' layout file goes with the frame's after a showing: a screen drops its
// own file when it goes; some leave their cells' file cached for the next showing.
enum class CellFile { kDropped, kKept };

// The screen's layouts alone: one Frame and `cells` Cell, built and let go, then the frame's
// layout file dropped from the cache, and the cells' one unless `cellFile` keeps it. False
// when one was not built.
template <class Frame, class Cell>
bool buildLayouts(int cells, CellFile cellFile = CellFile::kDropped) {
    engine::Node* holder = engine::Node::create();
    Frame* frame = Frame::create();
    if (frame == nullptr) return false;
    holder->addChild(frame);
    for (int i = 0; i < cells; ++i) {
        Cell* cell = Cell::create();
        if (cell == nullptr) return false;
        holder->addChild(cell);
    }
    engine::AutoreleasePool::shared().drain();
    Frame::disposeUIAssets();
    if (cellFile == CellFile::kDropped) Cell::disposeUIAssets();
    return true;
}

}  // namespace screenbench
