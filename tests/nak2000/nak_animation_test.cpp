// Frame and bone animations played update by update against anim_sim.py (which frame shows
// when, the handlers, the end of play), and their geometry, flips, alpha and tint.
#include "nak2000/animation/nak_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim_support.h"
#include "engine/engine_fixture.h"
#include "engine/render/sprite.h"
#include "engine/render/spriteframe.h"
#include "engine/scene/director.h"
#include "nak2000/animation/nak_animationassets.h"
#include "nak2000/animation/nak_animationassetsmap.h"
#include "nak2000/animation/nak_animsprite.h"
#include "nak2000/animation/nak_boneanimation.h"
#include "nak2000/animation/nak_frameanimation.h"

namespace {

using engine::Point;
using engine::Rect;
using engine::Size;
using nak2000::NAK_Animation;
using nak2000::NAK_AnimationAssets;
using nak2000::NAK_AnimationAssetsMap;
using nak2000::NAK_Timer;
using naktest::handler;
using naktest::Recorder;

// Each test gets one retained assets map, and animations made from the same name share that name's
// assets. This matters for bone animations, whose node trees belong to the assets and not to the
// animation showing them.
class AnimationPlayTest : public naktest::AnimationTest {
protected:
    void SetUp() override {
        naktest::AnimationTest::SetUp();
        map = NAK_AnimationAssetsMap::create("sceneObject", "effect.xml");
        ASSERT_NE(map, nullptr);
        // The map has to outlive tests that drain the autorelease pool, so the fixture holds its
        // own reference until TearDown.
        map->retain();
    }
    void TearDown() override {
        map->release();
        naktest::AnimationTest::TearDown();
    }
    NAK_Animation* make(const std::string& name) {
        NAK_Animation* animation = NAK_Animation::createWithAssets(map->getAssets(name));
        EXPECT_NE(animation, nullptr) << name;
        return animation;
    }
    // The frame index whose picture the animation's sprite shows, -1 for none.
    int shownFrame(NAK_Animation* animation) {
        NAK_AnimationAssets* assets = animation->getAnimationAssets();
        for (int i = 0; i < assets->getTotalFrame(); ++i) {
            // Frames without a picture of their own give null and are skipped. While such a frame
            // is current, the result is therefore the index of the frame whose picture is still on
            // the sprite.
            engine::SpriteFrame* frame = assets->getSpriteFrameAt(i);
            if (frame && animation->getCurrentSprite()->isFrameDisplayed(frame)) return i;
        }
        return -1;
    }
    NAK_AnimationAssetsMap* map = nullptr;
    Recorder recorder;
};

TEST_F(AnimationPlayTest, CreationPicksThePlayerByTheAnimationType) {
    EXPECT_NE(dynamic_cast<nak2000::NAK_FrameAnimation*>(make("walk")), nullptr);
    EXPECT_NE(dynamic_cast<nak2000::NAK_BoneAnimation*>(make("swing")), nullptr);
    // An unknown animation type and null assets both give null instead of a player.
    EXPECT_EQ(NAK_Animation::createWithAssets(map->getAssets("odd")), nullptr);
    EXPECT_EQ(NAK_Animation::createWithAssets(nullptr), nullptr);

    NAK_Animation* walk = make("walk");
    EXPECT_FALSE(walk->isPlaying());
    EXPECT_EQ(walk->getFrameIndex(), 0);
    EXPECT_EQ(walk->getFrameRate(), 25);
    EXPECT_EQ(walk->getTotalFrame(), 5);
    // The node counts as running straight after creation, without a parent or a scene.
    EXPECT_TRUE(walk->isRunning());
    ASSERT_EQ(walk->getChildrenCount(), 1);
    EXPECT_EQ(walk->getChildAt(0), walk->getCurrentSprite());
    EXPECT_EQ(walk->getCurrentSprite()->getAnchorPoint(), Point(0.5f, 0.5f));
    // Frame 0 is shown before play; the node's own size stays zero.
    EXPECT_EQ(shownFrame(walk), 0);
    EXPECT_EQ(walk->getContentSize(), Size(16, 16));
    // The qualified call reaches Node's own size. The animation's version reports the size of its
    // frame instead.
    EXPECT_EQ(walk->engine::Node::getContentSize(), Size(0, 0));
}

// Five frames, two runs, 25 frames a second on 60 updates a second.
TEST_F(AnimationPlayTest, FramesShowWhenTheTimerRulesSayAndPlayEndsAfterTheLoops) {
    // The arguments are five frames, two loops, 25 frames a second and 40 updates.
    const auto script = naktest::pythonTable("anim_sim.py", "frames 5 2 25 40");
    ASSERT_FALSE(script.empty()) << "anim_sim.py did not run";
    NAK_Animation* walk = make("walk");
    walk->setLoop(2);
    walk->setEnterFrameHandler(&recorder, handler(&Recorder::onEnterFrame));
    walk->setEnterLastFrameHandler(&recorder, handler(&Recorder::onLastFrame));
    walk->setPlayEndHandler(&recorder, handler(&Recorder::onPlayEnd));

    std::vector<std::string> expected;
    // A "show" row has a third field, the frame index; "last" and "end" rows have just the update
    // number.
    for (const auto& row : script)
        expected.push_back(row[0] + " " + row[1] + (row.size() > 2 ? " " + row[2] : ""));
    std::vector<std::string> seen;
    int update = 0;
    // While the enter-frame handler runs, the frame index is the frame being shown.
    recorder.hook = [&](const std::string& what) {
        // The recorder stores the call before it runs the hook, so the last entry is the current
        // call.
        EXPECT_EQ(recorder.calls.back().sender, walk);
        if (what == "frame") {
            seen.push_back("show " + std::to_string(update) + " " +
                           std::to_string(walk->getFrameIndex()));
        } else {
            seen.push_back(what + " " + std::to_string(update));
        }
    };
    // play() shows frame 0 at once, before any update, so the first entry is "show 0 0".
    walk->play();
    // The loop must use the outer variable, which the hook reads by reference. A new one declared
    // here would leave the hook seeing 0 throughout.
    for (update = 1; update <= 40; ++update) updates(1);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(recorder.count("last"), 2);
    EXPECT_EQ(recorder.count("end"), 1);
    EXPECT_FALSE(walk->isPlaying());
    // Playing to the end rewinds the index and drops the timer, unlike stop(), which leaves the
    // index where it was.
    EXPECT_EQ(walk->getFrameIndex(), 0);
    EXPECT_EQ(walk->getTimerID(), 0u);
    EXPECT_TRUE(NAK_Timer::getTimerList().empty());
}

TEST_F(AnimationPlayTest, FrameThreeKeepsThePictureOfFrameTwo) {
    NAK_Animation* walk = make("walk");
    walk->play();
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        shown.push_back(shownFrame(walk));
        // While playing, setFrame shows the given frame and moves the index on, so passing the
        // current index acts as one step. play() has already shown frame 0, which is why the
        // picture is read before stepping.
        walk->setFrame(walk->getFrameIndex());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 2, 4}));
}

TEST_F(AnimationPlayTest, LoopZeroCyclesUntilStopped) {
    NAK_Animation* walk = make("walk");
    walk->setEnterLastFrameHandler(&recorder, handler(&Recorder::onLastFrame));
    walk->setPlayEndHandler(&recorder, handler(&Recorder::onPlayEnd));
    walk->play();
    updates(200);
    EXPECT_TRUE(walk->isPlaying());
    // A loose bound: at the nominal rates a run of five frames takes 0.2 seconds and 200 updates
    // last over 3 seconds, enough for about sixteen runs.
    EXPECT_GE(recorder.count("last"), 5);
    EXPECT_EQ(recorder.count("end"), 0);
    const int index = walk->getFrameIndex();
    walk->stop();
    updates(30);
    EXPECT_EQ(walk->getFrameIndex(), index);
    EXPECT_TRUE(NAK_Timer::getTimerList().empty());
}

TEST_F(AnimationPlayTest, PlayWhilePlayingMakesNoSecondTimer) {
    NAK_Animation* walk = make("walk");
    walk->play();
    const uint64_t timer = walk->getTimerID();
    walk->play();
    EXPECT_EQ(walk->getTimerID(), timer);
    EXPECT_EQ(NAK_Timer::getTimerList().size(), 1u);
    // The index is 1 because the first play() showed frame 0 and stepped. A second play() that
    // took effect would have moved it or made another timer.
    EXPECT_EQ(walk->getFrameIndex(), 1);
    // The running timer counts at the new rate.
    walk->setFrameRate(30);
    EXPECT_EQ(NAK_Timer::getTimerByID(timer)->getFrameRate(), 30);
    // A rate of 0 does not reach the running timer, which keeps 30.
    walk->setFrameRate(0);
    EXPECT_EQ(NAK_Timer::getTimerByID(timer)->getFrameRate(), 30);
}

TEST_F(AnimationPlayTest, PausedFiringsAreIgnored) {
    NAK_Animation* walk = make("walk");
    walk->play();
    walk->pause();
    updates(30);
    // Pausing leaves the timer in place and ignores its firings, so the index stays at 1 for all
    // thirty updates.
    EXPECT_EQ(walk->getFrameIndex(), 1);
    // The timer ran on meanwhile: its next firing is at update 31 (anim_sim.py frames 5 0 25 31).
    walk->unPause();
    updates(1);
    EXPECT_EQ(walk->getFrameIndex(), 2);
}

TEST_F(AnimationPlayTest, PlayEndRemoveTakesTheNodeOutBeforeTheHandlerGetsNull) {
    engine::Node* parent = engine::Node::create();
    parent->retain();
    NAK_Animation* blink = make("blink");
    parent->addChild(blink);
    blink->setLoop(1);
    blink->setPlayEndRemove(true);
    int childrenAtEnd = -1;
    // The counter starts at -1 to tell "did not run" from 0, which shows that the node had already
    // left its parent. An action animation does this the other way round and calls its handler
    // first.
    recorder.hook = [&](const std::string&) { childrenAtEnd = parent->getChildrenCount(); };
    blink->setPlayEndHandler(&recorder, handler(&Recorder::onPlayEnd));
    blink->play();
    engine::AutoreleasePool::shared().drain();  // the parent alone holds it now
    updates(60);
    ASSERT_EQ(recorder.count("end"), 1);
    // The node may be destroyed by its removal, so the handler is given null and not a pointer to
    // it.
    EXPECT_EQ(recorder.calls.back().sender, nullptr);
    EXPECT_EQ(childrenAtEnd, 0);
    EXPECT_TRUE(NAK_Timer::getTimerList().empty());
    parent->release();
}

TEST_F(AnimationPlayTest, CompletedRunsAreNeverReset) {
    NAK_Animation* blink = make("blink");
    blink->setLoop(2);
    blink->setPlayEndHandler(&recorder, handler(&Recorder::onPlayEnd));
    blink->play();
    updates(100);
    ASSERT_EQ(recorder.count("end"), 1);
    // The count of completed runs survives the end of play. On the next play() it already stands
    // at the loop limit of 2, so the first run to finish, the third in all, ends it.
    EXPECT_EQ(blink->getCompletedRuns(), 2);
    // Played again, it ends after one more run.
    blink->play();
    // With N frames, play() shows frame 0 and these N - 2 steps show frames 1 to N - 2. The step
    // after the loop shows the last frame, and that is the one that ends play.
    for (int i = 0; i < blink->getTotalFrame() - 2; ++i) blink->setFrame(blink->getFrameIndex());
    EXPECT_EQ(recorder.count("end"), 1);
    blink->setFrame(blink->getFrameIndex());
    EXPECT_EQ(recorder.count("end"), 2);
    EXPECT_EQ(blink->getCompletedRuns(), 3);
}

TEST_F(AnimationPlayTest, SetFrameOutsideTheFramesChangesNothing) {
    NAK_Animation* walk = make("walk");
    walk->play();
    walk->setFrame(3);
    // Set while playing, frame 3 is shown and the index steps to 4. The five frames run from 0 to
    // 4, so -1 and 5 are both just outside.
    EXPECT_EQ(walk->getFrameIndex(), 4);
    for (int index : {-1, 5}) {
        walk->setFrame(index);
        EXPECT_EQ(walk->getFrameIndex(), 4) << index;
    }
    // Stopped, setFrame moves the index without showing or advancing.
    walk->stop();
    walk->setFrame(1);
    EXPECT_EQ(walk->getFrameIndex(), 1);
    EXPECT_EQ(shownFrame(walk), 0);  // frame 3 is no key frame: frame 0's picture stays
    walk->resetFrame();
    EXPECT_EQ(walk->getFrameIndex(), 0);
}

TEST_F(AnimationPlayTest, FrameNamesGiveTheirNumberOrHalfTheFrames) {
    NAK_Animation* seven = make("seven");
    EXPECT_EQ(seven->getFrameIndexByName("middle"), 4);
    // An unknown name falls back to half the frame count, rounded down: 3 for seven frames.
    EXPECT_EQ(seven->getFrameIndexByName("nothing"), 3);
    EXPECT_EQ(make("walk")->getFrameIndexByName("start"), 1);
}

TEST_F(AnimationPlayTest, PointsAreMeasuredFromTheSpriteCentreWithYUp) {
    NAK_Animation* walk = make("walk");
    // (4, 2) from the top-left of a 16 x 16 frame.
    EXPECT_EQ(walk->getPointByName("mc_headPoint"), Point(4 - 8, -(2 - 8)));
    walk->modifyFlipType(1);
    EXPECT_EQ(walk->getCurrentSprite()->getScaleX(), -1);
    EXPECT_EQ(walk->getPointByName("mc_headPoint"), Point(12 - 8, -(2 - 8)));
    // Type 2 keeps the mirrored scale but the point is read unflipped.
    walk->modifyFlipType(2);
    EXPECT_EQ(walk->getFlipType(), 2);
    EXPECT_EQ(walk->getCurrentSprite()->getScaleX(), -1);
    EXPECT_EQ(walk->getPointByName("mc_headPoint"), Point(-4, 6));
    walk->modifyFlipType(0);
    EXPECT_EQ(walk->getCurrentSprite()->getScaleX(), 1);
    // An unknown point name gives the origin, which is the sprite's centre.
    EXPECT_EQ(walk->getPointByName("unknown"), Point(0, 0));
}

TEST_F(AnimationPlayTest, TheBoundPlacesTheFrameRectangleAroundThePosition) {
    NAK_Animation* walk = make("walk");
    walk->setPosition(100, 50);
    walk->setFrame(2);  // not playing: index 2, picture of frame 0
    EXPECT_EQ(walk->getTextureRect(), Rect(0, 0, 8, 8));
    // The bound is the position less half the frame size, plus the rectangle's offset: (92, 42)
    // here and (100, 50) for frame 1. It follows the index even while stopped, when the picture on
    // the sprite does not change.
    EXPECT_EQ(walk->getBound(), Rect(100 - 8 + 0, 50 - 8 + 0, 8, 8));
    walk->setFrame(1);
    EXPECT_EQ(walk->getBound(), Rect(100 - 8 + 8, 50 - 8 + 8, 8, 8));
}

TEST_F(AnimationPlayTest, BoneFramesAreSharedByEveryAnimationShowingThem) {
    NAK_Animation* first = make("swing");
    NAK_Animation* second = make("swing");
    engine::Node* tree = map->getAssets("swing")->getAnimNodeAt(0);
    ASSERT_NE(tree, nullptr);
    for (NAK_Animation* animation : {first, second}) {
        ASSERT_EQ(animation->getCurrentSprite()->getChildrenCount(), 1);
        // Both sprites hold the very same node, so a change made to the tree through one animation
        // is seen in the other.
        EXPECT_EQ(animation->getCurrentSprite()->getChildAt(0), tree);
        EXPECT_EQ(animation->getContentSize(), Size(32, 24));
    }
    // Frame 1 keeps the tree of frame 0; frame 2 shows its own in the first only.
    first->play();
    first->setFrame(1);
    EXPECT_EQ(first->getCurrentSprite()->getChildAt(0), tree);
    first->setFrame(2);
    engine::Node* hit = map->getAssets("swing")->getAnimNodeAt(2);
    // Changing frames swaps the tree under this animation's sprite alone; the second animation
    // still has the tree of frame 0.
    EXPECT_EQ(first->getCurrentSprite()->getChildAt(0), hit);
    EXPECT_EQ(first->getContentSize(), Size(16, 16));
    EXPECT_EQ(second->getCurrentSprite()->getChildAt(0), tree);
}

TEST_F(AnimationPlayTest, AlphaReachesTheTopImagesOfEveryBoneFrame) {
    NAK_Animation* first = make("swing");
    NAK_Animation* second = make("swing");
    first->setAlpha(0.5f);
    NAK_AnimationAssets* assets = map->getAssets("swing");
    // Frames 0 and 2 have trees of their own. Alpha must reach both although just frame 0 is
    // showing, or the look would change as soon as frame 2 came up.
    for (int frame : {0, 2}) {
        for (engine::Node* child : assets->getAnimNodeAt(frame)->getChildren()) {
            if (auto* image = dynamic_cast<engine::Sprite*>(child)) {
                EXPECT_EQ(image->getOpacity(), 127) << frame;
            }
        }
    }
    // The group node of frame 0 is not a sprite: it keeps its own opacity.
    auto* group = dynamic_cast<engine::ColorNode*>(assets->getAnimNodeAt(0)->getChildAt(0));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getOpacity(), 127);  // al="0.5" in the file
    // The trees are shared but each animation has its own sprite, so the second one's sprite stays
    // opaque.
    EXPECT_EQ(second->getCurrentSprite()->getOpacity(), 255);

    NAK_Animation* walk = make("walk");
    walk->setAlpha(0.2f);
    // A frame animation has no tree, so the alpha goes to the sprite itself: 0.2 × 255 = 51.
    EXPECT_EQ(walk->getCurrentSprite()->getOpacity(), 51);
}

TEST_F(AnimationPlayTest, TheAnimSpritePassesOpacityAndBlendToTheShownTree) {
    NAK_Animation* swing = make("swing");
    nak2000::NAK_AnimSprite* sprite = swing->getCurrentSprite();
    sprite->setOpacity(40);
    sprite->setBlendFunc(engine::BlendFunc::kAdditive);
    engine::Node* tree = sprite->getChildAt(0);
    int images = 0;
    for (engine::Node* child : tree->getChildren()) {
        auto* image = dynamic_cast<engine::Sprite*>(child);
        // Group nodes are not sprites and are passed over here. The count checked after the loop
        // makes sure that an image was really found.
        if (!image) continue;
        ++images;
        EXPECT_EQ(image->getOpacity(), 40);
        EXPECT_EQ(image->getBlendFunc(), engine::BlendFunc::kAdditive);
    }
    EXPECT_EQ(images, 1);
    EXPECT_EQ(sprite->getOpacity(), 40);
    // One level only: the image inside the group keeps its value.
    auto* inner = dynamic_cast<engine::Sprite*>(tree->getChildAt(0)->getChildAt(0));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getOpacity(), 255);
}

// Handlers scheduled on the director: the enter-frame-later one and the tint run in frames.
class AnimationFrameTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        enginetest::EngineTest::SetUp();
        // The search paths belong to a shared object, so they are saved here and put back in
        // TearDown for the tests that follow.
        savedPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({KESRA_TEST_DATA_DIR "/anim/"});
        map = NAK_AnimationAssetsMap::create("sceneObject", "effect.xml");
        ASSERT_NE(map, nullptr);
        map->retain();
    }
    void TearDown() override {
        map->release();
        // The timer list is shared by the whole program. Tests here may leave an animation
        // playing, so leftover timers are cleared before the next test.
        nak2000::NAK_TimerManager::removeAllTimer();
        enginetest::EngineTest::TearDown();
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths);
    }
    std::vector<std::string> savedPaths;
    NAK_AnimationAssetsMap* map = nullptr;
    Recorder recorder;
};

TEST_F(AnimationFrameTest, EnterFrameLaterRunsOnceASecondAfterTheFirstFrameThatAskedForIt) {
    NAK_Animation* walk = NAK_Animation::createWithAssets(map->getAssets("walk"));
    // Nothing else holds the animation, as it has no parent, so it is retained while the frames
    // run.
    walk->retain();
    walk->setEnterFrameAsyncHandler(&recorder, handler(&Recorder::onLater));
    walk->setFrame(0);  // not playing: no step
    walk->play();       // frame 0 shown: the handler is due a second later
    runFrames(30);
    // Shown again while pending: the call stays where it was.
    walk->stop();
    // Frame 0 is shown again at frame 30. If that restarted the wait, the call would come at 90,
    // but it comes at 30 + 29 + 1 = 60. The stop() after it does not cancel the pending call
    // either.
    walk->play();
    walk->stop();
    runFrames(29);
    EXPECT_EQ(recorder.count("later"), 0);
    runFrames(1);
    ASSERT_EQ(recorder.count("later"), 1);
    EXPECT_EQ(recorder.calls[0].sender, walk);
    // Two more seconds without a second call show that the handler runs once for each request and
    // does not repeat.
    runFrames(120);
    EXPECT_EQ(recorder.count("later"), 1);
    walk->release();
}

TEST_F(AnimationFrameTest, TintGoesToTheColourAndBackToWhite) {
    NAK_Animation* walk = NAK_Animation::createWithAssets(map->getAssets("walk"));
    walk->retain();
    // The duration covers one direction: 30 frames to reach the colour and 30 more to return to
    // white. The animation is not playing, so the tint does not depend on play().
    walk->startTintAction(0.5f, 255, 0, 0);
    runFrames(30);
    EXPECT_EQ(walk->getCurrentSprite()->getColor(), engine::Color3B(255, 0, 0));
    runFrames(30);
    EXPECT_EQ(walk->getCurrentSprite()->getColor(), engine::Color3B(255, 255, 255));
    walk->release();
}

}  // namespace
