/*
 * Animates particles over a grid of texture tiles. The texture rectangle, kept in pixels, and the
 * two split counts are the inputs; a change to either runs `splitTexture`, which rebuilds the
 * frame count, tile size and tile origins together. For each particle, `initParticle` starts the
 * tile clock and `updateQuadWithParticle` advances it, then writes the quad from that shared grid.
 * Stage setters copy a stage's settings, change the copy and store it back.
 */
#include "ccbext/ccbpparticlesystemext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/render/texture2d.h"
#include "engine/scene/director.h"

namespace {

// Maps 0 to 1 onto 0 to 255, dropping the fraction: 0.5 gives 127.5 and so 127. The negated test
// also sends NaN to 0, and both ends are clamped before the cast, which is undefined for values
// out of range.
uint8_t toByte(float component) {
    float value = component * 255;
    if (!(value > 0)) return 0;
    if (value >= 255) return 255;
    return static_cast<uint8_t>(value);
}

}  // namespace

CCBPParticleSystemExt* CCBPParticleSystemExt::create() {
    auto* system = new CCBPParticleSystemExt;
    if (!system->init()) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

void CCBPParticleSystemExt::setActive(bool active) {
    // Without this test, switching on a running system would restart it through `resetSystem`.
    if (isActive() == active) return;
    if (active) {
        resetSystem();
    } else {
        stopSystem();
    }
}

void CCBPParticleSystemExt::setSplitX(int split) {
    if (split < 1 || split > kMaxSplit) {
        engine::log("[CCBPParticleSystemExt] split x %d refused (1 to %d)", split, kMaxSplit);
        return;
    }
    splitX_ = split;
    splitTexture();
}

void CCBPParticleSystemExt::setSplitY(int split) {
    if (split < 1 || split > kMaxSplit) {
        engine::log("[CCBPParticleSystemExt] split y %d refused (1 to %d)", split, kMaxSplit);
        return;
    }
    splitY_ = split;
    splitTexture();
}

void CCBPParticleSystemExt::setParticleAnthorPoint(const engine::Point& anchor) {
    // A NaN coordinate becomes 0 as well.
    auto clamp01 = [](float v) { return v > 0 ? std::min(v, 1.0f) : 0.0f; };
    particleAnchor_ = engine::Point(clamp01(anchor.x), clamp01(anchor.y));
}

void CCBPParticleSystemExt::setKeyRate(int stage, float rate) {
    engine::ParticleStage settings = getStage(stage);
    // Written as a negation so that a NaN rate also ends as 0 and off.
    if (!(rate > 0)) {
        settings.keyRate = 0;
        settings.enabled = false;
    } else if (rate < 1) {
        settings.keyRate = rate;
        settings.enabled = true;
    } else {
        settings.keyRate = 1;
        settings.enabled = false;
    }
    setStage(stage, settings);
}

// Origins are stored row by row, so tile index = row * splitX_ + column. A 256 by 128 rectangle at
// (0, 0) split 4 by 2 gives 64 by 64 tiles; index 5 is row 1, column 1, at (64, 64). The frame
// count must equal the number of origins, because the quad update uses it to bound its index.
void CCBPParticleSystemExt::splitTexture() {
    float tileW = pixelRect_.size.width / static_cast<float>(splitX_);
    float tileH = pixelRect_.size.height / static_cast<float>(splitY_);
    frameCount_ = splitX_ * splitY_;
    tileRect_ = engine::Rect(pixelRect_.origin.x, pixelRect_.origin.y, tileW, tileH);
    tileOrigins_.clear();
    tileOrigins_.reserve(static_cast<std::size_t>(frameCount_));
    for (int row = 0; row < splitY_; ++row) {
        for (int column = 0; column < splitX_; ++column) {
            tileOrigins_.emplace_back(pixelRect_.origin.x + static_cast<float>(column) * tileW,
                                      pixelRect_.origin.y + static_cast<float>(row) * tileH);
        }
    }
}

// With no texture the rectangle's own width stands in, so coordinates are then fractions of the
// rectangle.
float CCBPParticleSystemExt::pixelsWide() const {
    return getTexture() ? static_cast<float>(getTexture()->getPixelsWide()) : pixelRect_.size.width;
}

float CCBPParticleSystemExt::pixelsHigh() const {
    return getTexture() ? static_cast<float>(getTexture()->getPixelsHigh())
                        : pixelRect_.size.height;
}

void CCBPParticleSystemExt::initTexCoordsWithRect(const engine::Rect& rect) {
    // The rectangle arrives in points and is kept in pixels: at a scale of 2, an x of 10 becomes
    // 20.
    float scale = engine::Director::getInstance()->getContentScaleFactor();
    pixelRect_ = engine::Rect(rect.origin.x * scale, rect.origin.y * scale, rect.size.width * scale,
                              rect.size.height * scale);
    float wide = pixelsWide();
    float high = pixelsHigh();
    if (wide > 0 && high > 0) {
        float left = pixelRect_.origin.x / wide;
        float top = pixelRect_.origin.y / high;
        float right = left + pixelRect_.size.width / wide;
        float bottom = top + pixelRect_.size.height / high;
        for (engine::Quad& quad : getQuads()) {
            quad.bl.u = quad.tl.u = left;
            quad.br.u = quad.tr.u = right;
            quad.tl.v = quad.tr.v = top;
            quad.bl.v = quad.br.v = bottom;
        }
    }
    // Must follow the change of `pixelRect_`, from which the tiles are cut.
    splitTexture();
    setParticleAnthorPoint(particleAnchor_);
}

void CCBPParticleSystemExt::onEnter() {
    engine::ParticleSystemQuad::onEnter();
}

void CCBPParticleSystemExt::onExit() {
    stopSystem();
    engine::ParticleSystemQuad::onExit();
}

void CCBPParticleSystemExt::initParticle(engine::Particle& particle) {
    engine::ParticleSystemQuad::initParticle(particle);
    particle.tileIndex = 0;
    // The first tile gets a full interval before the particle moves on.
    particle.tileTime = intervalTime_;
}

void CCBPParticleSystemExt::updateQuadWithParticle(engine::Particle& particle,
                                                   const engine::Point& position, float dt) {
    // At least 1, since the setters refuse splits below 1, so the remainders below never divide by
    // zero.
    unsigned int count = static_cast<unsigned int>(frameCount_);
    particle.tileTime -= dt;
    if (particle.tileTime < 0) {
        // The overshoot is dropped and one call moves at most one tile: with an interval of 0.1
        // and a dt of 0.25, the tile moves once and the clock restarts at 0.1.
        particle.tileTime = intervalTime_;
        particle.tileIndex = (particle.tileIndex + 1) % count;
        // Replaces the step just made; the draw can give the tile already shown.
        if (randomFrameMode_) particle.tileIndex = static_cast<unsigned int>(lrand48()) % count;
    }
    // The grid may have shrunk during the particle's life: index 6 from an eight-tile grid falls
    // back to 0 in a four-tile one.
    if (particle.tileIndex >= count) particle.tileIndex = 0;

    std::vector<engine::Quad>& quads = getQuads();
    unsigned int index = currentParticleIndex();
    if (index >= quads.size()) return;
    engine::Quad& quad = quads[index];

    const engine::Color4F& c = particle.color;
    engine::Color4B color =
        isOpacityModifyRGB()
            ? engine::Color4B(toByte(c.r * c.a), toByte(c.g * c.a), toByte(c.b * c.a), toByte(c.a))
            : engine::Color4B(toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
    quad.bl.color = quad.br.color = quad.tl.color = quad.tr.color = color;

    float hw = (useRectParticle_ ? particle.sizeX : particle.size) / 2;
    float hh = (useRectParticle_ ? particle.sizeY : particle.size) / 2;
    // Shift from the particle's position to the quad's centre. For a width of 10, anchor x 0 gives
    // +5, putting the left edge on the position; 0.5 gives 0 and 1 gives -5.
    float offsetX = hw - 2 * hw * particleAnchor_.x;
    float offsetY = hh - 2 * hh * particleAnchor_.y;

    if (particle.rotation != 0) {
        // Degrees to radians, negated so that a positive rotation turns clockwise with y pointing
        // up.
        float theta = -particle.rotation * 0.017453292f;
        float cosine = std::cos(theta);
        float sine = std::sin(theta);
        float cx = position.x + offsetX;
        float cy = position.y + offsetY;
        // Turning the offset too keeps the anchor point fixed on the particle's position;
        // otherwise the quad turns about its own centre.
        if (particle.rotateAroundSelf) {
            cx = position.x + offsetX * cosine - offsetY * sine;
            cy = position.y + offsetX * sine + offsetY * cosine;
        }
        auto corner = [&](engine::Vertex& vertex, float dx, float dy) {
            vertex.x = cx + dx * cosine - dy * sine;
            vertex.y = cy + dx * sine + dy * cosine;
        };
        corner(quad.bl, -hw, -hh);
        corner(quad.br, hw, -hh);
        corner(quad.tl, -hw, hh);
        corner(quad.tr, hw, hh);
    } else {
        float cx = position.x + offsetX;
        float cy = position.y + offsetY;
        quad.bl.x = quad.tl.x = cx - hw;
        quad.br.x = quad.tr.x = cx + hw;
        quad.bl.y = quad.br.y = cy - hh;
        quad.tl.y = quad.tr.y = cy + hh;
    }

    float wide = pixelsWide();
    float high = pixelsHigh();
    // Colour and corners are already written; only the texture coordinates keep their earlier
    // values.
    if (wide <= 0 || high <= 0) return;
    const engine::Point& origin = tileOrigins_[particle.tileIndex];
    float left = origin.x / wide;
    float top = origin.y / high;
    float right = left + tileRect_.size.width / wide;
    float bottom = top + tileRect_.size.height / high;
    quad.bl.u = quad.tl.u = left;
    quad.br.u = quad.tr.u = right;
    quad.tl.v = quad.tr.v = top;
    quad.bl.v = quad.br.v = bottom;
}
