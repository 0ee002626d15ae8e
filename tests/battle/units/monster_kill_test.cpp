// A hero's bullet that kills a monster: the bullet's arrival runs the skill's hit, the hit
// runs the monster's dead handler, and the scene takes the monster off from inside it, all in
// one bullet-timer step. The monster leaves at once and is freed only after that step.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/battlefield.h"
#include "battle/skills/skillmanager.h"
#include "battle/units/bullet.h"
#include "battle/units/monster.h"
#include "battle/units/monstermanager.h"
#include "battle/units/scenespritemanager.h"
#include "config/table_manager.h"
#include "config/tablerows.h"
#include "engine/base/ref.h"

namespace {

// The scene's part: counts deaths and removes the monster inside its dead handler.
class RemovingScene : public engine::Ref {
public:
    void onMonsterDead(uint64_t monsterID, uint64_t killerID) {
        deaths.emplace_back(monsterID, killerID);
        MonsterManager::sharedDirector()->removeMonster(monsterID);
        removedAtOnce = !AttackTarget::checkAttackTarget(monsterID);
    }
    std::vector<std::pair<uint64_t, uint64_t>> deaths;
    bool removedAtOnce = false;
};

class MonsterKillTest : public battletest::BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        SceneSpriteManager::sharedDirector()->init(scene());
        scene_ = new RemovingScene();
    }
    void TearDown() override {
        SkillManager::sharedDirector()->removeAllSkillScript();
        SceneSpriteManager::sharedDirector()->dispose();
        BattleField::TearDown();
        scene_->release();
    }
    RemovingScene* scene_ = nullptr;
};

TEST_F(MonsterKillTest, AKillingBulletLetsTheSceneRemoveTheMonsterInsideItsDeadHandler) {
    const uint64_t heroID = addHero(battletest::kHeroPlain, kCarmpTypePlayer, 2, 1);
    // Health 50: the hero's normal hit of 100 % of its attack (100) kills.
    Monster* monster = MonsterManager::sharedDirector()->createMonster(
        50, 60, 1, "warrior_" + std::to_string(battletest::kMonsterPlain) + ".xml", false);
    monster->locateToGrid(GridManager::sharedDirector()->getGridAt(2, 5));
    scene()->addChild(monster);
    monster->setOnMonsterDeadHandler(
        scene_, static_cast<SEL_MonsterDeadHandler>(&RemovingScene::onMonsterDead));
    const uint64_t monsterID = monster->getAttackTargetID();
    monster = nullptr;  // from here on only its id

    // Assets 10001, slot 0: the normal bullet attack.
    ASSERT_TRUE(SkillManager::sharedDirector()->excuteSkill(
        10001, Table_Manager::getInstance()->getTable_skillData(battletest::kSkillNormal), 0,
        heroID, monsterID, false));
    for (int frame = 0; frame < 600 && scene_->deaths.empty(); ++frame) frames(1);
    ASSERT_EQ(1u, scene_->deaths.size()) << "the bullet never arrived";
    EXPECT_EQ(monsterID, scene_->deaths[0].first);
    EXPECT_EQ(heroID, scene_->deaths[0].second);
    EXPECT_TRUE(scene_->removedAtOnce);
    EXPECT_EQ(nullptr, Monster::getMonsterByAttackTargetID(monsterID));
    EXPECT_TRUE(MonsterManager::sharedDirector()->getMonsterIDList().empty());
    frames(60);
    EXPECT_EQ(1u, scene_->deaths.size());
    EXPECT_EQ(0u, AttackTarget::getPendingRemovalCount());
    // The bullet is gone from the layer above the objects.
    for (engine::Node* child :
         SceneSpriteManager::sharedDirector()->getAboveObjectContainer()->getChildren())
        EXPECT_EQ(nullptr, dynamic_cast<TrackingBullet*>(child));
}

}  // namespace
