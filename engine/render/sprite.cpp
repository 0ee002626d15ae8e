/*
 * Gives a sprite its picture by several routes and turns it into one coloured, textured quad. The
 * routes end in setTexture followed by setTextureRect, which leave behind a retained texture, a
 * rectangle in pixels and a content size in points. A frame adds its offset and rotation through
 * setDisplayFrame. Nothing drawn is kept: getQuad works the corners out again from that state for
 * each draw, and getDrawState picks the blend, so setters need no refresh step.
 */
#include "engine/render/sprite.h"

#include "engine/base/createautoreleased.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/render/spritebatchnode.h"
#include "engine/render/spriteframe.h"
#include "engine/render/spriteframecache.h"
#include "engine/render/texture2d.h"
#include "engine/render/texturecache.h"
#include "engine/render/textureregion.h"
#include "engine/scene/director.h"

namespace engine {

namespace {

// Pixels per point: rectangles and offsets are kept in pixels, node sizes and quads in points, so
// values are divided by this on the way out and multiplied on the way back.
float contentScale() {
    return Director::getInstance()->getContentScaleFactor();
}

}  // namespace

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>([](Sprite* sprite) { return sprite->init(); });
}

Sprite* Sprite::create(const std::string& filename) {
    return createAutoreleased<Sprite>(
        [&](Sprite* sprite) { return sprite->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return createAutoreleased<Sprite>(
        [&](Sprite* sprite) { return sprite->initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createAutoreleased<Sprite>(
        [&](Sprite* sprite) { return sprite->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createAutoreleased<Sprite>(
        [&](Sprite* sprite) { return sprite->initWithTexture(texture, rect, false); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createAutoreleased<Sprite>(
        [&](Sprite* sprite) { return sprite->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createAutoreleased<Sprite>(
        [&](Sprite* sprite) { return sprite->initWithSpriteFrameName(name); });
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

bool Sprite::init() {
    ColorNode::init();
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    // Run before the load, so that a file that fails still leaves an initialised, empty sprite.
    init();
    return initWithFileTexture(filename, TextureCache::getInstance()->addImage(filename));
}

bool Sprite::initWithFileDecodedWhenDrawn(const std::string& filename) {
    init();
    return initWithFileTexture(filename,
                               TextureCache::getInstance()->addImageDecodedWhenDrawn(filename));
}

bool Sprite::initWithFileTexture(const std::string& filename, Texture2D* texture) {
    if (!texture) {
        log("[Sprite::initWithFile] %s did not load", filename.c_str());
        return false;
    }
    return initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    init();
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("[Sprite::initWithFile] %s did not load", filename.c_str());
        return false;
    }
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) {
        init();
        log("[Sprite::initWithTexture] refused a null texture");
        return false;
    }
    return initWithTexture(texture,
                           Rect(0, 0, static_cast<float>(texture->getPixelsWide()),
                                static_cast<float>(texture->getPixelsHigh())),
                           false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    init();
    if (!texture) {
        log("[Sprite::initWithTexture] refused a null texture");
        return false;
    }
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    init();
    if (!frame) {
        log("[Sprite::initWithSpriteFrame] refused a null frame");
        return false;
    }
    setDisplayFrame(frame);
    return texture_ != nullptr;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        // The found path gets its init from initWithSpriteFrame; this one has to make the call
        // itself.
        init();
        log("[Sprite::initWithSpriteFrameName] no sprite frame \"%s\"", name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    assignRetained(texture_, texture);
    followTextureBlend();
}

void Sprite::followTextureBlend() {
    // An explicit blend outlives later texture changes: nothing in this class clears the flag.
    if (blendFuncSet_) return;
    blendFunc_ = texture_ && texture_->hasPremultipliedAlpha() ? BlendFunc::kAlphaPremultiplied
                                                               : BlendFunc::kAlphaNonPremultiplied;
}

void Sprite::setBlendFunc(const BlendFunc& blend) {
    blendFunc_ = blend;
    blendFuncSet_ = true;
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    float scale = contentScale();
    // The layout size comes from the untrimmed picture, not from the rectangle: a 60 by 40 pixel
    // rectangle trimmed from 100 by 80 gives a content size of 50 by 40 points at scale 2.
    setContentSize(Size(untrimmedSize.width / scale, untrimmedSize.height / scale));
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) {
        log("[Sprite::setDisplayFrame] refused a null frame");
        return;
    }
    // Settled before any field changes, so a refused frame leaves the sprite showing what it
    // showed.
    Texture2D* texture = textureOfFrame(frame);
    if (!texture) {
        log("[Sprite::setDisplayFrame] refused a frame without texture");
        return;
    }
    setTexture(texture);
    offset_ = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

Texture2D* Sprite::textureOfFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Texture2D* texture = frame->getTexture();
    // A frame read from a sheet carries just the key at first. An empty key names no file, so it
    // is not looked up.
    if (!texture && !frame->getTextureKey().empty()) {
        texture = TextureCache::getInstance()->addImage(frame->getTextureKey());
        // Handed back to the frame, so the next sprite that shows it skips the cache.
        if (texture) frame->setTexture(texture);
    }
    if (!texture) {
        log("[Sprite::textureOfFrame] frame of texture key \"%s\" has no texture",
            frame->getTextureKey().c_str());
    }
    return texture;
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    if (!frame || !texture_ || frame->getTexture() != texture_) return false;
    float scale = contentScale();
    // The untrimmed size is not stored, so it is recovered from the content size; a sprite given
    // another content size since then no longer matches its frame.
    Size untrimmed(getContentSize().width * scale, getContentSize().height * scale);
    return frame->getRect() == rect_ && frame->isRotated() == rectRotated_ &&
           frame->getOffset() == offset_ && frame->getOriginalSize() == untrimmed;
}

SpriteFrame* Sprite::displayFrame() const {
    std::string key = texture_ ? TextureCache::getInstance()->getKeyForTexture(texture_) : "";
    float scale = contentScale();
    Size untrimmed(getContentSize().width * scale, getContentSize().height * scale);
    SpriteFrame* frame = SpriteFrame::create(key, rect_, rectRotated_, offset_, untrimmed);
    frame->setTexture(texture_);
    return frame;
}

SpriteBatchNode* Sprite::getBatchNode() const {
    // The batch node counts only while the sprite is its child.
    return batchNode_ && getParent() == batchNode_ ? batchNode_ : nullptr;
}

Quad Sprite::getQuad() const {
    float scale = contentScale();
    Size content = getContentSize();
    float width = rect_.size.width / scale;
    float height = rect_.size.height / scale;
    float offsetX = (flipX_ ? -offset_.x : offset_.x) / scale;
    float offsetY = (flipY_ ? -offset_.y : offset_.y) / scale;
    // The trimmed rectangle is centred in the content box and then moved by the offset. With
    // content 50 by 40 points, a 60 by 40 pixel rectangle and an offset of (10, -6) at scale 2,
    // the size is 30 by 20, x1 is 10 + 5 = 15 and y1 is 10 - 3 = 7, so the box runs from (15, 7)
    // to (45, 27). With flipX_ the offset turns to -5 and the box spans 5 to 35, its mirror image
    // about x = 25.
    float x1 = (content.width - width) / 2 + offsetX;
    float y1 = (content.height - height) / 2 + offsetY;
    float x2 = x1 + width;
    float y2 = y1 + height;

    Color4B tint = vertexColor(getDisplayedColor(), getDisplayedOpacity(),
                               texture_ && texture_->hasPremultipliedAlpha());

    TextureRegion region(texture_, rect_, rectRotated_);
    // A corner of the box takes the picture's corner that the flips bring there.
    auto corner = [&](float x, float y, bool right, bool top) {
        // Unequal flags act as an exclusive or: with flipX_ the left corners read the picture's
        // right edge, and the right corners its left.
        bool pictureRight = right != flipX_;
        bool pictureTop = top != flipY_;
        Vertex vertex(x, y, tint, 0, 0);
        // Picture rows count downwards while the node's y points up, so the top corners take row
        // 0.
        region.map(pictureRight ? rect_.size.width : 0, pictureTop ? 0 : rect_.size.height,
                   &vertex.u, &vertex.v);
        return vertex;
    };
    Quad quad;
    quad.bl = corner(x1, y1, false, false);
    quad.br = corner(x2, y1, true, false);
    quad.tl = corner(x1, y2, false, true);
    quad.tr = corner(x2, y2, true, true);
    return quad;
}

DrawState Sprite::getDrawState() const {
    SpriteBatchNode* batch = getBatchNode();
    // Inside a batch the sprite's own blend is set aside but kept, and applies again once it
    // leaves the batch.
    return DrawState(texture_, batch ? batch->getBlendFunc() : blendFunc_,
                     static_cast<ShaderEffect>(getShaderEffect()));
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform) {
    if (rect_.size.width <= 0 || rect_.size.height <= 0) return;
    Quad quad = getQuad();
    transformQuad(quad, transform);
    renderer->drawQuads(getDrawState(), &quad, 1);
}

}  // namespace engine
