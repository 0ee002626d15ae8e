// Drops on the field: their resting offsets against npc_reward_offsets.py (the C library's
// generator re-done on its own), the fall of the picture and what a drop carries. The coin
// picture of the fixture (data/sceneAssets/img_drop_gold.rgba.jpg) is a copy of the units'
// picture, a PNG: the engine reads a picture by its contents.
#include "battle/flow/npcdeathreward.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "battle/battlefield.h"
#include "engine/io/fileutils.h"
#include "engine/render/sprite.h"
#include "nak2000/python_table.h"

namespace {

using battletest::BattleField;

class NpcDeathRewardTest : public BattleField {};

TEST_F(NpcDeathRewardTest, RestingOffsetsFollowTheSeededGenerator) {
    constexpr long kSeed = 4242;
    constexpr int kCount = 40;
    const auto expected = naktest::pythonTableIn(
        "battle", "npc_reward_offsets.py", std::to_string(kSeed) + " " + std::to_string(kCount));
    ASSERT_EQ(static_cast<size_t>(kCount), expected.size()) << "npc_reward_offsets.py did not run";
    srand48(kSeed);
    bool bothSides = false;
    for (int i = 0; i < kCount; ++i) {
        NpcDeathReward* reward = NpcDeathReward::createNpcDeathReward(NpcDeathReward::kGold, 1);
        EXPECT_FLOAT_EQ(std::stof(expected[i][0]), reward->getOffset().x) << "drop " << i;
        EXPECT_FLOAT_EQ(std::stof(expected[i][1]), reward->getOffset().y) << "drop " << i;
        EXPECT_LT(std::abs(reward->getOffset().x), 60.0f);
        bothSides = bothSides || (reward->getOffset().x < 0 && reward->getOffset().y > 0);
    }
    EXPECT_TRUE(bothSides);
}

TEST_F(NpcDeathRewardTest, ACoinFallsOntoItsRestingPlace) {
    NpcDeathReward* coin = NpcDeathReward::createNpcDeathReward(NpcDeathReward::kGold, 250);
    scene()->addChild(coin);
    coin->setPosition(300, 400);
    EXPECT_EQ(NpcDeathReward::kGold, coin->getKind());
    EXPECT_EQ(250u, coin->getValue());
    ASSERT_NE(nullptr, coin->getSprite());
    const engine::Point rest = coin->getOffset();
    EXPECT_FLOAT_EQ(rest.y + NpcDeathReward::kFallHeight, coin->getSprite()->getPositionY());
    EXPECT_FLOAT_EQ(300 + rest.x, coin->getRewardSpritePosition().x);
    EXPECT_FLOAT_EQ(400 + rest.y + 120, coin->getRewardSpritePosition().y);
    frames(10);  // a sixth of a second: on the way down
    EXPECT_LT(coin->getSprite()->getPositionY(), rest.y + 120);
    EXPECT_GT(coin->getSprite()->getPositionY(), rest.y);
    frames(12);  // past 0.3 s: at rest
    EXPECT_FLOAT_EQ(rest.x, coin->getSprite()->getPositionX());
    EXPECT_FLOAT_EQ(rest.y, coin->getSprite()->getPositionY());
    EXPECT_FLOAT_EQ(300 + rest.x, coin->getRewardSpritePosition().x);
    EXPECT_FLOAT_EQ(400 + rest.y, coin->getRewardSpritePosition().y);
    // Sorted by the node, not by the picture.
    EXPECT_FLOAT_EQ(300, coin->getSortPoint().x);
    EXPECT_FLOAT_EQ(400, coin->getSortPoint().y);
    EXPECT_EQ(0, coin->getObjectType());
}

TEST_F(NpcDeathRewardTest, ADropWithoutAPictureStillCarriesItsValue) {
    // Kind 3 names no picture; an item whose picture is not on the search path has none.
    engine::FileUtils::getInstance()->setSearchPaths({KESRA_TEST_DATA_DIR "/mapDatas/"});
    for (int kind : {3, static_cast<int>(NpcDeathReward::kItem)}) {
        NpcDeathReward* drop = NpcDeathReward::createNpcDeathReward(kind, 7);
        drop->setPosition(10, 20);
        EXPECT_EQ(nullptr, drop->getSprite());
        EXPECT_EQ(0, drop->getChildrenCount());
        EXPECT_EQ(7u, drop->getValue());
        EXPECT_FLOAT_EQ(10 + drop->getOffset().x, drop->getRewardSpritePosition().x);
        EXPECT_FLOAT_EQ(20 + drop->getOffset().y, drop->getRewardSpritePosition().y);
    }
}

}  // namespace
