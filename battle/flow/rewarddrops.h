// What a battle shows of its rewards while it runs: a budget of gold and item bags taken from
// the level's expected rewards (or 5 % of a player opponent's winnable gold), coins and bags
// that killed units drop at random until the budget is used up, the pick-up that sends every
// drop on the ground flying to the two counters of the heads-up display, and the full amounts
// on those counters after a win. It changes nothing the player receives. The battle scene owns
// one. Random numbers come from lrand48. Game thread only.
#pragma once

#include <cstdint>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {
class Node;
class ScrollView;
class SpriteBatchNode;
}  // namespace engine
namespace msg {
class reward_data;
}  // namespace msg
class BaseUser;
class BattleUI;

class RewardDrops : public engine::Ref {
public:
    // The drop kinds, also the sprites' and trails' node tags.
    static constexpr int kGoldKind = 100;
    static constexpr int kItemKind = 200;
    static constexpr const char* kGoldImage = "sceneAssets/img_drop_gold.rgba.jpg";
    static constexpr const char* kItemImage = "sceneAssets/img_drop_item.rgba.jpg";
    static constexpr const char* kTrailFile = "ccb/wujiaoxing_tails.ccbi";
    // The most gold a player opponent's drops may show.
    static constexpr int kMaxPVPGold = 100000;

    struct Budget {
        int gold = 0;
        int items = 0;
    };
    // The budget of a battle type: against a player, 5 % of the opponent's winnable gold (at
    // most kMaxPVPGold, nothing without an opponent) and no items; otherwise the level's reward
    // gold and the number of its heroes, materials and equipment.
    static Budget getRewardBudget(int battleType, uint32_t rewardGold,
                                  const msg::reward_data& rewardData, const BaseUser* opponent);

    ~RewardDrops() override;

    void setBattleType(int battleType) { battleType_ = battleType; }
    // The display whose counters and icons the drops fly to, and the scroll view whose content
    // offset turns screen points into scene points (either may be null). Not retained.
    void setBattleUI(BattleUI* ui) { battleUI_ = ui; }
    void setScrollView(engine::ScrollView* view) { scrollView_ = view; }

    // The budget of the battle type from the dungeon manager or, against a player, from the
    // opponent of that char id in the player-versus-player manager; nothing dropped yet.
    void initRewardData(uint32_t opponentCharID);
    void setRewardBudget(const Budget& budget);

    // The unit's drop: a coin with 80 % and a bag with 20 % while the budget lasts.
    void goodSpater(uint64_t unitID);
    // A draw of lrand48 % 100 below `percent`.
    static bool isSpaterByProbability(int percent);
    // The point moved by up to 59 points either way on each axis.
    static engine::Point getRandomPosition(const engine::Point& point);
    void createNpcDeathReward(const engine::Point& point, int kind);
    // Whether a scene point lies on a drop on the ground.
    bool isIncludedBySprite(const engine::Point& point) const;
    // Every drop on the ground flies to its counter.
    void pickupReward();
    // A trail of the kind from a scene point to the kind's display icon.
    void addEffectBall(const engine::Point& point, int kind);
    // The end of a trail: its counter shows what has dropped, and the trail goes.
    void removeReward(engine::Node* trail);
    // The counters show the full budget.
    void setFinalRewardData();

    int getGoldTotal() const { return goldTotal_; }
    int getItemTotal() const { return itemTotal_; }
    int getGoldDropped() const { return goldDropped_; }
    int getItemsDropped() const { return itemsDropped_; }
    engine::SpriteBatchNode* getGoldDropBatch() const { return goldDropBatch_; }
    engine::SpriteBatchNode* getItemDropBatch() const { return itemDropBatch_; }

private:
    // The scene point of a screen point.
    engine::Point toScene(const engine::Point& point) const;
    // Where a kind's drops fly: its display icon in scene points, centred as the hit box is.
    engine::Point getRewardTarget(int kind) const;
    void setCounter(int kind, int value);

    int battleType_ = 0;
    int goldTotal_ = 0;
    int itemTotal_ = 0;
    int goldDropped_ = 0;
    int itemsDropped_ = 0;
    engine::SpriteBatchNode* goldDropBatch_ = nullptr;  // retained
    engine::SpriteBatchNode* itemDropBatch_ = nullptr;  // retained
    BattleUI* battleUI_ = nullptr;
    engine::ScrollView* scrollView_ = nullptr;
};
