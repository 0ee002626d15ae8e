// What the director draws a frame through. The drawing backend (GL ES 2.0 on the phone and
// on this machine) and the null backend implement it; nodes reach it in `visit` and `draw`.
// Drawing nodes hand it quads and triangles in world coordinates (design points, y up); the
// backend batches them and may draw them later, so everything that changes how pixels land
// (the scissor box, the render target) goes through here too. Game thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/drawtypes.h"

namespace engine {

class Texture2D;

class Renderer {
public:
    virtual ~Renderer();
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;

    // --- Geometry ---
    // Quads in world coordinates, all drawn with one state. The default draws nothing.
    virtual void drawQuads(const DrawState& state, const Quad* quads, std::size_t count);
    // Indexed triangles in world coordinates (three indices a triangle, each below
    // `vertexCount`). The default draws nothing.
    virtual void drawTriangles(const DrawState& state, const Vertex* vertices,
                               std::size_t vertexCount, const uint16_t* indices,
                               std::size_t indexCount);
    // Whether a quad in world coordinates would be dropped unseen (the optimised rendering
    // drops quads wholly outside the drawing area), so a node may spare the work of preparing
    // its picture. The default drops nothing.
    virtual bool dropsQuad(const Quad& quad) const;

    // --- Clipping, in points of the current target ---
    // Clips every following draw to the box (replacing any box set before).
    void setScissorInPoints(float x, float y, float width, float height);
    void disableScissor();
    bool isScissorEnabled() const { return scissorEnabled_; }
    // The box set last; the zero rectangle while clipping is off.
    Rect getScissorRect() const { return scissorEnabled_ ? scissor_ : Rect(); }
    // Nesting: clips to the box cut by the box in force (an empty cut clips everything),
    // and `popScissor` returns to the state before the matching push. A pop without a push
    // is refused with a log line.
    void pushScissorInPoints(const Rect& box);
    void popScissor();

    // --- Render targets ---
    // Draws into `target` (a texture made with Texture2D::initAsRenderTarget) until the
    // matching pop; the target's content size in points becomes the drawing area and the
    // scissor box is switched off meanwhile. False (log line) when the backend cannot draw
    // into textures; the null backend answers false.
    virtual bool pushRenderTarget(Texture2D* target);
    virtual void popRenderTarget();
    // Fills the whole current target (the whole frame outside a render target) with one
    // colour, ignoring the scissor box.
    virtual void clearTarget(const Color4F& color);
    // Reads `width` × `height` pixels of the current target whose lower-left corner is the
    // pixel (x, y), as RGBA bytes with the top row first. False (log line) when the backend
    // has no pixels or the box leaves the target.
    virtual bool readPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba);

protected:
    // Called whenever the box in force changes (before any later draw), so that a batching
    // backend can flush what was submitted under the old box.
    virtual void applyScissor(bool enabled, const Rect& box);
    // Puts the scissor state back as it was saved (around a render target, say).
    void restoreScissor(bool enabled, const Rect& box);
    // Starts a frame unclipped: the box goes off and pushed boxes are forgotten.
    void resetScissor();

private:
    struct SavedScissor {
        bool enabled;
        Rect box;
    };

    bool scissorEnabled_ = false;
    Rect scissor_;
    std::vector<SavedScissor> scissorStack_;
};

}  // namespace engine
