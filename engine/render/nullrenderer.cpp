/*
 * Keeps running totals from the counts it is passed and never reads the geometry; beginFrame also
 * drops clipping left by the frame before.
 */
#include "engine/render/nullrenderer.h"

namespace engine {

void NullRenderer::beginFrame() {
    resetScissor();
}

void NullRenderer::endFrame() {
    ++frames_;
}

void NullRenderer::drawQuads(const DrawState&, const Quad*, std::size_t count) {
    quads_ += count;
}

void NullRenderer::drawTriangles(const DrawState&, const Vertex*, std::size_t, const uint16_t*,
                                 std::size_t indexCount) {
    triangles_ += indexCount / 3;
}

}  // namespace engine
