// An animation that shows prebuilt node trees of transformed image pieces: each key frame's
// tree, owned by the assets and shared by every bone animation made from them, is put under
// the sprite; other frames keep the tree before them. Game thread only.
#pragma once

#include "nak2000/animation/nak_animation.h"

namespace nak2000 {

class NAK_BoneAnimation : public NAK_Animation {
public:
    const char* getClassName() const override { return "NAK_BoneAnimation"; }
    void displayFrameImage(int index) override;

private:
    friend class NAK_Animation;
    NAK_BoneAnimation() = default;
};

}  // namespace nak2000
