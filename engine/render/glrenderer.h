// The OpenGL ES 2.0 drawing backend. Quads and triangles are collected into one vertex
// list and drawn with one call for every run that shares texture, blend function and
// shader effect, so a screen of sprites from a few atlases is a handful of draw calls. The
// frame shows the director's design area in its viewport (letter-boxed by "show all": the
// bars are cleared to black), with a 2D projection in design points. It also draws into
// render textures, clips to the scissor box, and reads pixels back for screenshots. With
// the director's optimised rendering on, quads wholly outside the drawing area are dropped
// before they are batched. Game thread only, with the view's context current.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class GLProgram;
class GLView;
class Image;

class GLRenderer : public Renderer {
public:
    // Made by the view, with its context current.
    explicit GLRenderer(GLView* view);
    ~GLRenderer() override;
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;
    // False when the shaders could not be built (logged).
    bool isReady() const { return ready_; }

    void beginFrame() override;
    void endFrame() override;
    void drawQuads(const DrawState& state, const Quad* quads, std::size_t count) override;
    void drawTriangles(const DrawState& state, const Vertex* vertices, std::size_t vertexCount,
                       const uint16_t* indices, std::size_t indexCount) override;
    bool pushRenderTarget(Texture2D* target) override;
    void popRenderTarget() override;
    bool dropsQuad(const Quad& quad) const override { return optimised_ && isOutside(quad); }
    void clearTarget(const Color4F& color) override;
    bool readPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) override;

    // Draws what has been batched so far.
    void flush();
    // The view changed size: outside a render target, drawing and reading follow at once.
    void frameResized();
    // GL draw calls made in the last whole frame, and so far in the current one.
    int getDrawCallsLastFrame() const { return drawCallsLastFrame_; }
    int getDrawCallsThisFrame() const { return drawCalls_; }
    // Quads the optimised rendering dropped in the last whole frame.
    uint64_t getCulledQuadsLastFrame() const { return culledLastFrame_; }

    // The whole frame as an opaque RGBA image, top row first (autoreleased); null with a
    // log line when it cannot be read.
    Image* captureFrame();
    // Writes `captureFrame` as a PNG file; false with a log line on failure.
    bool saveScreenshot(const std::string& path);

protected:
    void applyScissor(bool enabled, const Rect& box) override;

private:
    struct Target {
        Texture2D* texture = nullptr;  // null for the frame; retained while pushed
        unsigned int framebuffer = 0;
        int pixelsWide = 0;
        int pixelsHigh = 0;
        // Where the drawing area lies in the target, in pixels, and its size in points.
        int viewportX = 0;
        int viewportY = 0;
        int viewportWidth = 0;
        int viewportHeight = 0;
        Size points;
        // The scissor state of the target below, put back when this one is popped.
        bool belowScissorEnabled = false;
        Rect belowScissor;
    };

    Target frameTarget() const;
    void bindTarget(const Target& target);
    void setGLScissor(bool enabled, const Rect& box);
    bool isOutside(const Quad& quad) const;
    void openBatch(const DrawState& state, std::size_t vertexCount);
    GLProgram* programFor(ShaderEffect effect, bool alphaOnly);

    GLView* view_;
    bool ready_ = false;
    std::unique_ptr<GLProgram> programs_[kShaderEffectCount][2];
    // Which projection each program was last given.
    uint64_t programProjection_[kShaderEffectCount][2] = {};
    bool programFailed_[kShaderEffectCount][2] = {};
    unsigned int whiteTexture_ = 0;

    Target current_;
    std::vector<Target> pushed_;
    float projection_[16] = {};
    uint64_t projectionVersion_ = 0;
    bool optimised_ = false;

    DrawState batchState_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;

    int drawCalls_ = 0;
    int drawCallsLastFrame_ = 0;
    uint64_t culled_ = 0;
    uint64_t culledLastFrame_ = 0;
};

}  // namespace engine
