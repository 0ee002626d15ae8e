// Sprite frames built from the frame descriptions of layout and animation files: a rectangle
// in the texture, a rotated flag, and the trimmed picture's offset measured from the top-left
// corner of the untrimmed picture, which becomes the engine's offset from the centre, y up.
// Game thread only.
#pragma once

namespace engine {
class Rect;
class Point;
class Size;
class SpriteFrame;
class Texture2D;
}  // namespace engine

namespace tinyxml2 {
class XMLElement;
}

// A new autoreleased frame of `texture`: rectangle (x, y, width, height), offset
// (offsetX - (originalWidth - width) / 2, (originalHeight - height) / 2 - offsetY), untrimmed
// size originalWidth x originalHeight. Null (and a log line) for a null texture.
engine::SpriteFrame* createSpriteFrame(engine::Texture2D* texture, float x, float y, float width,
                                       float height, float offsetX, float offsetY,
                                       float originalWidth, float originalHeight, bool rotated);

// The same from a frame element: the real attributes "x", "y", "width", "height", "offsetX",
// "offsetY", "originalWidth", "originalHeight" (0 when absent) and "rotation" (rotated when 1).
// Null for a null texture or element.
engine::SpriteFrame* createSpriteFrame(engine::Texture2D* texture,
                                       const tinyxml2::XMLElement* element);

// The element's values computed as createSpriteFrame does, into the four outputs. False for a
// null texture or element (the outputs are then left alone).
bool getFrameTextureAttributes(engine::Texture2D* texture, const tinyxml2::XMLElement* element,
                               engine::Rect* rect, bool* rotated, engine::Point* offset,
                               engine::Size* originalSize);
