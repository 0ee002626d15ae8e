// Composite animations: one animation of a file shown at a time, made on first use, switched,
// mirrored and re-skinned; and its answers without a current animation.
#include "nak2000/animation/nak_compositeanimation.h"

#include <gtest/gtest.h>

#include "anim_support.h"
#include "engine/render/spriteframe.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassets.h"
#include "nak2000/animation/nak_animationassetsmap.h"
#include "nak2000/animation/nak_animsprite.h"

namespace {

using engine::Point;
using engine::Rect;
using engine::Size;
using nak2000::NAK_Animation;
using nak2000::NAK_AnimationAssetsMap;
using nak2000::NAK_CompositeAnimation;

class CompositeAnimationTest : public naktest::AnimationTest {
protected:
    static NAK_AnimationAssetsMap* warrior(int number) {
        return NAK_AnimationAssetsMap::create("warriors",
                                              "warrior_" + std::to_string(number) + ".xml");
    }
};

TEST_F(CompositeAnimationTest, WithoutACurrentAnimationItAnswersZeroes) {
    for (NAK_AnimationAssetsMap* map :
         {warrior(1), static_cast<NAK_AnimationAssetsMap*>(nullptr)}) {
        NAK_CompositeAnimation* composite = NAK_CompositeAnimation::create(map);
        ASSERT_NE(composite, nullptr);
        EXPECT_EQ(composite->getCurrentAnimation(), nullptr);
        EXPECT_EQ(composite->getContentSize(), Size(0, 0));
        EXPECT_EQ(composite->getTextureRect(), Rect());
        EXPECT_EQ(composite->getPointByName("mc_centerPoint"), Point(0, 0));
        EXPECT_EQ(composite->getCurrentSprite(), nullptr);
        composite->stopAnimation();
        composite->resetFrame();
        composite->startTintAction(1, 1, 2, 3);
        composite->setFlipType(1);
        EXPECT_EQ(composite->getFlipType(), 1);
    }
    NAK_CompositeAnimation* empty = NAK_CompositeAnimation::create(nullptr);
    EXPECT_EQ(empty->playAnimation("stand_b", 0), nullptr);
    EXPECT_FALSE(empty->hasAnimation("stand_b"));
    empty->changeAnimSkin(warrior(1));
    EXPECT_EQ(empty->getCurrentAnimation(), nullptr);
}

TEST_F(CompositeAnimationTest, AnimationsAreMadeOnFirstUseAsHiddenChildren) {
    NAK_CompositeAnimation* composite = NAK_CompositeAnimation::create(warrior(1));
    EXPECT_TRUE(composite->hasAnimation("move_b"));
    EXPECT_FALSE(composite->hasAnimation("fly_b"));
    EXPECT_EQ(composite->getChildrenCount(), 0);
    NAK_Animation* move = composite->getAnimation("move_b");
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(composite->getAnimation("move_b"), move);
    EXPECT_EQ(composite->getChildrenCount(), 1);
    EXPECT_FALSE(move->isVisible());
    EXPECT_FALSE(move->isPlaying());
    EXPECT_EQ(composite->getAnimation("fly_b"), nullptr);
    // The named point of an animation not shown yet.
    EXPECT_EQ(composite->getAnimPointByName("stand_b", "mc_centerPoint"), Point(4 - 8, -(12 - 8)));
    EXPECT_EQ(composite->getChildrenCount(), 2);
    EXPECT_EQ(composite->getAnimPointByName("fly_b", "mc_centerPoint"), Point(0, 0));
}

TEST_F(CompositeAnimationTest, PlayingShowsOneAnimationAtATime) {
    NAK_CompositeAnimation* composite = NAK_CompositeAnimation::create(warrior(1));
    composite->setFrameRate(30);
    NAK_Animation* stand = composite->playAnimation("stand_b", 1);
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(composite->getCurrentAnimation(), stand);
    EXPECT_TRUE(stand->isVisible());
    EXPECT_TRUE(stand->isPlaying());
    EXPECT_EQ(stand->getFrameRate(), 30);
    EXPECT_EQ(stand->getCurrentSprite()->getScaleX(), -1);
    EXPECT_EQ(composite->getCurrentSprite(), stand->getCurrentSprite());
    EXPECT_EQ(composite->getContentSize(), Size(16, 16));
    EXPECT_EQ(composite->getPointByName("mc_centerPoint"), Point(12 - 8, -(12 - 8)));
    EXPECT_EQ(composite->getTextureRect(), stand->getTextureRect());

    NAK_Animation* move = composite->playAnimation("move_b", 0);
    EXPECT_FALSE(stand->isPlaying());
    EXPECT_FALSE(stand->isVisible());
    EXPECT_TRUE(move->isVisible());
    EXPECT_EQ(move->getCurrentSprite()->getScaleX(), 1);
    EXPECT_EQ(composite->getContentSize(), Size(8, 8));

    // Playing the current animation again continues it.
    updates(10);
    const int index = move->getFrameIndex();
    EXPECT_EQ(composite->playAnimation("move_b", 0), move);
    EXPECT_EQ(move->getFrameIndex(), index);
    composite->stopAnimation();
    EXPECT_FALSE(move->isPlaying());
    composite->resetFrame();
    EXPECT_EQ(move->getFrameIndex(), 0);

    composite->setAlpha(0.5f);
    EXPECT_EQ(stand->getCurrentSprite()->getOpacity(), 127);
    EXPECT_EQ(move->getCurrentSprite()->getOpacity(), 127);
    composite->setFrameRate(20);
    EXPECT_EQ(stand->getFrameRate(), 20);
    composite->setFlipType(1);
    EXPECT_EQ(move->getCurrentSprite()->getScaleX(), -1);
    EXPECT_EQ(stand->getFlipType(), 1);  // from its own play
}

TEST_F(CompositeAnimationTest, ANameTheMapLacksLeavesNothingShown) {
    NAK_CompositeAnimation* composite = NAK_CompositeAnimation::create(warrior(1));
    NAK_Animation* stand = composite->playAnimation("stand_b", 0);
    EXPECT_EQ(composite->playAnimation("fly_b", 0), nullptr);
    EXPECT_EQ(composite->getCurrentAnimation(), nullptr);
    EXPECT_FALSE(stand->isPlaying());
    EXPECT_FALSE(stand->isVisible());
    EXPECT_EQ(composite->getContentSize(), Size(0, 0));
    EXPECT_EQ(composite->getCurrentAnimationName(), "fly_b");
}

TEST_F(CompositeAnimationTest, ANewSkinPlaysTheSameNameOrElseItsFirstName) {
    NAK_CompositeAnimation* composite = NAK_CompositeAnimation::create(warrior(1));
    composite->playAnimation("stand_b", 1);
    NAK_AnimationAssetsMap* third = warrior(3);
    composite->changeAnimSkin(third);
    EXPECT_EQ(composite->getAssetsMap(), third);
    ASSERT_NE(composite->getCurrentAnimation(), nullptr);
    EXPECT_EQ(composite->getCurrentAnimationName(), "stand_b");
    EXPECT_EQ(composite->getCurrentAnimation()->getAnimationAssets(), third->getAssets("stand_b"));
    EXPECT_EQ(composite->getCurrentSprite()->getScaleX(), -1);
    EXPECT_EQ(composite->getChildrenCount(), 1);

    // warrior_2 has no "stand_b": its first name in byte order, "attack_b", plays.
    NAK_AnimationAssetsMap* second = warrior(2);
    composite->changeAnimSkin(second);
    EXPECT_EQ(composite->getCurrentAnimationName(), "attack_b");
    ASSERT_NE(composite->getCurrentAnimation(), nullptr);
    EXPECT_TRUE(composite->getCurrentAnimation()->isPlaying());
    EXPECT_EQ(composite->getChildrenCount(), 1);

    NAK_Animation* current = composite->getCurrentAnimation();
    composite->changeAnimSkin(second);
    composite->changeAnimSkin(nullptr);
    EXPECT_EQ(composite->getCurrentAnimation(), current);
}

TEST_F(CompositeAnimationTest, TheCompositeHoldsItsMap) {
    NAK_AnimationAssetsMap* map = warrior(1);
    NAK_CompositeAnimation* composite = NAK_CompositeAnimation::create(map);
    composite->retain();
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(map->getReferenceCount(), 1u);
    NAK_Animation* stand = composite->playAnimation("stand_b", 0);
    updates(10);
    EXPECT_TRUE(stand->isPlaying());
    composite->release();
    engine::AutoreleasePool::shared().drain();
    EXPECT_TRUE(nak2000::NAK_Timer::getTimerList().empty());
}

}  // namespace
