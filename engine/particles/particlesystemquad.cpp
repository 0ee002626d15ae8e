/*
 * Turns particle state into vertices, with one quad for each particle slot. Setting the texture or
 * the particle count writes the texture coordinates, while each particle update rewrites only
 * positions and colours, so the two can change independently. Drawing copies the quads of the live
 * particles from the front of the array, moves the copies into world space and submits them as one
 * batch.
 */
#include "engine/particles/particlesystemquad.h"

#include <cmath>

#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/scene/director.h"

namespace engine {

namespace {

// Clamps before the cast, because converting a float outside the byte's range is undefined. The
// fraction is cut off, so 0.5 gives 127.5 and then 127.
uint8_t toByte(float component) {
    float value = component * 255;
    if (value <= 0) return 0;
    if (value >= 255) return 255;
    return static_cast<uint8_t>(value);
}

}  // namespace

ParticleSystemQuad* ParticleSystemQuad::create() {
    return createWithTotalParticles(kDefaultTotalParticles);
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(unsigned int count) {
    auto* system = new ParticleSystemQuad;
    system->initWithTotalParticles(count);
    system->autorelease();
    return system;
}

ParticleSystemQuad::ParticleSystemQuad() = default;

ParticleSystemQuad::~ParticleSystemQuad() {
    if (texture_) texture_->release();
}

bool ParticleSystemQuad::initWithTotalParticles(unsigned int count) {
    return ParticleSystem::initWithTotalParticles(count);
}

void ParticleSystemQuad::setTotalParticles(unsigned int count) {
    ParticleSystem::setTotalParticles(count);
    quads_.resize(count);
    // Quads added by the resize start with default coordinates, so the current rectangle is
    // written again over the whole array.
    initTexCoordsWithRect(textureRect_);
}

void ParticleSystemQuad::setTexture(Texture2D* texture) {
    setTextureWithRect(texture, texture ? Rect(Point(), texture->getContentSize()) : Rect());
}

void ParticleSystemQuad::setTextureWithRect(Texture2D* texture, const Rect& rect) {
    // The texture has to be in place before the coordinates are computed at the end, since they
    // are divided by its pixel size.
    assignRetained(texture_, texture);
    textureRect_ = rect;
    if (texture_) {
        bool premultiplied = texture_->hasPremultipliedAlpha();
        suggestBlendFunc(premultiplied ? BlendFunc::kAlphaPremultiplied
                                       : BlendFunc::kAlphaNonPremultiplied);
        // Once a blend function has been set explicitly, the choice of multiplying colours by
        // alpha is left as it is.
        if (!isBlendFuncSet()) setOpacityModifyRGB(premultiplied);
    }
    initTexCoordsWithRect(rect);
}

void ParticleSystemQuad::initTexCoordsWithRect(const Rect& rect) {
    float scale = Director::getInstance()->getContentScaleFactor();
    Rect pixels(rect.origin.x * scale, rect.origin.y * scale, rect.size.width * scale,
                rect.size.height * scale);
    // Without a texture the rectangle's own size is the divisor. With a scale of 2, a rectangle at
    // x 16 and 32 wide covers pixels 32 to 96, so a texture 128 pixels wide gives left 0.25 and
    // right 0.75.
    float wide = texture_ ? static_cast<float>(texture_->getPixelsWide()) : pixels.size.width;
    float high = texture_ ? static_cast<float>(texture_->getPixelsHigh()) : pixels.size.height;
    if (wide <= 0 || high <= 0) return;
    float left = pixels.origin.x / wide;
    float top = pixels.origin.y / high;
    float right = left + pixels.size.width / wide;
    float bottom = top + pixels.size.height / high;
    for (Quad& quad : quads_) {
        quad.bl.u = left;
        // Bottom corners take the larger v, because v counts from the texture's first row while y
        // grows upward.
        quad.bl.v = bottom;
        quad.br.u = right;
        quad.br.v = bottom;
        quad.tl.u = left;
        quad.tl.v = top;
        quad.tr.u = right;
        quad.tr.v = top;
    }
}

void ParticleSystemQuad::updateQuadWithParticle(Particle& particle, const Point& position, float) {
    unsigned int index = currentParticleIndex();
    if (index >= quads_.size()) return;
    Quad& quad = quads_[index];
    const Color4F& c = particle.color;
    // Alpha is multiplied in before the conversion to bytes, so precision is lost once: red 1 and
    // green 0.5 at alpha 0.5 become 127 and 63.
    Color4B color =
        isOpacityModifyRGB()
            ? Color4B(toByte(c.r * c.a), toByte(c.g * c.a), toByte(c.b * c.a), toByte(c.a))
            : Color4B(toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
    quad.bl.color = quad.br.color = quad.tl.color = quad.tr.color = color;

    float half = particle.size / 2;
    if (particle.rotation != 0) {
        // The formula below turns counter-clockwise for a positive angle, hence the minus sign. At
        // rotation 90 and half 10, the corner (-10, -10) lands at (-10, 10), a clockwise quarter
        // turn.
        float theta = -particle.rotation * 3.14159265358979f / 180;
        float cosine = std::cos(theta);
        float sine = std::sin(theta);
        auto corner = [&](Vertex& vertex, float dx, float dy) {
            vertex.x = position.x + dx * cosine - dy * sine;
            vertex.y = position.y + dx * sine + dy * cosine;
        };
        corner(quad.bl, -half, -half);
        corner(quad.br, half, -half);
        corner(quad.tl, -half, half);
        corner(quad.tr, half, half);
    } else {
        quad.bl.x = quad.tl.x = position.x - half;
        quad.br.x = quad.tr.x = position.x + half;
        quad.bl.y = quad.br.y = position.y - half;
        quad.tl.y = quad.tr.y = position.y + half;
    }
}

void ParticleSystemQuad::draw(Renderer* renderer, const AffineTransform& transform) {
    unsigned int count = getParticleCount();
    if (count == 0 || !renderer) return;
    // Works on a copy because transforming `quads_` in place would apply the transform again at
    // the next draw. The live count must not exceed the number of quads.
    drawn_.assign(quads_.begin(), quads_.begin() + count);
    for (Quad& quad : drawn_) transformQuad(quad, transform);
    renderer->drawQuads(
        DrawState(texture_, getBlendFunc(), static_cast<ShaderEffect>(getShaderEffect())),
        drawn_.data(), drawn_.size());
}

}  // namespace engine
