// A nine-slice sprite: a picture (a whole file, a sprite frame or a cached frame by name)
// cut by its cap insets into corners, edges and a centre, stretched to the preferred size so
// that the corners keep their size, the edges stretch along one direction and the centre
// along both (a button or panel background of any size from one small picture). When the
// preferred size is smaller than the two corners, the corners shrink to fit. Game thread
// only.
#pragma once

#include <string>

#include "engine/scene/colornode.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Scale9Sprite : public ColorNode {
public:
    // From the whole image file, or from the sprite frame. `capInsets` is the centre slice
    // in pixels of the picture from its top-left corner; the zero rectangle takes the
    // middle third each way. Null (log line) when the picture does not load.
    static Scale9Sprite* create(const std::string& filename);
    static Scale9Sprite* create(const std::string& filename, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    // The frame of that name in the sprite-frame cache; null (log line naming it) when the
    // cache has no such frame.
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);

    Scale9Sprite() = default;
    ~Scale9Sprite() override;
    const char* getClassName() const override { return "Scale9Sprite"; }

    bool initWithFile(const std::string& filename, const Rect& capInsets);
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    bool initWithSpriteFrameName(const std::string& name, const Rect& capInsets);

    // The size the picture is stretched to: the content size (the picture's untrimmed size
    // at first).
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    // The picture's size before its sheet tool trimmed it, in points.
    const Size& getOriginalSize() const { return originalSize_; }
    void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
    const Rect& getCapInsets() const { return capInsets_; }
    Texture2D* getTexture() const { return texture_; }
    // The picture's rectangle in its texture, in pixels from the top-left corner.
    const Rect& getTextureRect() const { return rect_; }

    void draw(Renderer* renderer, const AffineTransform& transform) override;

private:
    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Rect capInsets_;
    Size originalSize_;
};

}  // namespace engine
