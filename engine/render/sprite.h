// A node that shows a rectangle of a texture: a whole image file, a rectangle of a texture,
// or a sprite frame of a sheet (trimmed, perhaps rotated). Its content size is the
// picture's untrimmed size; the trimmed rectangle is drawn where the frame's offset puts
// it. Flips mirror the picture inside the content box. Its colour tints the picture and its
// opacity fades it (the displayed values, so cascading parents count). A sprite without a
// texture but with a rectangle draws a box of its colour. Game thread only.
#pragma once

#include <string>

#include "engine/render/drawtypes.h"
#include "engine/scene/colornode.h"

namespace engine {

class SpriteBatchNode;
class SpriteFrame;
class Texture2D;

class Sprite : public ColorNode {
public:
    // An empty sprite: no texture, zero size (autoreleased).
    static Sprite* create();
    // The whole image file, or a rectangle of it (pixels from its top-left corner), through
    // the texture cache. Null (log line naming the file) when the file does not load.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    // The whole texture, or a rectangle of it. Null (log line) for a null texture.
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    // Shows the frame. Null (log line) for a null frame or one whose texture does not load.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // The frame of that name in the sprite-frame cache. Null (log line naming it) when the
    // cache has no such frame or its texture does not load.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite() = default;
    ~Sprite() override;
    const char* getClassName() const override { return "Sprite"; }

    bool init() override;
    // False (log line) when the file does not load; the sprite then stays empty but usable.
    bool initWithFile(const std::string& filename);
    // The same, the file's pixels decoded when the sprite is first drawn
    // (TextureCache::addImageDecodedWhenDrawn); its size holds at once.
    bool initWithFileDecodedWhenDrawn(const std::string& filename);
    bool initWithFile(const std::string& filename, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    // The texture (retained). Changing it keeps the rectangle; the blend function follows
    // the texture's alpha kind unless one was set explicitly.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }

    // The rectangle shown, in texture pixels from the top-left corner, in the picture's
    // upright size; the content size becomes the untrimmed size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    // From the centre of the untrimmed picture to the centre of the drawn rectangle, in
    // pixels, y up (a frame's offset).
    const Point& getOffset() const { return offset_; }

    // Shows the frame: its texture (loaded through the texture cache by the frame's key
    // when the frame has none yet), rectangle, rotation, offset and untrimmed size. A null
    // frame, or one whose texture does not load, is refused with a log line.
    virtual void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    // A new frame of what the sprite shows (autoreleased).
    SpriteFrame* displayFrame() const;

    void setFlipX(bool flip) { flipX_ = flip; }
    bool isFlipX() const { return flipX_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipY() const { return flipY_; }

    // How the picture mixes with what lies below ("one, one" and "source alpha, one" add).
    virtual void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

    // The quad as drawn, in the sprite's own space: positions, colours, texture coordinates.
    Quad getQuad() const;
    // The state the quad is drawn with (inside a batch node, the batch node's blend).
    DrawState getDrawState() const;

    void draw(Renderer* renderer, const AffineTransform& transform) override;

    // The frame's texture, loaded through the texture cache by the frame's key (and given
    // to the frame) when the frame has none yet. Null (log line) when it does not load.
    static Texture2D* textureOfFrame(SpriteFrame* frame);

    // Set by the batch node the sprite is added to.
    void setBatchNode(SpriteBatchNode* batchNode) { batchNode_ = batchNode; }
    SpriteBatchNode* getBatchNode() const;

private:
    void followTextureBlend();
    // The file's texture taken, or the log line of a file that did not load.
    bool initWithFileTexture(const std::string& filename, Texture2D* texture);

    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rectRotated_ = false;
    Point offset_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blendFunc_ = BlendFunc::kAlphaNonPremultiplied;
    bool blendFuncSet_ = false;
    SpriteBatchNode* batchNode_ = nullptr;
};

}  // namespace engine
