// Where a frame's upright picture lies in its texture: maps a point of the picture to
// texture coordinates, turning a quarter for frames that the sheet tool stored rotated
// (clockwise, as the sprite frame says). Sprites, nine-slice sprites and progress timers
// take their texture coordinates from it. Plain value; any thread.
#pragma once

#include "engine/base/geometry.h"

namespace engine {

class Texture2D;

class TextureRegion {
public:
    TextureRegion() = default;
    // `rect` is in texture pixels from the top-left corner, in the picture's upright size.
    TextureRegion(const Texture2D* texture, const Rect& rect, bool rotated);

    // (x, yDown) in pixels of the upright picture from its top-left corner, to texture
    // coordinates (u, v).
    void map(float x, float yDown, float* u, float* v) const;

private:
    Rect rect_;
    bool rotated_ = false;
    float texturePixelsWide_ = 1;
    float texturePixelsHigh_ = 1;
};

}  // namespace engine
