// The particle system that draws each particle as a quad of its texture (or of its colour
// alone without one), all in one batch: the quads live in the system's space and are
// rewritten for every live particle at every step (`updateQuadWithParticle`, which a
// subclass may replace), with texture coordinates set for the texture rectangle
// (`initTexCoordsWithRect`, likewise replaceable). A subclass reaches the quads through
// `getQuads`. Game thread only.
#pragma once

#include <vector>

#include "engine/particles/particlesystem.h"
#include "engine/render/drawtypes.h"

namespace engine {

class Texture2D;

class ParticleSystemQuad : public ParticleSystem {
public:
    // A system of ParticleSystem::kDefaultTotalParticles, or of `count` (autoreleased).
    static ParticleSystemQuad* create();
    static ParticleSystemQuad* createWithTotalParticles(unsigned int count);
    ParticleSystemQuad();
    ~ParticleSystemQuad() override;
    const char* getClassName() const override { return "ParticleSystemQuad"; }
    bool initWithTotalParticles(unsigned int count) override;

    // Also resizes the quads (new ones get the texture coordinates of the rectangle).
    void setTotalParticles(unsigned int count) override;

    // Draws the whole texture, or a rectangle of it in points. Unless a blend function was
    // set, a premultiplied texture draws with "one, one minus source alpha" and colours
    // multiplied by their alpha, another with "source alpha, one minus source alpha".
    void setTexture(Texture2D* texture);
    void setTextureWithRect(Texture2D* texture, const Rect& rect);
    Texture2D* getTexture() const { return texture_; }
    // The texture rectangle, in points.
    const Rect& getTextureRect() const { return textureRect_; }

    // Gives every quad the texture coordinates of a rectangle of the texture, in points
    // (scaled by the content scale factor to pixels of the texture).
    virtual void initTexCoordsWithRect(const Rect& rect);

    // One quad per particle, in the order of the particles (live ones first).
    std::vector<Quad>& getQuads() { return quads_; }
    const std::vector<Quad>& getQuads() const { return quads_; }

    void draw(Renderer* renderer, const AffineTransform& transform) override;

protected:
    // The particle's colour on all four corners, and corners of its size around the
    // position, turned by its rotation (degrees, clockwise).
    void updateQuadWithParticle(Particle& particle, const Point& newPosition, float dt) override;

private:
    Texture2D* texture_ = nullptr;
    Rect textureRect_;
    std::vector<Quad> quads_;
    // The quads in world coordinates, rebuilt for each draw.
    std::vector<Quad> drawn_;
};

}  // namespace engine
