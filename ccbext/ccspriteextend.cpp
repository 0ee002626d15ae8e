/*
 * Keeps the plain picture in two forms, the retained source texture and an off-screen capture of
 * it, and computes the lit picture from the capture on the CPU. Giving a texture runs
 * setCacheTexture and then initTextureRender, which makes the capture and ends in
 * renderSpriteTexture; the setters of the light colour and the level store their value and go
 * straight to renderSpriteTexture. Each lighting pass reads the capture afresh, so successive
 * changes of light don't build up on one another.
 */
#include "ccbext/ccspriteextend.h"

#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/render/rendertexture.h"
#include "engine/render/texture2d.h"
#include "engine/render/texturecache.h"
#include "engine/scene/director.h"

CCSpriteExtend* CCSpriteExtend::create() {
    auto* sprite = new CCSpriteExtend;
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

CCSpriteExtend::~CCSpriteExtend() {
    if (cachedTexture_) cachedTexture_->release();
    if (renderTarget_) renderTarget_->release();
}

void CCSpriteExtend::setLightColor(const engine::Color3B& color) {
    lightColor_ = color;
    renderSpriteTexture();
}

void CCSpriteExtend::setColorLevel(float level) {
    colorLevel_ = level;
    renderSpriteTexture();
}

void CCSpriteExtend::setTexture(engine::Texture2D* texture) {
    setCacheTexture(texture);
    initTextureRender();
}

void CCSpriteExtend::setCacheTexture(engine::Texture2D* texture) {
    if (texture == cachedTexture_) return;
    engine::assignRetained(cachedTexture_, texture);
}

void CCSpriteExtend::initTextureRender() {
    if (!cachedTexture_) return;
    if (renderTarget_) {
        renderTarget_->release();
        renderTarget_ = nullptr;
    }
    // Calls the base class's setter by name: this class's own setTexture would come back here
    // without end. It also puts the plain picture in place of a lit one before the capture is
    // drawn.
    engine::Sprite::setTexture(cachedTexture_);
    int wide = cachedTexture_->getPixelsWide();
    int high = cachedTexture_->getPixelsHigh();
    setTextureRect(engine::Rect(0, 0, static_cast<float>(wide), static_cast<float>(high)));

    engine::Point anchor = getAnchorPoint();
    engine::Point position = getPosition();
    // Anchor and position are cleared while drawing, because the target is just as large as the
    // texture and the sprite's place in its scene would shift the picture inside it. Both are
    // restored below, even when no target could be made.
    setAnchorPoint(engine::Point());
    setPosition(engine::Point());
    engine::RenderTexture* target = engine::RenderTexture::create(wide, high);
    // If the target can't be made or begun, renderTarget_ stays null and renderSpriteTexture falls
    // back to the plain texture.
    if (target && target->begin()) {
        visit(engine::Director::getInstance()->getRenderer(), engine::AffineTransform::identity());
        target->end();
        renderTarget_ = target;
        renderTarget_->retain();
    }
    setAnchorPoint(anchor);
    setPosition(position);
    renderSpriteTexture();
}

void CCSpriteExtend::renderSpriteTexture() {
    if (!renderTarget_ || colorLevel_ == 0) {
        if (cachedTexture_) engine::Sprite::setTexture(cachedTexture_);
        return;
    }
    engine::Image* captured = renderTarget_->newImage();
    if (!captured) return;
    // The vector holds its own copy, so the pixels outlast the release of the captured image.
    std::vector<uint8_t> pixels = captured->getData();
    int wide = captured->getWidth();
    int high = captured->getHeight();
    captured->release();
    lightPixels(pixels, colorLevel_, lightColor_);

    auto* image = new engine::Image;
    if (image->initWithRawData(pixels.data(), pixels.size(), wide, high, true)) {
        engine::Texture2D* lit = engine::TextureCache::getInstance()->addImage(image, kTextureKey);
        if (lit) engine::Sprite::setTexture(lit);
    }
    image->release();
}

namespace {

// Moves value by the fraction level of its distance to target: 100 toward 200 at level 0.5 gives
// 150.
uint8_t toward(uint8_t value, float level, int target) {
    int moved = static_cast<int>(value + level * static_cast<float>(target - value));
    return static_cast<uint8_t>(moved < 0 ? 0 : moved & 0xFF);
}

// Called with a negative level, so a value above target drops: 200 with target 100 gives 150 at
// level -0.5, and at level -3 the sum is -100, cut to 0.
uint8_t awayFrom(uint8_t value, float level, int target) {
    int moved = static_cast<int>(value + level * static_cast<float>(value - target));
    return static_cast<uint8_t>(moved < 0 ? 0 : moved & 0xFF);
}

}  // namespace

void CCSpriteExtend::lightPixels(std::vector<uint8_t>& rgba, float level,
                                 const engine::Color3B& light) {
    const int lr = light.r;
    const int lg = light.g;
    const int lb = light.b;
    // Testing i + 3 leaves an incomplete last pixel alone and copes with an empty vector.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        uint8_t& r = rgba[i];
        uint8_t& g = rgba[i + 1];
        uint8_t& b = rgba[i + 2];
        const uint8_t a = rgba[i + 3];
        if (level > 0) {
            if (r < lb) r = toward(r, level, lb);
            if (g < lb) g = toward(g, level, lg);
            if (b < lb) b = toward(b, level, lr);
        } else if (level < 0) {
            if (r > lb) r = awayFrom(r, level, lb);
            if (g > lb) g = awayFrom(g, level, lg);
            if (b > lb) b = awayFrom(b, level, lr);
        }
        // Alpha is applied after the lighting, so the comparisons above see the unscaled colour.
        // With alpha 128 a component of 200 becomes 100; the alpha byte itself is kept.
        const float alpha = static_cast<float>(a) / 255;
        r = static_cast<uint8_t>(static_cast<float>(r) * alpha);
        g = static_cast<uint8_t>(static_cast<float>(g) * alpha);
        b = static_cast<uint8_t>(static_cast<float>(b) * alpha);
    }
}
