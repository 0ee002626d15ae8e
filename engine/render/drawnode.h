// A node that draws shapes it was given, in its own space: segments of a width with round
// ends (the underline of a label). The shapes stay until `clear`. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/drawtypes.h"
#include "engine/scene/node.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create();
    const char* getClassName() const override { return "DrawNode"; }

    // A segment from `from` to `to`, `radius` points to each side and around each end, in
    // the colour (components 0 to 1). A radius that is not positive draws nothing.
    void drawSegment(const Point& from, const Point& to, float radius, const Color4F& color);
    void clear();

    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

    void draw(Renderer* renderer, const AffineTransform& transform) override;

private:
    // Vertices in the node's own space, colours premultiplied.
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    BlendFunc blendFunc_ = BlendFunc::kAlphaPremultiplied;
};

}  // namespace engine
