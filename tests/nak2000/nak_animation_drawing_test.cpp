// Animation frames on the screen: a frame animation (plain and mirrored), a bone frame and an
// action animation's frame drawn in one scene, probed where the fixture pictures put their
// colours, and written as a screenshot beside the test program.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "engine/drawing_fixture.h"
#include "engine/io/fileutils.h"
#include "engine/scene/scene.h"
#include "nak2000/animation/nak_actionanimation.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/animation/nak_animationassetsmap.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/timers/nak_timermanager.h"

namespace {

using enginetest::looksLike;
using nak2000::NAK_Animation;

class AnimationDrawingTest : public enginetest::DrawingTest {
protected:
    void SetUp() override {
        enginetest::DrawingTest::SetUp();
        savedPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({KESRA_TEST_DATA_DIR "/anim/"});
        nak2000::NAK_TimerManager::initTimer(60);
        useFrame(96, 96, 96, 96);
        scene = engine::Scene::create();
    }
    void TearDown() override {
        nak2000::NAK_TimerManager::removeAllTimer();
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->removeAllAssets();
        enginetest::DrawingTest::TearDown();
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths);
    }
    std::vector<std::string> savedPaths;
    NAK_Animation* add(const std::string& name, float x, float y) {
        NAK_Animation* animation = NAK_Animation::createWithAssets(
            nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
                "sceneObject", "effect.xml", name));
        EXPECT_NE(animation, nullptr) << name;
        animation->setPosition(x, y);
        scene->addChild(animation);
        return animation;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(AnimationDrawingTest, FramesDrawWhereTheirPicturesLie) {
    // "walk" is a 16 x 16 frame centred on its position; frame 0 is a.png's red quarter in
    // the frame's top-left quarter, frame 2 b.png's magenta quarter in its bottom-left.
    NAK_Animation* walk = add("walk", 16, 40);
    NAK_Animation* mirrored = add("walk", 80, 70);
    mirrored->modifyFlipType(1);
    // "swing" frame 0: a 32 x 24 sprite whose lower-left corner lies at (44, 28). The group
    // moves its image (red, added) by (4, 5); the second image, b.png's left column stored
    // turned, stands upright 16 x 8 (yellow left half, magenta right) and is turned a quarter
    // counter-clockwise and moved by (20, 2): yellow over y 2..10, magenta over 10..18, both
    // at x 12..20.
    add("swing", 60, 40);
    // A second animation of the same assets draws the same tree under its own sprite, here
    // with that sprite's lower-left corner at (24, 58).
    add("swing", 40, 70);
    // The action animation's frame 0: an orange box 10 x 6 at (20, 10) from the window's
    // top, in front of the chest.
    nak2000::NAK_ActionAnimation* actions =
        nak2000::NAK_ActionAnimation::createWithAssetsUrl("animiAssets", "treasureMap.xml");
    ASSERT_NE(actions, nullptr);
    scene->addChild(actions);
    actions->play();
    nak2000::NAK_TimerManager::getInstance()->update();
    for (int i = 0; i < 5 && !actions->findSprite("box"); ++i) {
        nak2000::NAK_TimerManager::getInstance()->update();
    }
    ASSERT_NE(actions->findSprite("box"), nullptr);
    drawFrame(scene);

    const std::string path = enginetest::programFolder() + "animation_frames.png";
    ASSERT_TRUE(renderer()->saveScreenshot(path));
    std::cout << "screenshot written to " << path << std::endl;
    RecordProperty("screenshot", path);

    EXPECT_TRUE(looksLike(pixelAt(12, 44), 255, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(20, 44), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(12, 36), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(84, 74), 255, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(76, 74), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(52, 37), 255, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(60, 34), 255, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(60, 42), 255, 0, 255));
    EXPECT_TRUE(looksLike(pixelAt(32, 67), 255, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(40, 64), 255, 255, 0));
    EXPECT_TRUE(looksLike(pixelAt(40, 72), 255, 0, 255));
    EXPECT_TRUE(looksLike(pixelAt(25, 83), 255, 128, 0));

    // Shown only while playing: play shows frame 0 again, then frame 2 is asked for.
    walk->play();
    walk->setFrame(2);
    drawFrame(scene);
    ASSERT_TRUE(
        renderer()->saveScreenshot(enginetest::programFolder() + "animation_frames_walk2.png"));
    EXPECT_TRUE(looksLike(pixelAt(12, 36), 255, 0, 255));
    EXPECT_TRUE(looksLike(pixelAt(12, 44), 0, 0, 0));
}

}  // namespace
