// An animation that shows whole images: each key frame's sprite frame becomes the sprite's
// picture; other frames keep the picture before them. Game thread only.
#pragma once

#include "nak2000/animation/nak_animation.h"

namespace nak2000 {

class NAK_FrameAnimation : public NAK_Animation {
public:
    const char* getClassName() const override { return "NAK_FrameAnimation"; }
    void displayFrameImage(int index) override;

private:
    friend class NAK_Animation;
    NAK_FrameAnimation() = default;
};

}  // namespace nak2000
