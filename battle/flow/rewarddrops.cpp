/*
 * Keeps count of how much of a reward budget has been dropped and carries the drops from the
 * ground to the counters. initRewardData needs the battle type set first, as it selects the
 * budget's source; goodSpater then spends the budget on kills and puts sprites into two batches,
 * one per kind. pickupReward turns each sprite into a trail, whose last action calls removeReward
 * to write the counter. The kind travels along as the node's tag, and the counters show the
 * dropped totals, not the number of trails.
 */
#include "battle/flow/rewarddrops.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/bgmmanager.h"
#include "app/soundids.h"
#include "battle/flow/battletype.h"
#include "battle/flow/battleui.h"
#include "battle/units/monster.h"
#include "battle/units/scenespritemanager.h"
#include "battle/units/warrior.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/animatenode.h"
#include "engine/actions/callfunc.h"
#include "engine/actions/delaytime.h"
#include "engine/actions/easeaction.h"
#include "engine/actions/moveto.h"
#include "engine/actions/sequence.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/spritebatchnode.h"
#include "engine/ui/scrollview.h"
#include "layouts/UI_battle.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/social/baseuser.h"
#include "manager/social/pvpusermanager.h"
#include "proto/message.pb.h"

namespace {

// The hit boxes round a drop's position: half their width and height.
constexpr float kGoldHalfWidth = 34.0f;
constexpr float kGoldHalfHeight = 28.0f;
constexpr float kItemHalfWidth = 36.0f;
constexpr float kItemHalfHeight = 35.0f;
constexpr float kFallHeight = 120.0f;
constexpr float kFallSeconds = 0.3f;
// A counter changes 1.5 seconds after the pick-up: the flight, then the wait.
constexpr float kTrailSeconds = 1.0f;
constexpr float kTrailWaitSeconds = 0.5f;

// The position is the middle of the box: gold at (100, 200) gives a box from (66, 172), 68 wide
// and 56 high. A kind other than gold gets the item box.
engine::Rect hitBox(const engine::Point& at, int kind) {
    const float halfWidth = kind == RewardDrops::kGoldKind ? kGoldHalfWidth : kItemHalfWidth;
    const float halfHeight = kind == RewardDrops::kGoldKind ? kGoldHalfHeight : kItemHalfHeight;
    return engine::Rect(at.x - halfWidth, at.y - halfHeight, 2 * halfWidth, 2 * halfHeight);
}

// One draw of the random offset of a coordinate: a distance, then a side.
float randomOffset() {
    const long distance = lrand48() % 60;
    const long side = lrand48() % 100;
    return static_cast<float>(side <= 50 ? -distance : distance);
}

}  // namespace

RewardDrops::Budget RewardDrops::getRewardBudget(int battleType, uint32_t rewardGold,
                                                 const msg::reward_data& rewardData,
                                                 const BaseUser* opponent) {
    Budget budget;
    if (isPVPBattle(battleType)) {
        if (!opponent) return budget;
        // An opponent with 300000 gold gives 15000; one with 3000000 would give 150000 and is held
        // at 100000.
        budget.gold =
            std::min(static_cast<int>(static_cast<float>(opponent->gold) * 0.05f), kMaxPVPGold);
        return budget;
    }
    // Limited while still unsigned: an amount above INT32_MAX would turn negative as an int, and
    // goodSpater would then drop no coin at all.
    budget.gold = static_cast<int>(std::min<uint32_t>(rewardGold, INT32_MAX));
    budget.items = rewardData.hero_list_size() + rewardData.material_list_size() +
                   rewardData.equip_list_size();
    return budget;
}

RewardDrops::~RewardDrops() {
    if (goldDropBatch_) goldDropBatch_->release();
    if (itemDropBatch_) itemDropBatch_->release();
}

// The opponent is looked up only for a player battle; otherwise null is passed, which
// getRewardBudget does not read there.
void RewardDrops::initRewardData(uint32_t opponentCharID) {
    FubenManager* dungeon = FubenManager::getInstance();
    const BaseUser* opponent = isPVPBattle(battleType_)
                                   ? PVPUserManager::sharedDirector()->getUser(opponentCharID)
                                   : nullptr;
    setRewardBudget(
        getRewardBudget(battleType_, dungeon->getRewardGold(), dungeon->getRewardData(), opponent));
}

// Starting a budget clears both dropped counts, since goodSpater compares them with the new
// totals. Sprites already on the ground stay.
void RewardDrops::setRewardBudget(const Budget& budget) {
    goldTotal_ = budget.gold;
    itemTotal_ = budget.items;
    goldDropped_ = 0;
    itemsDropped_ = 0;
}

void RewardDrops::goodSpater(uint64_t unitID) {
    SceneObject* unit = nullptr;
    // The unit is sought among warriors or monsters by isPKBattle, a separate test from the
    // isPVPBattle that selects the budget.
    if (isPKBattle(battleType_))
        unit = Warrior::getWarriorByAttackTargetID(unitID);
    else
        unit = Monster::getMonsterByAttackTargetID(unitID);
    if (!unit) return;
    // Both kinds share this spot, so a coin and a bag from one kill fall onto the same point.
    const engine::Point spot = getRandomPosition(unit->getCenterPoint(true));
    if (goldDropped_ < goldTotal_ && isSpaterByProbability(80)) {
        createNpcDeathReward(spot, kGoldKind);
        // Each coin stands for a share of the whole budget: with 1000 gold, 200 a coin (5 coins)
        // in types 3 and 10, otherwise 50 (20 coins). Fractions are cut at every coin: a budget of
        // 30 adds 1.5, which counts as 1, so it takes 30 coins.
        const double share = (battleType_ == 3 || battleType_ == 10) ? 0.2 : 0.05;
        // Capped at the budget before it becomes an int again (a budget near the top of the
        // int range would overflow).
        const double next =
            std::min<double>(goldDropped_ + goldTotal_ * share, static_cast<double>(goldTotal_));
        // A budget under 20 (under 5 in the 20 % types) would make a share of 0 and so drop
        // coins forever: every coin counts at least 1.
        goldDropped_ = std::min(goldTotal_, std::max(goldDropped_ + 1, static_cast<int>(next)));
    }
    if (itemsDropped_ < itemTotal_ && isSpaterByProbability(20)) {
        createNpcDeathReward(spot, kItemKind);
        itemsDropped_ = std::min(itemTotal_, itemsDropped_ + 1);
    }
}

bool RewardDrops::isSpaterByProbability(int percent) {
    // With 80, the draws 0 to 79 pass; 0 never passes and 100 always does.
    return lrand48() % 100 < percent;
}

engine::Point RewardDrops::getRandomPosition(const engine::Point& point) {
    const float dx = randomOffset();
    const float dy = randomOffset();
    return engine::Point(point.x + dx, point.y + dy);
}

void RewardDrops::createNpcDeathReward(const engine::Point& point, int kind) {
    // The batches are made at the first drop and serve all later ones. Each is retained here
    // besides being handed to the scene, so the pointers stay valid until the destructor releases
    // them. When only one picture loads, that batch is kept and the other is not tried again.
    if (!goldDropBatch_ && !itemDropBatch_) {
        goldDropBatch_ = engine::SpriteBatchNode::create(kGoldImage);
        itemDropBatch_ = engine::SpriteBatchNode::create(kItemImage);
        if (!goldDropBatch_ || !itemDropBatch_)
            engine::log("[RewardDrops.createNpcDeathReward] a drop picture did not load");
        for (engine::SpriteBatchNode* batch : {goldDropBatch_, itemDropBatch_}) {
            if (!batch) continue;
            batch->retain();
            SceneSpriteManager::sharedDirector()->addUnderObject(batch);
        }
    }
    engine::SpriteBatchNode* batch = kind == kGoldKind ? goldDropBatch_ : itemDropBatch_;
    if (!batch) return;
    engine::Sprite* drop = engine::Sprite::createWithTexture(batch->getTexture());
    if (!drop) return;
    drop->setPosition(engine::Point(point.x, point.y + kFallHeight));
    // The tag is the only record of the drop's kind: the hit test and the pick-up read it back.
    drop->setTag(kind);
    batch->addChild(drop);
    drop->runAction(engine::EaseAction::create(engine::MoveTo::create(kFallSeconds, point),
                                               engine::EaseAction::Curve::SineIn));
}

bool RewardDrops::isIncludedBySprite(const engine::Point& point) const {
    if (!goldDropBatch_ || !itemDropBatch_) return false;
    for (engine::SpriteBatchNode* batch : {goldDropBatch_, itemDropBatch_}) {
        for (engine::Node* drop : batch->getChildren())
            if (hitBox(drop->getPosition(), drop->getTag()).containsPoint(point)) return true;
    }
    return false;
}

engine::Point RewardDrops::toScene(const engine::Point& point) const {
    if (!scrollView_) return point;
    const engine::Point offset = scrollView_->getContentOffset();
    // With a content offset of -200, screen x 50 is scene x 250.
    return engine::Point(point.x - offset.x, point.y - offset.y);
}

engine::Point RewardDrops::getRewardTarget(int kind) const {
    UI_battle* layout = battleUI_ ? battleUI_->getBattleLayout() : nullptr;
    engine::Node* icon = nullptr;
    if (layout) {
        if (kind == kGoldKind)
            icon = layout->getMc_reward_gold();
        else
            icon = layout->getMc_reward_item();
    }
    engine::Point at;
    if (icon) {
        // The display stays on the screen: the icon's place there.
        at = icon->getParent() ? icon->getParent()->convertToWorldSpace(icon->getPosition())
                               : icon->getPosition();
    }
    // Converted once, when the trail starts: scrolling during the flight does not move the target.
    at = toScene(at);
    if (kind == kGoldKind) return engine::Point(at.x + kGoldHalfWidth, at.y + kGoldHalfHeight);
    return engine::Point(at.x + kItemHalfWidth, at.y + kItemHalfHeight);
}

void RewardDrops::pickupReward() {
    if (!goldDropBatch_ || !itemDropBatch_) return;
    // Gathered into a list first, because removeFromParent changes the children that the loops
    // above walk through.
    std::vector<engine::Node*> drops;
    for (engine::SpriteBatchNode* batch : {goldDropBatch_, itemDropBatch_})
        for (engine::Node* drop : batch->getChildren()) drops.push_back(drop);
    for (engine::Node* drop : drops) {
        const int kind = drop->getTag();
        // The trail is started before the drop is removed, while its position can still be read.
        addEffectBall(drop->getPosition(), kind);
        drop->removeFromParent();
    }
    // One sound for the whole pick-up, however many drops there were, and none when the ground was
    // empty.
    if (!drops.empty()) BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kReward);
}

void RewardDrops::addEffectBall(const engine::Point& point, int kind) {
    const engine::Point target = getRewardTarget(kind);
    engine::Node* trail =
        AnimateActionManager::getInstance()->createAniNode(kTrailFile, AnimateNode::kTypeName);
    // The action sequence below decides when the trail ends, and removeReward takes it away. The
    // cast gives null for a missing node too, so the null check can follow.
    if (auto* animate = dynamic_cast<AnimateNode*>(trail)) animate->setAutoRemove(false);
    if (!trail) {
        // Without its effect the trail is an empty node, so that the counter still moves.
        engine::log("[RewardDrops.addEffectBall] \"%s\" did not load", kTrailFile);
        trail = engine::Node::create();
    }
    trail->setPosition(point);
    trail->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // removeReward chooses the counter by this tag.
    trail->setTag(kind);
    SceneSpriteManager::sharedDirector()->addAboveObject(trail);
    trail->runAction(engine::Sequence::create(
        {engine::EaseAction::create(engine::MoveTo::create(kTrailSeconds, target),
                                    engine::EaseAction::Curve::SineIn),
         engine::DelayTime::create(kTrailWaitSeconds),
         engine::CallFunc::create(this,
                                  static_cast<engine::SelCallFuncN>(&RewardDrops::removeReward))}));
}

void RewardDrops::setCounter(int kind, int value) {
    if (!battleUI_) return;
    if (kind == kGoldKind)
        battleUI_->updatePickUpGold(value);
    else
        battleUI_->updatePickUpTreasureBox(value);
}

// Writes the total dropped up to now, so trails landing together all set the same figure: after
// three coins from a budget of 1000 at 5 %, each one sets 150. A trail with another tag changes no
// counter but is still removed.
void RewardDrops::removeReward(engine::Node* trail) {
    if (!trail) return;
    if (trail->getTag() == kGoldKind)
        setCounter(kGoldKind, goldDropped_);
    else if (trail->getTag() == kItemKind)
        setCounter(kItemKind, itemsDropped_);
    trail->removeFromParent();
}

// Shows the budget whether or not it was all dropped or picked up; the dropped counts themselves
// are left as they are.
void RewardDrops::setFinalRewardData() {
    setCounter(kGoldKind, goldTotal_);
    setCounter(kItemKind, itemTotal_);
}
