/*
 * Draws a percentage of a sprite's picture as triangles worked out anew in each draw. The setters
 * only store clamped values, so draw and getBarPart can rely on a percentage of 0 to 100 and on
 * fractions of 0 to 1. Shapes are first laid out in the unit square of the picture, then mapped to
 * world positions and texture coordinates by mixing the corners of the sprite's quad. A bar
 * becomes one rectangle, a radial timer a fan of triangles around the midpoint.
 */
#include "engine/render/progresstimer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/createautoreleased.h"
#include "engine/base/log.h"
#include "engine/render/drawtypes.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// The angle of `p` seen from `centre`, clockwise from straight up, in [0, 2π).
float clockwiseAngle(const Point& centre, const Point& p) {
    // Passing x before y to atan2 measures from straight up and clockwise: a point directly to the
    // right gives π/2. The left half comes out negative and is moved up by a full turn.
    float angle = std::atan2(p.x - centre.x, p.y - centre.y);
    return angle < 0 ? angle + kTwoPi : angle;
}

// Where the ray from `centre` (inside the unit square) at the clockwise angle leaves it.
Point edgeAt(const Point& centre, float angle) {
    // The angle starts at straight up, so sine gives x and cosine gives y. Each side the ray heads
    // for offers a distance t and the nearest one wins; directions close to zero are skipped, as
    // they would divide by almost nothing. From (0.5, 0.5) at π/2 only the right side counts: t =
    // 0.5 and the result is (1, 0.5).
    float dx = std::sin(angle);
    float dy = std::cos(angle);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - centre.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -centre.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - centre.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -centre.y / dy);
    // Rounding can put the point slightly outside the square, which would sample beyond the
    // sprite's picture.
    return Point(std::clamp(centre.x + dx * t, 0.0f, 1.0f),
                 std::clamp(centre.y + dy * t, 0.0f, 1.0f));
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAutoreleased<ProgressTimer>(
        [&](ProgressTimer* timer) { return timer->initWithSprite(sprite); });
}

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    init();
    setAnchorPoint(Point(0.5f, 0.5f));
    if (!sprite) {
        log("[ProgressTimer::initWithSprite] refused a null sprite");
        return false;
    }
    setSprite(sprite);
    return true;
}

// The content size is taken at this moment, so a sprite resized later needs another setSprite call
// for the timer to follow. Null is accepted here: the size becomes zero and draw does nothing.
void ProgressTimer::setSprite(Sprite* sprite) {
    assignRetained(sprite_, sprite);
    setContentSize(sprite_ ? sprite_->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Point& midpoint) {
    midpoint_ = Point(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

void ProgressTimer::setBarChangeRate(const Point& rate) {
    barChangeRate_ = Point(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
}

void ProgressTimer::getBarPart(Point& low, Point& high) const {
    const float fraction = percentage_ / 100;
    // Each direction shrinks by its rate times the part still missing, and the space left over is
    // split by the midpoint. At 25 % with rate (1, 0) and midpoint (0.5, 0.5) the size is (0.25,
    // 1), so low is (0.375, 0) and high is (0.625, 1). With midpoint x = 0 the bar stays against
    // the left edge.
    const Point size(1 - barChangeRate_.x * (1 - fraction), 1 - barChangeRate_.y * (1 - fraction));
    low = Point(midpoint_.x * (1 - size.x), midpoint_.y * (1 - size.y));
    high = Point(low.x + size.x, low.y + size.y);
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& transform) {
    if (!sprite_ || percentage_ <= 0) return;
    Quad quad = sprite_->getQuad();
    // A point of the picture given as fractions (0, 0) lower-left to (1, 1) upper-right:
    // positions and texture coordinates both follow the quad's corners.
    auto vertexAt = [&](const Point& f) {
        // Bilinear mix of the four corners: for f = (0.25, 1) the result is three quarters of the
        // top left and one quarter of the top right.
        auto mix = [&](float bl, float br, float tl, float tr) {
            return (bl * (1 - f.x) + br * f.x) * (1 - f.y) + (tl * (1 - f.x) + tr * f.x) * f.y;
        };
        // Starting from a whole corner keeps the vertex fields that are not overwritten below, so
        // each vertex takes the bottom left corner's colour.
        Vertex v = quad.bl;
        Point world = transform.apply(Point(mix(quad.bl.x, quad.br.x, quad.tl.x, quad.tr.x),
                                            mix(quad.bl.y, quad.br.y, quad.tl.y, quad.tr.y)));
        v.x = world.x;
        v.y = world.y;
        v.u = mix(quad.bl.u, quad.br.u, quad.tl.u, quad.tr.u);
        v.v = mix(quad.bl.v, quad.br.v, quad.tl.v, quad.tr.v);
        return v;
    };
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    float fraction = percentage_ / 100;
    if (type_ == Type::Bar) {
        Point low, high;
        getBarPart(low, high);
        vertices = {vertexAt(low), vertexAt(Point(high.x, low.y)), vertexAt(Point(low.x, high.y)),
                    vertexAt(high)};
        // The vertices are in the order lower left, lower right, upper left, upper right; the two
        // triangles share the diagonal from 1 to 2.
        indices = {0, 1, 2, 2, 1, 3};
    } else {
        // A fan around the midpoint: from the top edge, clockwise past every corner the
        // sector reaches, to where the sector ends.
        float sweep = kTwoPi * fraction;
        // Vertex 0 is the hub of every triangle. For 25 % and a centred midpoint the outer points
        // are (0.5, 1), the corner (1, 1) at π/4, and the end (1, 0.5), which makes two triangles.
        vertices.push_back(vertexAt(midpoint_));
        vertices.push_back(vertexAt(Point(midpoint_.x, 1)));
        struct Corner {
            float angle;
            Point point;
        };
        std::vector<Corner> corners;
        for (const Point& corner : {Point(1, 1), Point(1, 0), Point(0, 0), Point(0, 1)}) {
            float angle = clockwiseAngle(midpoint_, corner);
            // The midpoint may lie on a corner itself; that corner has no direction from it and is
            // left out.
            if (corner.x != midpoint_.x || corner.y != midpoint_.y) {
                corners.push_back(Corner{angle, corner});
            }
        }
        // The listed order is not enough for each midpoint: on the left edge the corner (0, 1)
        // lies at angle 0 and belongs first instead of last.
        std::sort(corners.begin(), corners.end(),
                  [](const Corner& a, const Corner& b) { return a.angle < b.angle; });
        for (const Corner& corner : corners) {
            // A corner at angle 0 lies straight above the midpoint, where the fan already has its
            // starting point.
            if (corner.angle > 0 && corner.angle < sweep)
                vertices.push_back(vertexAt(corner.point));
        }
        vertices.push_back(vertexAt(edgeAt(midpoint_, sweep)));
        // Each neighbouring pair of outer points closes a triangle with vertex 0. There are at
        // most 7 vertices (hub, start, four corners, end), so the 16-bit indices always fit.
        for (std::size_t i = 1; i + 1 < vertices.size(); ++i) {
            indices.push_back(0);
            indices.push_back(static_cast<uint16_t>(i));
            indices.push_back(static_cast<uint16_t>(i + 1));
        }
    }
    DrawState state = sprite_->getDrawState();
    // The rest of the state is the sprite's, but the shader effect is the timer's own.
    state.effect = static_cast<ShaderEffect>(getShaderEffect());
    renderer->drawTriangles(state, vertices.data(), vertices.size(), indices.data(),
                            indices.size());
}

}  // namespace engine
