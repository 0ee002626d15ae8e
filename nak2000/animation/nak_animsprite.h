// The sprite an animation draws through. A frame animation shows its frames in it; a bone
// animation adds the node tree of the shown frame under it, and the sprite passes its opacity
// and blend function on to the images at the top of that tree. Game thread only.
#pragma once

#include "engine/render/sprite.h"

namespace nak2000 {

class NAK_AnimSprite : public engine::Sprite {
public:
    // A new sprite with no texture (autoreleased).
    static NAK_AnimSprite* create();
    const char* getClassName() const override { return "NAK_AnimSprite"; }

    // Each applies the value to the sprite, then to every sprite child of its first child
    // (one level: the images of the shown bone frame).
    void setOpacity(uint8_t opacity) override;
    void setBlendFunc(const engine::BlendFunc& blend) override;

private:
    template <typename Apply>
    void forShownImages(Apply apply);
};

}  // namespace nak2000
