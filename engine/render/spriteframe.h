// A named piece of a texture that a sprite shows: where it lies in the texture, whether the
// sheet tool stored it turned, how the trimmed picture sits in the untrimmed one, and which
// texture it comes from (by the texture cache's key, and the texture itself once the drawing
// side has loaded it). Texture-free data apart from that pointer, so frames can be read
// before any GL exists. Game thread only.
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // A frame of the whole `rect`, untrimmed and not rotated (autoreleased).
    static SpriteFrame* create(const std::string& textureKey, const Rect& rect);
    // A frame with every value given (autoreleased); see the getters for their meaning.
    static SpriteFrame* create(const std::string& textureKey, const Rect& rect, bool rotated,
                               const Point& offset, const Size& originalSize);

    SpriteFrame() = default;
    ~SpriteFrame() override;
    const char* getClassName() const override { return "SpriteFrame"; }

    // The rectangle in the texture, in pixels, from the texture's top-left corner, as the
    // sheet tools write it. Its size is the picture's upright size even when the frame is
    // rotated (the texture then holds it turned a quarter clockwise, height by width).
    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    bool isRotated() const { return rotated_; }
    void setRotated(bool rotated) { rotated_ = rotated; }
    // From the centre of the untrimmed picture to the centre of the trimmed one, y up.
    const Point& getOffset() const { return offset_; }
    void setOffset(const Point& offset) { offset_ = offset; }
    // The picture's size before the tool trimmed its transparent border.
    const Size& getOriginalSize() const { return originalSize_; }
    void setOriginalSize(const Size& size) { originalSize_ = size; }
    // The texture cache's key of the texture (its file path as the game names it).
    const std::string& getTextureKey() const { return textureKey_; }
    void setTextureKey(const std::string& key) { textureKey_ = key; }

    // The texture, retained by the frame; null until the drawing side sets it.
    Texture2D* getTexture() const { return texture_; }
    template <typename T>
    void setTexture(T* texture) {
        setTexture(texture, texture);
    }
    void setTexture(std::nullptr_t) { setTexture(nullptr, nullptr); }

private:
    // `holder` is `texture` seen as the Ref it derives from: taking both lets this header do
    // without the texture's definition.
    void setTexture(Texture2D* texture, Ref* holder);

    Rect rect_;
    bool rotated_ = false;
    Point offset_;
    Size originalSize_;
    std::string textureKey_;
    Texture2D* texture_ = nullptr;
    Ref* textureHolder_ = nullptr;  // retained; the same object as texture_
};

}  // namespace engine
