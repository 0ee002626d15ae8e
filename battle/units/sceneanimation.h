// A sortable single animation on the battle field: the road's start and end marks, the mark
// of a hero being placed. Sorted by its feet marker. Game thread only.
#pragma once

#include "battle/units/baseobject.h"

namespace nak2000 {
class NAK_Animation;
class NAK_AnimationAssets;
}  // namespace nak2000

class SceneAnimation : public BaseObject {
public:
    // A new node (autoreleased) with the animation of the assets; null (with a log line) when
    // no animation can be made of them.
    static SceneAnimation* createWithAnimationAssets(nak2000::NAK_AnimationAssets* assets);
    const char* getClassName() const override { return "SceneAnimation"; }

    // The feet marker plus the node position.
    engine::Point getSortPoint() override;

    // Sets the loop mode (0 endless) and starts.
    void play(int loop);
    void setAlpha(float alpha);
    // Places the node so that the animation's feet marker falls on `point`.
    void locatePosition(const engine::Point& point);
    nak2000::NAK_Animation* getAnimation() const { return animation_; }

private:
    SceneAnimation() = default;

    nak2000::NAK_Animation* animation_ = nullptr;  // a child
};
