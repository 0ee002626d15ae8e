// The custom actions and the animated-property handler, stepped by hand or frame by frame
// against values from the committed scripts (light_steps.py, shake_steps.py) or worked out
// by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ccb_fixture.h"
#include "ccbext/animateextenddelegate.h"
#include "ccbext/ccbpparticlesystemext.h"
#include "ccbext/cccolorlevelaction.h"
#include "ccbext/cclightcoloraction.h"
#include "ccbext/ccparticleactive.h"
#include "ccbext/ccparticlerotation.h"
#include "ccbext/ccshake.h"
#include "ccbext/ccspriteextend.h"
#include "engine/animation/keyframe.h"
#include "engine/io/propertyvalue.h"
#include "engine/scene/scene.h"
#include "nak2000/python_table.h"

namespace {

using ccbtest::CcbTest;
using engine::Color3B;
using engine::Keyframe;
using engine::Node;
using engine::Point;
using engine::PropertyType;
using engine::PropertyValue;

PropertyValue flag(bool on) {
    PropertyValue value(PropertyType::Check);
    value.flag = on;
    return value;
}

PropertyValue colour(const Color3B& c) {
    PropertyValue value(PropertyType::Color3);
    value.color3 = c;
    return value;
}

PropertyValue real(float x, PropertyType type = PropertyType::Degrees) {
    PropertyValue value(type);
    value.x = x;
    return value;
}

class ActionsTest : public CcbTest {
protected:
    void SetUp() override {
        CcbTest::SetUp();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
    }
    engine::Scene* scene = nullptr;
};

TEST_F(ActionsTest, AShakeFollowsTheRandomSequenceAndEndsWhereItStarted) {
    auto rows = naktest::pythonTableIn("ccbext", "shake_steps.py", "7 4 2 3 10");
    ASSERT_EQ(rows.size(), 10u);
    Node* node = Node::create();
    node->setPosition(Point(50, 60));
    CCShake* shake = CCShake::create(1, 4, 2, 3);
    srand48(7);
    shake->startWithTarget(node);
    for (const auto& row : rows) {
        shake->update(0.5f);
        EXPECT_NEAR(node->getPositionX(), 50 + std::stod(row[1]), 1e-4) << "step " << row[0];
        EXPECT_NEAR(node->getPositionY(), 60 + std::stod(row[2]), 1e-4) << "step " << row[0];
    }
    shake->stop();
    EXPECT_EQ(node->getPosition(), Point(50, 60));
}

TEST_F(ActionsTest, AShakeOfOneSampleStaysWithinItsStrengthsWhileRunning) {
    Node* node = Node::create();
    node->setPosition(Point(10, 20));
    scene->addChild(node);
    node->runAction(CCShake::create(0.5f, 4, 2, 1));
    for (int i = 0; i < 31; ++i) {
        step(1);
        EXPECT_LE(std::abs(node->getPositionX() - 10), 4);
        EXPECT_LE(std::abs(node->getPositionY() - 20), 2);
    }
    step(2);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), Point(10, 20));
    EXPECT_EQ(CCShake::create(1, 1, 1, 0)->getDuration(), 1);
}

TEST_F(ActionsTest, TheLightColourStepsFromTheSpritesOwnColourToTheEnd) {
    auto rows = naktest::pythonTableIn("ccbext", "light_steps.py", "20 40 60 255 128 10 32");
    ASSERT_EQ(rows.size(), 32u);
    CCSpriteExtend* sprite = CCSpriteExtend::create();
    sprite->setLightColor(Color3B(20, 40, 60));
    scene->addChild(sprite);
    sprite->runAction(CCLightColorAction::create(0.5f, Color3B(255, 128, 10)));
    for (const auto& row : rows) {
        step(1);
        EXPECT_EQ(sprite->getLightColor(), Color3B(static_cast<uint8_t>(std::stoi(row[1])),
                                                   static_cast<uint8_t>(std::stoi(row[2])),
                                                   static_cast<uint8_t>(std::stoi(row[3]))))
            << "step " << row[0];
    }
    // Worked by hand: halfway from black to (255, 128, 10) is (127, 64, 5).
    CCSpriteExtend* black = CCSpriteExtend::create();
    black->setLightColor(Color3B(0, 0, 0));
    CCLightColorAction* half = CCLightColorAction::create(1, Color3B(255, 128, 10));
    half->startWithTarget(black);
    half->update(0.5f);
    EXPECT_EQ(black->getLightColor(), Color3B(127, 64, 5));
}

TEST_F(ActionsTest, TheColourLevelStepsLinearlyAndEndsExactly) {
    CCSpriteExtend* sprite = CCSpriteExtend::create();
    sprite->setColorLevel(-0.5f);
    scene->addChild(sprite);
    sprite->runAction(CCColorLevelAction::create(0.5f, 0.5f));
    step(8);
    EXPECT_NEAR(sprite->getColorLevel(), -0.25f, 1e-6);
    step(16);
    EXPECT_NEAR(sprite->getColorLevel(), 0.25f, 1e-6);
    step(8);
    EXPECT_EQ(sprite->getColorLevel(), 0.5f);
}

TEST_F(ActionsTest, LightAndLevelActionsLeaveOtherNodesAlone) {
    auto* layer = engine::Sprite::create();
    layer->setColor(Color3B(1, 2, 3));
    scene->addChild(layer);
    layer->runAction(CCLightColorAction::create(0.1f, Color3B(255, 255, 255)));
    layer->runAction(CCColorLevelAction::create(0.1f, 1));
    step(10);
    EXPECT_EQ(layer->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(layer->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, TheRotationFlagIsHeldOnAParticleSystem) {
    CCBPParticleSystemExt* system = CCBPParticleSystemExt::create();
    scene->addChild(system);
    system->runAction(CCParticleRotation::create(0.25f, true));
    step(1);
    EXPECT_TRUE(system->getRotationIsDir());
    system->setRotationIsDir(false);
    step(1);
    EXPECT_TRUE(system->getRotationIsDir());
    auto* copy =
        static_cast<CCParticleRotation*>(CCParticleRotation::create(2, true)->copyWithZone());
    EXPECT_EQ(copy->getDuration(), 2);
}

TEST_F(ActionsTest, TheActiveSwitchItsReverseAndItsCopy) {
    CCBPParticleSystemExt* system = CCBPParticleSystemExt::create();
    scene->addChild(system);
    ASSERT_TRUE(system->isActive());
    system->runAction(CCParticleActive::create(true)->reverse());
    step(1);
    EXPECT_FALSE(system->isActive());
    system->runAction(CCParticleActive::create(true)->copyWithZone());
    step(1);
    EXPECT_TRUE(system->isActive());
}

TEST_F(ActionsTest, TheActiveKeyframeWaitsForItsTimeThenSwitches) {
    AnimateExtendDelegate delegate;
    struct Case {
        bool withPrevious;
        int stepsBefore;  // steps of 1/64 s before the switch
    };
    // From 0.5 s to 2.0 s: 1.5 s = 96 steps; with no previous keyframe the 2.0 s itself.
    for (const Case& c : {Case{true, 96}, Case{false, 128}}) {
        SCOPED_TRACE(c.withPrevious ? "after a keyframe" : "first keyframe");
        CCBPParticleSystemExt* system = CCBPParticleSystemExt::create();
        scene->addChild(system);
        system->setActive(false);
        Keyframe previous(0.5f, flag(false), Keyframe::Easing::Instant, 1);
        Keyframe keyframe(2.0f, flag(true), Keyframe::Easing::Instant, 1);
        engine::Action* action =
            delegate.getAction(c.withPrevious ? &previous : nullptr, &keyframe, "active", system);
        ASSERT_NE(action, nullptr);
        EXPECT_FLOAT_EQ(action->getDuration(), c.stepsBefore / 64.0f);
        system->runAction(action);
        step(c.stepsBefore - 1);
        EXPECT_FALSE(system->isActive());
        step(1);
        EXPECT_TRUE(system->isActive());
    }
}

TEST_F(ActionsTest, TheDelegateMakesTheActionOfEachProperty) {
    AnimateExtendDelegate delegate;
    Keyframe from(0.25f, real(0), Keyframe::Easing::Linear, 1);
    Keyframe light(1.0f, colour(Color3B(9, 8, 7)), Keyframe::Easing::Linear, 1);
    Keyframe level(1.0f, real(0.75f), Keyframe::Easing::Linear, 1);
    Keyframe rotation(1.0f, flag(true), Keyframe::Easing::Linear, 1);
    auto* a =
        dynamic_cast<CCLightColorAction*>(delegate.getAction(&from, &light, "lightColor", nullptr));
    auto* b =
        dynamic_cast<CCColorLevelAction*>(delegate.getAction(&from, &level, "colorLevel", nullptr));
    auto* c = dynamic_cast<CCParticleRotation*>(
        delegate.getAction(&from, &rotation, "rotationIsDir", nullptr));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(a->getDuration(), 0.75f);
    EXPECT_FLOAT_EQ(b->getDuration(), 0.75f);
    EXPECT_FLOAT_EQ(c->getDuration(), 0.75f);
    CCSpriteExtend* sprite = CCSpriteExtend::create();
    a->startWithTarget(sprite);
    a->update(1);
    EXPECT_EQ(sprite->getLightColor(), Color3B(9, 8, 7));
}

TEST_F(ActionsTest, TheDelegateSetsEachPropertyOnItsOwnKindOfNodeOnly) {
    AnimateExtendDelegate delegate;
    CCSpriteExtend* sprite = CCSpriteExtend::create();
    CCBPParticleSystemExt* system = CCBPParticleSystemExt::create();
    delegate.setAnimatedProperty("lightColor", sprite, colour(Color3B(4, 5, 6)), 0);
    delegate.setAnimatedProperty("colorLevel", sprite, real(0.5f), 0);
    delegate.setAnimatedProperty("active", system, flag(false), 0);
    delegate.setAnimatedProperty("rotationIsDir", system, flag(true), 0);
    EXPECT_EQ(sprite->getLightColor(), Color3B(4, 5, 6));
    EXPECT_EQ(sprite->getColorLevel(), 0.5f);
    EXPECT_FALSE(system->isActive());
    EXPECT_TRUE(system->getRotationIsDir());
    // Crossed over, nothing changes.
    delegate.setAnimatedProperty("lightColor", system, colour(Color3B(1, 1, 1)), 0);
    delegate.setAnimatedProperty("active", sprite, flag(true), 0);
    delegate.setAnimatedProperty("rotationIsDir", sprite, flag(false), 0);
    EXPECT_FALSE(system->isActive());
}

TEST_F(ActionsTest, AnUnknownPropertyIsLoggedAndGetsNoAction) {
    AnimateExtendDelegate delegate;
    Keyframe keyframe(1, real(1), Keyframe::Easing::Linear, 1);
    testing::internal::CaptureStderr();
    delegate.setAnimatedProperty("glow", Node::create(), real(1), 0);
    engine::Action* action = delegate.getAction(nullptr, &keyframe, "glow", Node::create());
    std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(action, nullptr);
    EXPECT_NE(logged.find("unsupported property name is glow"), std::string::npos) << logged;
}

}  // namespace
