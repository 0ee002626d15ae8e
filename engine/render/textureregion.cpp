#include "engine/render/textureregion.h"

#include "engine/render/texture2d.h"

namespace engine {

TextureRegion::TextureRegion(const Texture2D* texture, const Rect& rect, bool rotated)
    : rect_(rect), rotated_(rotated) {
    if (texture && texture->getPixelsWide() > 0 && texture->getPixelsHigh() > 0) {
        texturePixelsWide_ = static_cast<float>(texture->getPixelsWide());
        texturePixelsHigh_ = static_cast<float>(texture->getPixelsHigh());
    }
}

void TextureRegion::map(float x, float yDown, float* u, float* v) const {
    // Turned a quarter clockwise, the picture's top edge lies along the region's right edge
    // and its left edge along the region's top.
    float px = rotated_ ? rect_.origin.x + (rect_.size.height - yDown) : rect_.origin.x + x;
    float py = rotated_ ? rect_.origin.y + x : rect_.origin.y + yDown;
    *u = px / texturePixelsWide_;
    *v = py / texturePixelsHigh_;
}

}  // namespace engine
