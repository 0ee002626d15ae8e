/*
 * Collects segments as indexed triangles in the node's space and submits them all together. Each
 * accepted segment appends a rectangle and two round caps to the shared vertex and index lists,
 * and drawing transforms a copy of the vertices, so the stored shapes can be drawn again under
 * another transform.
 */
#include "engine/render/drawnode.h"

#include <cmath>

#include "engine/render/renderer.h"

namespace engine {

namespace {

// Triangles in each half circle of a segment's end.
constexpr int kCapSteps = 8;
constexpr float kPi = 3.14159265359f;

// Rounds to the nearest byte after clamping, so 0.5 becomes 128.
uint8_t toByte(float component) {
    float clamped = component < 0 ? 0 : (component > 1 ? 1 : component);
    return static_cast<uint8_t>(std::lround(clamped * 255));
}

}  // namespace

DrawNode* DrawNode::create() {
    auto* node = new DrawNode;
    node->init();
    node->autorelease();
    return node;
}

void DrawNode::drawSegment(const Point& from, const Point& to, float radius, const Color4F& color) {
    // Written as a negation so that a NaN radius is refused too.
    if (!(radius > 0)) return;
    // 16-bit indices: a node holds at most 65536 vertices.
    constexpr std::size_t kVerticesPerSegment = 4 + 2 * (kCapSteps + 2);
    // Each segment takes 24 vertices, so 2730 segments (65520 vertices) fit and further ones are
    // ignored.
    if (vertices_.size() + kVerticesPerSegment > 65536) return;
    Color4B fill(toByte(color.r * color.a), toByte(color.g * color.a), toByte(color.b * color.a),
                 toByte(color.a));
    Point along = to - from;
    float length = along.getLength();
    // A segment of no length gets angle 0, and its two caps then form a full disc around the
    // point.
    float angle = length > 0 ? std::atan2(along.y, along.x) : 0;
    Point normal(-std::sin(angle) * radius, std::cos(angle) * radius);
    auto add = [&](const Point& p) {
        vertices_.emplace_back(p.x, p.y, fill, 0, 0);
        return static_cast<uint16_t>(vertices_.size() - 1);
    };
    uint16_t a = add(from + normal);
    uint16_t b = add(from - normal);
    uint16_t c = add(to + normal);
    uint16_t d = add(to - normal);
    // The two triangles share the edge from `b` to `c`.
    indices_.insert(indices_.end(), {a, b, c, c, b, d});
    // Half circles: behind `from` and ahead of `to`.
    for (int end = 0; end < 2; ++end) {
        const Point& centre = end == 0 ? from : to;
        // Each cap sweeps half a turn counter-clockwise from here. For a segment pointing right,
        // the cap at `from` runs from 90 to 270 degrees and the one at `to` from 270 to 450, so
        // both bulge outward.
        float start = angle + kPi / 2 + (end == 0 ? 0 : kPi);
        uint16_t middle = add(centre);
        uint16_t previous = add(centre + Point(std::cos(start), std::sin(start)) * radius);
        for (int step = 1; step <= kCapSteps; ++step) {
            float t = start + kPi * step / kCapSteps;
            uint16_t next = add(centre + Point(std::cos(t), std::sin(t)) * radius);
            // A fan around the centre: each triangle spans 22.5 degrees and reuses the previous
            // rim vertex.
            indices_.insert(indices_.end(), {middle, previous, next});
            previous = next;
        }
    }
}

void DrawNode::clear() {
    vertices_.clear();
    // Both lists are emptied together, since the indices are positions in the vertex list.
    indices_.clear();
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& transform) {
    if (indices_.empty()) return;
    std::vector<Vertex> world(vertices_);
    for (Vertex& vertex : world) {
        Point p = transform.apply(Point(vertex.x, vertex.y));
        vertex.x = p.x;
        vertex.y = p.y;
    }
    renderer->drawTriangles(
        DrawState(nullptr, blendFunc_, static_cast<ShaderEffect>(getShaderEffect())), world.data(),
        world.size(), indices_.data(), indices_.size());
}

}  // namespace engine
