// A drop that a dying unit leaves on the field: a coin or an item picture that falls onto a
// random spot near the node and waits there to be picked up. It carries the dropped value for
// the pick-up and sorts by its node position. Game thread only.
#pragma once

#include <cstdint>

#include "battle/units/baseobject.h"

namespace engine {
class Sprite;
}

class NpcDeathReward : public BaseObject {
public:
    enum Kind { kGold = 1, kItem = 2 };
    static constexpr const char* kGoldImage = "sceneAssets/img_drop_gold.rgba.jpg";
    static constexpr const char* kItemImage = "sceneAssets/img_drop_item.rgba.jpg";
    // How far above its resting place the picture starts, and how long it falls.
    static constexpr float kFallHeight = 120.0f;
    static constexpr float kFallSeconds = 0.3f;

    // Autoreleased. A kind other than 1 and 2, or a picture that does not load, leaves the
    // node without a picture (logged).
    static NpcDeathReward* createNpcDeathReward(int kind, uint32_t value);
    const char* getClassName() const override { return "NpcDeathReward"; }

    engine::Point getSortPoint() override;
    // Where the picture rests (or falls) in the node's parent.
    engine::Point getRewardSpritePosition() const;

    int getKind() const { return kind_; }
    uint32_t getValue() const { return value_; }
    const engine::Point& getOffset() const { return offset_; }
    engine::Sprite* getSprite() const { return sprite_; }

private:
    // Draws the resting offset: x and y each up to 59 points either way (lrand48).
    NpcDeathReward();
    void initReward(int kind, uint32_t value);

    engine::Sprite* sprite_ = nullptr;  // a child
    uint32_t value_ = 0;
    int kind_ = 0;
    engine::Point offset_;
};
