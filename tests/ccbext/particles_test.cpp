// The tiled particle system: tiles cut from the texture rectangle, a particle's tile moving
// on at its interval, quads about the particle anchor, the stage setters' rules, emission
// switched on and off, and the settings its loader reads from a fixture file, the life
// stages among them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ccb_fixture.h"
#include "ccbext/ccbpparticlesystemext.h"
#include "ccbext/effectnodes.h"
#include "engine/drawing_fixture.h"
#include "engine/particles/particle.h"
#include "engine/scene/scene.h"

namespace {

using ccbtest::CcbTest;
using engine::Color4B;
using engine::Color4F;
using engine::Point;
using engine::Quad;

// Opens the quad step to the test.
class TiledProbe : public CCBPParticleSystemExt {
public:
    static TiledProbe* make() {
        auto* probe = new TiledProbe;
        probe->init();
        probe->autorelease();
        return probe;
    }
    using CCBPParticleSystemExt::updateQuadWithParticle;
};

class ParticlesTest : public CcbTest {};

TEST_F(ParticlesTest, ASplitCutsTheTextureIntoRowsOfTilesFromTheTop) {
    TiledProbe* system = TiledProbe::make();
    system->setTexture(enginetest::Picture(256, 128, Color4B(0, 0, 0, 255)).texture());
    system->setSplitX(4);
    system->setSplitY(2);
    EXPECT_EQ(system->getFrameCount(), 8);
    EXPECT_EQ(system->getTileRect(), engine::Rect(0, 0, 64, 64));
    const std::vector<Point> expected = {{0, 0},  {64, 0},  {128, 0},  {192, 0},
                                         {0, 64}, {64, 64}, {128, 64}, {192, 64}};
    EXPECT_EQ(system->getTileOrigins(), expected);
    // Splits the file format cannot mean are refused.
    system->setSplitX(0);
    system->setSplitY(CCBPParticleSystemExt::kMaxSplit + 1);
    EXPECT_EQ(system->getFrameCount(), 8);
}

TEST_F(ParticlesTest, ATileChangesAtTheFirstStepThatTakesItsTimeBelowZero) {
    TiledProbe* system = TiledProbe::make();
    system->setTexture(enginetest::Picture(256, 128, Color4B(0, 0, 0, 255)).texture());
    system->setSplitX(4);
    system->setSplitY(2);
    system->setIntervalTime(0.5f);
    engine::Particle particle;
    particle.size = 10;
    particle.tileTime = 0.5f;
    system->updateQuadWithParticle(particle, Point(), 0.5f);
    EXPECT_EQ(particle.tileIndex, 0u);
    EXPECT_EQ(particle.tileTime, 0);
    system->updateQuadWithParticle(particle, Point(), 0.125f);
    EXPECT_EQ(particle.tileIndex, 1u);
    EXPECT_EQ(particle.tileTime, 0.5f);
    // Tile 1 of the 256 x 128 texture: x 64 to 128, y 0 to 64.
    const Quad& quad = system->getQuads()[0];
    EXPECT_FLOAT_EQ(quad.bl.u, 0.25f);
    EXPECT_FLOAT_EQ(quad.tr.u, 0.5f);
    EXPECT_FLOAT_EQ(quad.tl.v, 0);
    EXPECT_FLOAT_EQ(quad.bl.v, 0.5f);
    // After the last tile comes the first.
    particle.tileIndex = 7;
    system->updateQuadWithParticle(particle, Point(), 1);
    EXPECT_EQ(particle.tileIndex, 0u);
    // In random mode the tile is any of them.
    system->setRandomFrameMode(true);
    for (int i = 0; i < 20; ++i) {
        system->updateQuadWithParticle(particle, Point(), 1);
        EXPECT_LT(particle.tileIndex, 8u);
    }
}

TEST_F(ParticlesTest, TheQuadSitsAboutTheParticleAnchor) {
    TiledProbe* system = TiledProbe::make();
    engine::Particle particle;
    particle.size = 10;
    particle.color = Color4F(1, 0.5f, 0, 0.5f);
    struct Case {
        Point anchor;
        bool rect;
        float rotation;
        bool aroundSelf;
        Point bl, tr;
    };
    // Worked by hand for a particle at (3, 4) of size 10 (rect sizes 10 x 4).
    const Case cases[] = {
        {{0, 0}, false, 0, false, {3, 4}, {13, 14}},
        {{0.5f, 0.5f}, false, 0, false, {-2, -1}, {8, 9}},
        {{1, 1}, true, 0, false, {-7, 0}, {3, 4}},
        // 90 degrees clockwise: corners turn a quarter about the centre (8, 9).
        {{0, 0}, false, 90, false, {3, 14}, {13, 4}},
        // About itself the offset (5, 5) turns too: the centre is (8, -1).
        {{0, 0}, false, 90, true, {3, 4}, {13, -6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "anchor " << c.anchor.x << "," << c.anchor.y << " rotation " << c.rotation);
        system->setParticleAnthorPoint(c.anchor);
        system->setUseRectParticle(c.rect);
        particle.sizeX = 10;
        particle.sizeY = 4;
        particle.rotation = c.rotation;
        particle.rotateAroundSelf = c.aroundSelf;
        system->updateQuadWithParticle(particle, Point(3, 4), 0);
        const Quad& quad = system->getQuads()[0];
        EXPECT_NEAR(quad.bl.x, c.bl.x, 1e-4);
        EXPECT_NEAR(quad.bl.y, c.bl.y, 1e-4);
        EXPECT_NEAR(quad.tr.x, c.tr.x, 1e-4);
        EXPECT_NEAR(quad.tr.y, c.tr.y, 1e-4);
    }
    EXPECT_EQ(system->getQuads()[0].tl.color, Color4B(255, 127, 0, 127));
    system->setOpacityModifyRGB(true);
    system->updateQuadWithParticle(particle, Point(), 0);
    EXPECT_EQ(system->getQuads()[0].br.color, Color4B(127, 63, 0, 127));
}

TEST_F(ParticlesTest, KeyRatesAndTheAnchorAreKeptInRange) {
    CCBPParticleSystemExt* system = CCBPParticleSystemExt::create();
    struct Case {
        float given;
        float kept;
        bool enabled;
    };
    for (const Case& c : {Case{1.5f, 1, false}, Case{0.3f, 0.3f, true}, Case{0, 0, false},
                          Case{-2, 0, false}, Case{1, 1, false}}) {
        system->setKeyRatelife2(c.given);
        EXPECT_EQ(system->getKeyRatelife2(), c.kept) << c.given;
        EXPECT_EQ(system->getStage(2).enabled, c.enabled) << c.given;
    }
    system->setParticleAnthorPoint(Point(-1, 2));
    EXPECT_EQ(system->getParticleAnthorPoint(), Point(0, 1));
    EXPECT_EQ(CCBPParticleSystemExt::create()->getParticleAnthorPoint(), Point(0.5f, 0.5f));
}

TEST_F(ParticlesTest, SwitchingEmissionToTheStateItHasChangesNothing) {
    auto* scene = engine::Scene::create();
    director()->runWithScene(scene);
    CCBPParticleSystemExt* system = CCBPParticleSystemExt::create();
    system->setTotalParticles(4);
    system->setEmissionRate(64);
    system->setLife(10);
    scene->addChild(system);
    step(3);
    unsigned int alive = system->getParticleCount();
    ASSERT_GT(alive, 0u);
    // A restart would let the living particles die at the next step.
    system->setActive(true);
    step(1);
    EXPECT_GE(system->getParticleCount(), alive);
    system->setActive(false);
    system->setActive(false);
    EXPECT_FALSE(system->isActive());
    unsigned int stopped = system->getParticleCount();
    step(1);
    EXPECT_EQ(system->getParticleCount(), stopped);
    // Leaving the scene stops emission.
    system->setActive(true);
    system->retain();
    system->removeFromParentAndCleanup(false);
    EXPECT_FALSE(system->isActive());
    system->release();
}

TEST_F(ParticlesTest, TheLoaderReadsTheSettingsAndTheParticlePassesThroughItsStage) {
    auto* scene = engine::Scene::create();
    director()->runWithScene(scene);
    std::string path = file("particles");
    SoulLevelUp* node = effects()->createAniNode<SoulLevelUp>(path.c_str());
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    auto* system = dynamic_cast<CCBPParticleSystemExt*>(node->getChildAt(0));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getSplitX(), 4);
    EXPECT_EQ(system->getSplitY(), 2);
    EXPECT_EQ(system->getIntervalTime(), 0.125f);
    EXPECT_TRUE(system->getUseRectParticle());
    EXPECT_FALSE(system->getRandomFrameMode());
    EXPECT_EQ(system->getParticleAnthorPoint(), Point(0, 0));
    EXPECT_EQ(system->getKeyRatelife1(), 0.5f);
    EXPECT_TRUE(system->getStage(1).enabled);
    EXPECT_EQ(system->getKeyRatelife2(), 1);
    EXPECT_FALSE(system->getStage(2).enabled);
    EXPECT_EQ(system->getLife1_Color(), Color4F(0, 1, 0, 1));
    EXPECT_EQ(system->getLife1_SizeX(), 40);
    EXPECT_EQ(system->getLife1_SizeY(), 20);
    EXPECT_EQ(system->getLife2_Spin(), 30);
    EXPECT_EQ(system->getLife2_SpinVar(), 3);
    EXPECT_EQ(system->getLife3_Speed(), 7);
    EXPECT_EQ(system->getLife3_SpeedVar(), 1);
    EXPECT_EQ(system->getLife4_Color(), Color4F(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(system->getLife4_ColorVar(), Color4F(0.1f, 0.1f, 0.1f, 0));
    EXPECT_TRUE(system->getRotationIsDir());
    EXPECT_TRUE(system->isActive());

    // One particle of life 1 s: red at birth, green at its stage halfway, blue at the end;
    // its x size 8, then 40 at the stage.
    system->setRotationIsDir(false);
    step(1);
    ASSERT_EQ(system->getParticleCount(), 1u);
    step(32);
    const Quad& quad = system->getQuads()[0];
    EXPECT_LE(quad.bl.color.r, 10);
    EXPECT_GE(quad.bl.color.g, 245);
    EXPECT_LE(quad.bl.color.b, 10);
    EXPECT_NEAR(quad.br.x - quad.bl.x, 40, 0.5f);
    EXPECT_NEAR(quad.tl.y - quad.bl.y, 20, 0.5f);
}

}  // namespace
