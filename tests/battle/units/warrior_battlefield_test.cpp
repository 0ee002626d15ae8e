// The shared battle field itself: its rows and unit bodies are where the tests expect them.
#include "battlefield.h"
#include "config/tablerows.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassets.h"
#include "nak2000/animation/nak_compositeanimation.h"

namespace {

using namespace battletest;

// A fixture row or body that fails to load is reported here by name, and not as odd numbers in the
// other hero tests.
TEST_F(BattleField, EveryFixtureHeroHasItsRowAndABody) {
    const Table_heroInfo* row = Table_Manager::getInstance()->getTable_heroInfo(kHeroPlain);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->quality, 3);
    EXPECT_EQ(row->speed, kHeroInterval);
    EXPECT_EQ(row->assetsId, kHeroPlain);
    EXPECT_EQ(row->skill3Rate, 20);
    // An id without a row gives null and not an empty row, which the tests of heroes and skills
    // with missing rows depend on.
    EXPECT_EQ(Table_Manager::getInstance()->getTable_heroInfo(kHeroWithoutRow), nullptr);
    EXPECT_NE(Table_Manager::getInstance()->getTable_skillData(kSkillBig), nullptr);
    EXPECT_EQ(Table_Manager::getInstance()->getTable_skillData(9190), nullptr);

    auto* cache = nak2000::NAK_AnimationAssetsCache::sharedDirector();
    nak2000::NAK_AnimationAssetsMap* body =
        cache->createAnimationAssetsMap("warriors", "warrior_9001.xml");
    ASSERT_NE(body, nullptr);
    // Two files must give two maps, because the skin test tells one body from another by comparing
    // map pointers.
    EXPECT_NE(body, cache->createAnimationAssetsMap("warriors", "warrior_20018.xml"));
    nak2000::NAK_CompositeAnimation* unit = nak2000::NAK_CompositeAnimation::create(body);
    ASSERT_NE(unit->playAnimation("attack_b", 0), nullptr);
    // Both numbers are read from the current animation, so this must come after playAnimation.
    EXPECT_EQ(unit->getCurrentAnimation()->getFrameIndexByName("frame_attack"), kAttackFrameNumber);
    EXPECT_EQ(unit->getCurrentAnimation()->getTotalFrame(), kAttackFrames);
    for (const char* name : {"stand_t", "move_t", "move_br", "skill_t", "skill2_b", "bullet"})
        EXPECT_TRUE(unit->hasAnimation(name)) << name;
}

}  // namespace
