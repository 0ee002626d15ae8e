/*
 * Keeps the clipping state that backends share and gives harmless defaults for the drawing calls a
 * backend need not support. Every change of the box, whether set, pushed, popped or reset, ends in
 * restoreScissor, which calls the applyScissor hook only when something really changes. Backends
 * therefore override the hook and leave the bookkeeping here.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

Renderer::~Renderer() = default;

void Renderer::drawQuads(const DrawState&, const Quad*, std::size_t) {}

bool Renderer::dropsQuad(const Quad&) const {
    return false;
}

void Renderer::drawTriangles(const DrawState&, const Vertex*, std::size_t, const uint16_t*,
                             std::size_t) {}

void Renderer::setScissorInPoints(float x, float y, float width, float height) {
    restoreScissor(true, Rect(x, y, std::max(width, 0.0f), std::max(height, 0.0f)));
}

void Renderer::disableScissor() {
    restoreScissor(false, Rect());
}

void Renderer::pushScissorInPoints(const Rect& box) {
    // The state is saved even while clipping is off, so the matching pop can switch it off again.
    scissorStack_.push_back(SavedScissor{scissorEnabled_, scissor_});
    Rect cut = box;
    if (scissorEnabled_) {
        // The overlap of both boxes: origin (0, 0) size 100 × 100 inside origin (50, 50) size 100
        // × 100 leaves origin (50, 50) size 50 × 50. Boxes that do not meet give a negative
        // extent, which becomes 0.
        float minX = std::max(box.getMinX(), scissor_.getMinX());
        float minY = std::max(box.getMinY(), scissor_.getMinY());
        float maxX = std::min(box.getMaxX(), scissor_.getMaxX());
        float maxY = std::min(box.getMaxY(), scissor_.getMaxY());
        cut = Rect(minX, minY, std::max(maxX - minX, 0.0f), std::max(maxY - minY, 0.0f));
    }
    setScissorInPoints(cut.origin.x, cut.origin.y, cut.size.width, cut.size.height);
}

void Renderer::popScissor() {
    if (scissorStack_.empty()) {
        log("[Renderer::popScissor] refused: no box was pushed");
        return;
    }
    SavedScissor saved = scissorStack_.back();
    scissorStack_.pop_back();
    restoreScissor(saved.enabled, saved.box);
}

void Renderer::restoreScissor(bool enabled, const Rect& box) {
    // The box is compared only while clipping is on, since it means nothing otherwise. Leaving
    // early spares a batching backend a needless flush.
    if (enabled == scissorEnabled_ && (!enabled || box == scissor_)) return;
    // The hook runs before the fields change, so during it the getters still report the old box.
    applyScissor(enabled, box);
    scissorEnabled_ = enabled;
    scissor_ = enabled ? box : Rect();
}

void Renderer::resetScissor() {
    // Emptying the stack keeps a push without its pop from reaching into the next frame.
    scissorStack_.clear();
    restoreScissor(false, Rect());
}

void Renderer::applyScissor(bool, const Rect&) {}

bool Renderer::pushRenderTarget(Texture2D*) {
    log("[Renderer::pushRenderTarget] this backend cannot draw into textures");
    return false;
}

void Renderer::popRenderTarget() {}

void Renderer::clearTarget(const Color4F&) {}

bool Renderer::readPixels(int, int, int, int, std::vector<uint8_t>& rgba) {
    // Cleared on failure too, so the caller is not left with bytes from an earlier read.
    rgba.clear();
    log("[Renderer::readPixels] this backend has no pixels");
    return false;
}

}  // namespace engine
