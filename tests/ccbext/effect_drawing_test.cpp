// Effect nodes and tiled particles drawn through the GL view, each written as a screenshot
// beside the test program.
#include <gtest/gtest.h>

#include "ccb_fixture.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/ccbpparticlesystemext.h"
#include "ccbext/effectnodes.h"
#include "engine/drawing_fixture.h"
#include "engine/scene/scene.h"

namespace {

using engine::Color4F;
using engine::Point;

class EffectDrawingTest : public enginetest::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        ASSERT_TRUE(folder.ok());
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        useFrame(64, 64, 64, 64);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
    }
    void step(int count) { runFrames(count, ccbtest::kStep); }

    testsupport::TempFolder folder;
    engine::Scene* scene = nullptr;
};

TEST_F(EffectDrawingTest, TheLevelUpEffectDrawsItsMovingLayerAndItsParticles) {
    std::string path = ccbtest::makeCcbi(folder, "soullevelup");
    ASSERT_FALSE(path.empty());
    SoulLevelUp* node =
        AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(path.c_str());
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    // After 20 steps of 1/64 s the red layer's corner has moved from (-16, 0) to (4, 0) of
    // the root at (32, 32); the blue particles, switched on at 0.25 s, sit 6 points wide on
    // the root.
    step(20);
    drawFrame(scene);
    EXPECT_TRUE(looksLike(pixelAt(38, 38), 255, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(30, 30), 0, 0, 255));
    EXPECT_TRUE(looksLike(pixelAt(10, 50), 0, 0, 0));
    ASSERT_TRUE(renderer()->saveScreenshot(enginetest::programFolder() + "ccbext_soullevelup.png"));
}

TEST_F(EffectDrawingTest, ATiledParticleShowsOneTileThenTheNext) {
    CCBPParticleSystemExt* system = CCBPParticleSystemExt::create();
    // quarters(): red top-left, green top-right, blue bottom-left, white bottom-right; two
    // tiles side by side, the left half then the right half.
    system->setTexture(enginetest::quarters().texture());
    system->setSplitX(2);
    system->setIntervalTime(0.25f);
    system->setTotalParticles(1);
    system->setEmissionRate(1000);
    system->setLife(10);
    system->setStartSize(32);
    system->setEndSize(CCBPParticleSystemExt::kStartSizeEqualToEndSize);
    system->setStartColor(Color4F(1, 1, 1, 1));
    system->setEndColor(Color4F(1, 1, 1, 1));
    system->setPositionType(CCBPParticleSystemExt::PositionType::Grouped);
    system->setPosition(Point(32, 32));
    scene->addChild(system);
    step(2);
    drawFrame(scene);
    EXPECT_TRUE(looksLike(pixelAt(32, 44), 255, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(32, 20), 0, 0, 255));
    ASSERT_TRUE(
        renderer()->saveScreenshot(enginetest::programFolder() + "ccbext_particle_tile0.png"));
    step(17);
    drawFrame(scene);
    EXPECT_TRUE(looksLike(pixelAt(32, 44), 0, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(32, 20), 255, 255, 255));
    ASSERT_TRUE(
        renderer()->saveScreenshot(enginetest::programFolder() + "ccbext_particle_tile1.png"));
}

}  // namespace
