// The drawing backend that draws nothing, for tests and machines without GL: it counts the
// frames, quads and triangles it was given. Game thread only.
#pragma once

#include <cstdint>

#include "engine/render/renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    void beginFrame() override;
    void endFrame() override;
    void drawQuads(const DrawState& state, const Quad* quads, std::size_t count) override;
    void drawTriangles(const DrawState& state, const Vertex* vertices, std::size_t vertexCount,
                       const uint16_t* indices, std::size_t indexCount) override;

    uint64_t getFrameCount() const { return frames_; }
    // Totals since the renderer was made.
    uint64_t getQuadCount() const { return quads_; }
    uint64_t getTriangleCount() const { return triangles_; }

private:
    uint64_t frames_ = 0;
    uint64_t quads_ = 0;
    uint64_t triangles_ = 0;
};

}  // namespace engine
