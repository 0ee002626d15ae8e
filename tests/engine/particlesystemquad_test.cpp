/*
 * Checks the quads a particle system prepares for drawing: corners, colours, rotation, texture
 * coordinates and the blend function. The tests run a frame or set a texture and then read the
 * quad array directly, with one particle so that quad 0 is the one to look at. A subclass at the
 * end replaces the quad step and extends the texture step, which shows that the system calls both
 * through their virtual methods.
 */
#include "engine/particles/particlesystemquad.h"

#include <gtest/gtest.h>

#include <vector>

#include "drawing_fixture.h"
#include "engine/render/texture2d.h"
#include "engine/scene/scene.h"

namespace {

using engine::Color4F;
using engine::ParticleSystem;
using engine::ParticleSystemQuad;
using engine::Point;
using engine::Quad;
using engine::Rect;
using enginetest::EngineTest;

class ParticleSystemQuadTest : public EngineTest {
protected:
    // One grouped particle of size 10 at the system's origin, born at the first frame.
    ParticleSystemQuad* makeSystem() {
        auto* scene = engine::Scene::create();
        director()->runWithScene(scene);
        ParticleSystemQuad* system = ParticleSystemQuad::createWithTotalParticles(1);
        system->setPositionType(ParticleSystem::PositionType::Grouped);
        system->setLife(10);
        system->setEmissionRate(1000);
        system->setStartSize(10);
        // The marker keeps the size constant, so the corners do not depend on the particle's age.
        system->setEndSize(ParticleSystem::kStartSizeEqualToEndSize);
        system->setStartColor(Color4F(1, 0.5f, 0, 0.5f));
        system->setEndColor(Color4F(1, 0.5f, 0, 0.5f));
        scene->addChild(system);
        return system;
    }
};

// A size of 10 puts the corners 5 away from the centre on each axis. Colour parts are cut off, not
// rounded: 0.5 * 255 = 127.5 becomes 127.
TEST_F(ParticleSystemQuadTest, AQuadSpansTheParticleSizeInItsColour) {
    ParticleSystemQuad* system = makeSystem();
    runFrames(1);
    ASSERT_EQ(system->getParticleCount(), 1u);
    const Quad& quad = system->getQuads()[0];
    EXPECT_FLOAT_EQ(quad.bl.x, -5);
    EXPECT_FLOAT_EQ(quad.bl.y, -5);
    EXPECT_FLOAT_EQ(quad.tr.x, 5);
    EXPECT_FLOAT_EQ(quad.tr.y, 5);
    EXPECT_EQ(quad.tl.color, engine::Color4B(255, 127, 0, 127));
    system->setOpacityModifyRGB(true);
    runFrames(1);
    // Red, green and blue are now multiplied by alpha before the conversion: red 1 * 0.5 * 255
    // gives 127 and green 0.5 * 0.5 * 255 = 63.75 gives 63. Alpha itself stays 127.
    EXPECT_EQ(system->getQuads()[0].br.color, engine::Color4B(127, 63, 0, 127));
}

TEST_F(ParticleSystemQuadTest, ARotatedParticleTurnsItsCornersClockwise) {
    ParticleSystemQuad* system = makeSystem();
    // Equal start and end spin hold the angle at 90 degrees for the whole life.
    system->setStartSpin(90);
    system->setEndSpin(90);
    runFrames(1);
    const Quad& quad = system->getQuads()[0];
    // A quarter turn clockwise takes the bottom-left corner to the top-left.
    EXPECT_NEAR(quad.bl.x, -5, 1e-4);
    EXPECT_NEAR(quad.bl.y, 5, 1e-4);
    EXPECT_NEAR(quad.tr.x, 5, 1e-4);
    EXPECT_NEAR(quad.tr.y, -5, 1e-4);
}

TEST_F(ParticleSystemQuadTest, TextureCoordinatesCoverTheTextureRectangle) {
    ParticleSystemQuad* system = makeSystem();
    engine::Texture2D* texture = enginetest::Picture(64, 32, engine::Color4B()).texture();
    // Coordinates are fractions of the texture: 16/64 and 8/32 give 0.25 at the top left, (16 +
    // 32)/64 and (8 + 16)/32 give 0.75 at the bottom right. v grows downwards.
    system->setTextureWithRect(texture, Rect(16, 8, 32, 16));
    const Quad& quad = system->getQuads()[0];
    EXPECT_FLOAT_EQ(quad.tl.u, 0.25f);
    EXPECT_FLOAT_EQ(quad.tl.v, 0.25f);
    EXPECT_FLOAT_EQ(quad.br.u, 0.75f);
    EXPECT_FLOAT_EQ(quad.br.v, 0.75f);
    // Quads added later get the same coordinates.
    system->setTotalParticles(3);
    // The array is fetched again because growing it may move the quads, so the reference taken
    // above must not be used from here on.
    EXPECT_FLOAT_EQ(system->getQuads()[2].tr.u, 0.75f);
    EXPECT_FLOAT_EQ(system->getQuads()[2].tr.v, 0.25f);
    // A plain texture draws with source alpha unless a blend function was set.
    EXPECT_EQ(system->getBlendFunc(), engine::BlendFunc::kAlphaNonPremultiplied);
    system->setBlendFunc(engine::BlendFunc::kAdditive);
    // A new texture must not replace a blend function that was set explicitly.
    system->setTexture(enginetest::Picture(4, 4, engine::Color4B()).texture(true));
    EXPECT_EQ(system->getBlendFunc(), engine::BlendFunc::kAdditive);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 4);
}

// Replaces both drawing steps, as the game's system with split textures does.
class Tiled : public ParticleSystemQuad {
public:
    static Tiled* make() {
        auto* system = new Tiled;
        system->initWithTotalParticles(4);
        system->autorelease();
        return system;
    }
    // Records the rectangle and still calls the base, so the texture coordinates are filled in as
    // usual.
    void initTexCoordsWithRect(const Rect& rect) override {
        rects.push_back(rect);
        ParticleSystemQuad::initTexCoordsWithRect(rect);
    }
    std::vector<Rect> rects;
    int quadUpdates = 0;

protected:
    // Does not call the base, so only the bottom-left corner is written. currentParticleIndex
    // picks the quad that belongs to the particle being updated.
    void updateQuadWithParticle(engine::Particle& particle, const Point& position,
                                float dt) override {
        ++quadUpdates;
        particle.tileTime -= dt;
        Quad& quad = getQuads()[currentParticleIndex()];
        quad.bl.x = position.x;
        quad.bl.y = position.y;
    }
};

TEST_F(ParticleSystemQuadTest, ASubclassReplacesTheQuadAndTextureSteps) {
    auto* scene = engine::Scene::create();
    director()->runWithScene(scene);
    Tiled* system = Tiled::make();
    system->setLife(10);
    // One birth per frame; the total of 4 is not reached in the three frames run here.
    system->setEmissionRate(60);
    scene->addChild(system);
    system->setTexture(enginetest::Picture(8, 8, engine::Color4B()).texture());
    ASSERT_FALSE(system->rects.empty());
    // Without a rectangle of its own, setTexture has to pass the whole texture through the
    // overridden step.
    EXPECT_EQ(system->rects.back(), Rect(0, 0, 8, 8));
    runFrames(3);
    // Births at frames 1, 2 and 3; each live particle is updated once per frame.
    EXPECT_EQ(system->quadUpdates, 1 + 2 + 3);
    EXPECT_EQ(system->getParticleCount(), 3u);
}

}  // namespace
