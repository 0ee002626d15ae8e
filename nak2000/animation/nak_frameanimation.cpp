/*
 * Looks the index up in the assets and puts the sprite frame found on the sprite; missing assets,
 * sprite or frame change nothing.
 */
#include "nak2000/animation/nak_frameanimation.h"

#include "nak2000/animation/nak_animationassets.h"
#include "nak2000/animation/nak_animsprite.h"

namespace nak2000 {

void NAK_FrameAnimation::displayFrameImage(int index) {
    if (!assets_ || !currentSprite_) return;
    if (engine::SpriteFrame* frame = assets_->getSpriteFrameAt(index)) {
        currentSprite_->setDisplayFrame(frame);
    }
}

}  // namespace nak2000
