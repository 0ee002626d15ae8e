/*
 * Turns a frame description, given as numbers or as an XML element, into an engine sprite frame
 * bound to a texture. Both createSpriteFrame overloads and getFrameTextureAttributes go through
 * computeFrame, so the offset is worked out in one place and the three agree. frameOf then builds
 * the frame from those values. No state is kept between calls.
 */
#include "nak2000/base/spriteframeutil.h"

#include <tinyxml2.h>

#include "engine/base/geometry.h"
#include "engine/base/log.h"
#include "engine/render/spriteframe.h"
#include "engine/render/texture2d.h"
#include "engine/render/texturecache.h"

namespace {

struct FrameValues {
    engine::Rect rect;
    bool rotated = false;
    engine::Point offset;
    engine::Size originalSize;
};

FrameValues computeFrame(float x, float y, float width, float height, float offsetX, float offsetY,
                         float originalWidth, float originalHeight, bool rotated) {
    FrameValues values;
    values.rect = engine::Rect(x, y, width, height);
    values.rotated = rotated;
    // The result is the distance from the centre of the untrimmed picture to the centre of the
    // trimmed one. A 40 x 20 rectangle at offset (10, 5) in a 100 x 60 picture gives x = 10 - 30 =
    // -20 and y = 20 - 5 = 15, left of the centre and above it.
    values.offset = engine::Point(offsetX - (originalWidth - width) / 2,
                                  (originalHeight - height) / 2 - offsetY);
    values.originalSize = engine::Size(originalWidth, originalHeight);
    return values;
}

FrameValues readFrame(const tinyxml2::XMLElement* element) {
    return computeFrame(element->FloatAttribute("x"), element->FloatAttribute("y"),
                        element->FloatAttribute("width"), element->FloatAttribute("height"),
                        element->FloatAttribute("offsetX"), element->FloatAttribute("offsetY"),
                        element->FloatAttribute("originalWidth"),
                        element->FloatAttribute("originalHeight"),
                        element->IntAttribute("rotation") == 1);
}

engine::SpriteFrame* frameOf(engine::Texture2D* texture, const FrameValues& values) {
    const std::string key = engine::TextureCache::getInstance()->getKeyForTexture(texture);
    engine::SpriteFrame* frame = engine::SpriteFrame::create(key, values.rect, values.rotated,
                                                             values.offset, values.originalSize);
    // The frame is created under the texture's cache key and then given the texture itself, so it
    // refers to the very object the caller passed.
    if (frame) frame->setTexture(texture);
    return frame;
}

}  // namespace

engine::SpriteFrame* createSpriteFrame(engine::Texture2D* texture, float x, float y, float width,
                                       float height, float offsetX, float offsetY,
                                       float originalWidth, float originalHeight, bool rotated) {
    if (!texture) {
        engine::log("[createSpriteFrame] no texture for the frame at (%g, %g)", x, y);
        return nullptr;
    }
    return frameOf(texture, computeFrame(x, y, width, height, offsetX, offsetY, originalWidth,
                                         originalHeight, rotated));
}

engine::SpriteFrame* createSpriteFrame(engine::Texture2D* texture,
                                       const tinyxml2::XMLElement* element) {
    // Unlike the overload taking numbers, this one is silent on a null texture.
    if (!texture || !element) return nullptr;
    return frameOf(texture, readFrame(element));
}

bool getFrameTextureAttributes(engine::Texture2D* texture, const tinyxml2::XMLElement* element,
                               engine::Rect* rect, bool* rotated, engine::Point* offset,
                               engine::Size* originalSize) {
    if (!texture || !element) return false;
    const FrameValues values = readFrame(element);
    // Each output may be null, so a caller can ask for just the values it needs.
    if (rect) *rect = values.rect;
    if (rotated) *rotated = values.rotated;
    if (offset) *offset = values.offset;
    if (originalSize) *originalSize = values.originalSize;
    return true;
}
