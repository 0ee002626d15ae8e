/*
 * Passes opacity and blend function on from the sprite to the images of the bone frame under it,
 * found anew at each call through forShownImages.
 */
#include "nak2000/animation/nak_animsprite.h"

#include "engine/base/createautoreleased.h"

namespace nak2000 {

NAK_AnimSprite* NAK_AnimSprite::create() {
    return engine::createAutoreleased<NAK_AnimSprite>(
        [](NAK_AnimSprite* sprite) { return sprite->init(); });
}

template <typename Apply>
void NAK_AnimSprite::forShownImages(Apply apply) {
    engine::Node* shown = getChildAt(0);
    if (!shown) return;
    for (engine::Node* child : shown->getChildren()) {
        // Children that are not sprites fail the cast and are passed over, along with whatever
        // hangs below them.
        if (auto* image = dynamic_cast<engine::Sprite*>(child)) apply(image);
    }
}

void NAK_AnimSprite::setOpacity(uint8_t opacity) {
    engine::Sprite::setOpacity(opacity);
    forShownImages([opacity](engine::Sprite* image) { image->setOpacity(opacity); });
}

void NAK_AnimSprite::setBlendFunc(const engine::BlendFunc& blend) {
    engine::Sprite::setBlendFunc(blend);
    forShownImages([&blend](engine::Sprite* image) { image->setBlendFunc(blend); });
}

}  // namespace nak2000
