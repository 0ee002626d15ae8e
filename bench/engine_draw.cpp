// A screen of 2,000 sprites from one atlas (plus a number of text nodes, the second
// argument) drawn frame after frame through the director on the offscreen GL view, against
// the same quads drawn by hand: precomputed vertices, one draw call per texture. Counters:
// "draw_calls" of the engine's frame (goal: under 20), "frame_us" and "hand_us" (both
// wait for the GPU to finish), and "ratio", the engine's frame time over the hand-drawn
// one (goal: within 1.5).
//
// BM_FramesKeepTheirMemory: the same screen drawn frame after frame ended as the desktop host
// ends them (GLView::swapBuffers, no read-back), with one text changing each frame as the
// start-up's status line does. "rss_ratio" is the resident size after the run over the size
// after the first 200 frames (goal: within 1.1; with frames that never reach the end of the
// GL driver's queue it grows with every frame); "rss_mb" is the size after the run.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/glprogram.h"
#include "engine/render/glrenderer.h"
#include "engine/render/glview.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/render/texturecache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/text/labelbmfont.h"

namespace {

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 960;
constexpr int kCell = 32;
constexpr int kCellsPerRow = 8;  // a 256 x 256 atlas of 64 pictures
constexpr float kFrame = 1.0f / 60;

engine::Texture2D* makeAtlas() {
    int size = kCell * kCellsPerRow;
    std::vector<uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int cell = (y / kCell) * kCellsPerRow + x / kCell;
            uint8_t* p = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            // A round picture per cell, transparent around it, so blending does real work.
            float dx = static_cast<float>(x % kCell) - kCell / 2.0f + 0.5f;
            float dy = static_cast<float>(y % kCell) - kCell / 2.0f + 0.5f;
            bool inside = dx * dx + dy * dy < (kCell / 2.0f) * (kCell / 2.0f);
            p[0] = static_cast<uint8_t>(cell * 4);
            p[1] = static_cast<uint8_t>(255 - cell * 3);
            p[2] = static_cast<uint8_t>(x);
            p[3] = inside ? 255 : 0;
        }
    }
    auto* image = new engine::Image;
    image->initWithRawData(pixels.data(), pixels.size(), size, size, false);
    auto* texture = new engine::Texture2D;
    texture->initWithImage(image);
    image->release();
    return texture;
}

// One of the text nodes laid over the sprites: bitmap-font labels of one font, as the game's
// number texts are, so all of them draw from one page texture. The benchmark's second
// argument says how many.
engine::Node* makeTextNode(int index) {
    static const std::string font =
        std::string(KESRA_SOURCE_DIR) + "/tests/engine/data/fonts/digits.fnt";
    return engine::LabelBMFont::create(std::to_string(1000 + index * 7), font);
}

engine::Scene* buildScene(engine::Texture2D* atlas, int sprites, int textNodes) {
    engine::Scene* scene = engine::Scene::create();
    for (int i = 0; i < sprites; ++i) {
        int cell = i % (kCellsPerRow * kCellsPerRow);
        engine::Sprite* sprite = engine::Sprite::createWithTexture(
            atlas, engine::Rect(static_cast<float>((cell % kCellsPerRow) * kCell),
                                static_cast<float>((cell / kCellsPerRow) * kCell), kCell, kCell));
        sprite->setPosition(static_cast<float>((i * 37) % kFrameWidth),
                            static_cast<float>((i * 53) % kFrameHeight));
        sprite->setRotation(static_cast<float>((i * 29) % 360));
        sprite->setScale(0.75f + static_cast<float>(i % 5) * 0.125f);
        scene->addChild(sprite, i % 3);
    }
    for (int i = 0; i < textNodes; ++i) {
        if (engine::Node* text = makeTextNode(i)) {
            text->setPosition(static_cast<float>((i * 71) % kFrameWidth),
                              static_cast<float>((i * 43) % kFrameHeight));
            scene->addChild(text, 3);
        }
    }
    return scene;
}

// Keeps what a frame hands the renderer, grouped by texture in arrival order.
class RecordingRenderer : public engine::Renderer {
public:
    void beginFrame() override {}
    void endFrame() override {}
    void drawQuads(const engine::DrawState& state, const engine::Quad* quads,
                   std::size_t count) override {
        std::vector<engine::Quad>& list = byTexture[state.texture];
        if (list.empty()) order.push_back(state.texture);
        list.insert(list.end(), quads, quads + count);
        blend[state.texture] = state.blend;
    }
    std::vector<engine::Texture2D*> order;
    std::map<engine::Texture2D*, std::vector<engine::Quad>> byTexture;
    std::map<engine::Texture2D*, engine::BlendFunc> blend;
};

// The hand-drawn frame: the recorded quads, one draw call per texture.
class HandDrawing {
public:
    HandDrawing(engine::GLView* view, const RecordingRenderer& recorded) : view_(view) {
        program_.initForEffect(engine::ShaderEffect::Own, false);
        for (engine::Texture2D* texture : recorded.order) {
            Batch batch;
            batch.texture = texture->prepareForDrawing();
            batch.blend = recorded.blend.at(texture);
            for (const engine::Quad& quad : recorded.byTexture.at(texture)) {
                auto base = static_cast<uint16_t>(batch.vertices.size());
                batch.vertices.insert(batch.vertices.end(), {quad.bl, quad.br, quad.tl, quad.tr});
                for (uint16_t corner : {0, 1, 2, 2, 1, 3}) {
                    batch.indices.push_back(static_cast<uint16_t>(base + corner));
                }
            }
            batches_.push_back(std::move(batch));
        }
        float projection[16] = {
            2.0f / kFrameWidth, 0, 0, 0, 0, 2.0f / kFrameHeight, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
        program_.use();
        program_.setProjection(projection);
    }

    void frame() {
        glBindFramebuffer(GL_FRAMEBUFFER, view_->getFramebuffer());
        glViewport(0, 0, kFrameWidth, kFrameHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        program_.use();
        program_.setPremultiplied(false);
        glActiveTexture(GL_TEXTURE0);
        for (const Batch& batch : batches_) {
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            glBlendFunc(batch.blend.src, batch.blend.dst);
            const engine::Vertex* first = batch.vertices.data();
            glEnableVertexAttribArray(engine::GLProgram::kPositionAttribute);
            glEnableVertexAttribArray(engine::GLProgram::kColorAttribute);
            glEnableVertexAttribArray(engine::GLProgram::kTexCoordAttribute);
            glVertexAttribPointer(engine::GLProgram::kPositionAttribute, 2, GL_FLOAT, GL_FALSE,
                                  sizeof(engine::Vertex), &first->x);
            glVertexAttribPointer(engine::GLProgram::kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE,
                                  sizeof(engine::Vertex), &first->color);
            glVertexAttribPointer(engine::GLProgram::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE,
                                  sizeof(engine::Vertex), &first->u);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()),
                           GL_UNSIGNED_SHORT, batch.indices.data());
        }
        glFinish();
    }

private:
    struct Batch {
        GLuint texture = 0;
        engine::BlendFunc blend;
        std::vector<engine::Vertex> vertices;
        std::vector<uint16_t> indices;
    };
    engine::GLView* view_;
    engine::GLProgram program_;
    std::vector<Batch> batches_;
};

// VmRSS of this process in KiB, 0 when it cannot be read.
long residentKb() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return kb;
}

// The offscreen view of a run, attached to the director; null (the run skipped) without GL.
std::unique_ptr<engine::GLView> attachView(benchmark::State& state) {
    std::unique_ptr<engine::GLView> view =
        engine::GLView::createOffscreen(kFrameWidth, kFrameHeight);
    if (!view) {
        state.SkipWithError("no offscreen GL ES 2.0 context");
        return view;
    }
    engine::Director* director = engine::Director::getInstance();
    director->end();
    director->setOpenGLView(view.get());
    director->setDesignResolutionSize(kFrameWidth, kFrameHeight, engine::ResolutionPolicy::ShowAll);
    return view;
}

void detachView(engine::Texture2D* atlas) {
    engine::Director* director = engine::Director::getInstance();
    director->end();
    director->setOpenGLView(nullptr);
    engine::AutoreleasePool::shared().drain();
    atlas->release();
    // The label font's page lives in the shared cache; its GL texture dies with this view.
    engine::TextureCache::getInstance()->removeAllTextures();
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_DrawSprites(benchmark::State& state) {
    std::unique_ptr<engine::GLView> view = attachView(state);
    if (!view) return;
    engine::Director* director = engine::Director::getInstance();
    engine::Texture2D* atlas = makeAtlas();
    engine::Scene* scene =
        buildScene(atlas, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    director->runWithScene(scene);

    RecordingRenderer recorder;
    director->setRenderer(&recorder);
    director->mainLoop(kFrame);
    director->setRenderer(view->getRenderer());
    director->mainLoop(kFrame);  // uploads the atlas
    HandDrawing hand(view.get(), recorder);
    hand.frame();

    double engineTime = 0;
    double handTime = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        director->mainLoop(kFrame);
        glFinish();
        double spent = seconds(start);
        engineTime += spent;
        state.SetIterationTime(spent);
        start = std::chrono::steady_clock::now();
        hand.frame();
        handTime += seconds(start);
    }
    double frames = static_cast<double>(state.iterations());
    std::size_t quads = 0;
    for (const auto& entry : recorder.byTexture) quads += entry.second.size();
    state.counters["draw_calls"] = view->getRenderer()->getDrawCallsLastFrame();
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["frame_us"] = engineTime / frames * 1e6;
    state.counters["hand_us"] = handTime / frames * 1e6;
    state.counters["ratio"] = engineTime / handTime;
    detachView(atlas);
}
BENCHMARK(BM_DrawSprites)
    ->Args({2000, 0})
    ->Args({2000, 100})
    ->ArgNames({"sprites", "texts"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_FramesKeepTheirMemory(benchmark::State& state) {
    constexpr int kWarmFrames = 200;
    std::unique_ptr<engine::GLView> view = attachView(state);
    if (!view) return;
    engine::Director* director = engine::Director::getInstance();
    engine::Texture2D* atlas = makeAtlas();
    engine::Scene* scene = buildScene(atlas, static_cast<int>(state.range(0)), 0);
    auto* status = static_cast<engine::LabelBMFont*>(makeTextNode(0));
    if (status) scene->addChild(status, 3);
    director->runWithScene(scene);

    long frame = 0;
    auto turn = [&] {
        if (status) status->setString(std::to_string(frame % 1000));
        director->mainLoop(kFrame);
        view->swapBuffers();
        ++frame;
    };
    for (int i = 0; i < kWarmFrames; ++i) turn();
    long warm = residentKb();
    for (auto _ : state) turn();
    long after = residentKb();
    state.counters["rss_ratio"] = warm > 0 ? static_cast<double>(after) / warm : 0;
    state.counters["rss_mb"] = static_cast<double>(after) / 1024;
    detachView(atlas);
}
BENCHMARK(BM_FramesKeepTheirMemory)
    ->Args({300})
    ->ArgNames({"sprites"})
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
