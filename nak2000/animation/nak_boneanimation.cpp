#include "nak2000/animation/nak_boneanimation.h"

#include "nak2000/animation/nak_animationassets.h"
#include "nak2000/animation/nak_animsprite.h"

namespace nak2000 {

void NAK_BoneAnimation::displayFrameImage(int index) {
    if (!assets_ || !currentSprite_) return;
    engine::Node* tree = assets_->getAnimNodeAt(index);
    if (!tree) return;
    currentSprite_->setContentSize(tree->getContentSize());
    currentSprite_->removeAllChildren();
    // The tree may be listed under other animations' sprites: only the link is cleared, and
    // this sprite adds it beside them.
    tree->setParent(nullptr);
    currentSprite_->addChild(tree);
}

}  // namespace nak2000
