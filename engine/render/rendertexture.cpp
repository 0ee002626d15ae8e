/*
 * Redirects the renderer into a texture and shows that texture through a child sprite. begin
 * pushes the texture as render target and end pops it, with drawing_ recording whether a push is
 * still open, so the two stay paired. The other drawing and reading methods are built on this
 * pair. Everything goes through the director's current renderer, so that must exist before the
 * methods here draw or read.
 */
#include "engine/render/rendertexture.h"

#include "engine/base/createautoreleased.h"
#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/director.h"

namespace engine {

namespace {

Renderer* renderer() {
    return Director::getInstance()->getRenderer();
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    return createAutoreleased<RenderTexture>(
        [&](RenderTexture* texture) { return texture->initWithSize(width, height); });
}

RenderTexture::~RenderTexture() {
    // An open target is popped first, so the renderer does not go on drawing into a texture this
    // object has given up.
    if (drawing_) end();
    if (texture_) texture_->release();
}

bool RenderTexture::initWithSize(int width, int height) {
    init();
    auto* texture = new Texture2D;
    if (!texture->initAsRenderTarget(width, height)) {
        log("[RenderTexture::initWithSize] refused size %dx%d", width, height);
        texture->release();
        return false;
    }
    assignRetained(texture_, texture);
    // Gives up the reference from `new`; the one taken by assignRetained remains and is released
    // in the destructor.
    texture->release();
    setContentSize(texture_->getContentSize());
    sprite_ = Sprite::createWithTexture(texture_);
    // GL fills a framebuffer from the bottom row up, so the picture is stored upside down.
    sprite_->setFlipY(true);
    sprite_->setAnchorPoint(Point(0, 0));
    // sprite_ takes no reference of its own; being a child is what keeps the sprite alive.
    addChild(sprite_);
    return true;
}

bool RenderTexture::begin() {
    if (drawing_) {
        log("[RenderTexture::begin] refused: already drawing into this texture");
        return false;
    }
    // On failure drawing_ stays false, so a stray end is refused instead of popping a target that
    // was never pushed.
    if (!renderer()->pushRenderTarget(texture_)) return false;
    drawing_ = true;
    // A new GL texture's pixels are undefined until drawn.
    if (needsClear_) {
        // Needed only on the first successful begin; later ones keep what was drawn before.
        renderer()->clearTarget(Color4F(0, 0, 0, 0));
        needsClear_ = false;
    }
    return true;
}

bool RenderTexture::beginWithClear(float r, float g, float b, float a) {
    if (!begin()) return false;
    renderer()->clearTarget(Color4F(r, g, b, a));
    return true;
}

void RenderTexture::end() {
    if (!drawing_) {
        log("[RenderTexture::end] refused: begin did not start drawing");
        return;
    }
    drawing_ = false;
    renderer()->popRenderTarget();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // While drawing is already under way begin refuses, so this then changes nothing; it is meant
    // for use outside a begin and end pair.
    if (beginWithClear(r, g, b, a)) end();
}

Image* RenderTexture::newImage() {
    // Inside an open begin the current target is read as it is and left open. Otherwise the target
    // is opened just for the read, which also clears a texture never drawn into, and it is closed
    // before the result is checked, so a failed read still restores the renderer.
    bool beganHere = !drawing_;
    if (beganHere && !begin()) {
        log("[RenderTexture::newImage] nothing to read back");
        return nullptr;
    }
    int width = texture_->getPixelsWide();
    int height = texture_->getPixelsHigh();
    std::vector<uint8_t> pixels;
    bool read = renderer()->readPixels(0, 0, width, height, pixels);
    if (beganHere) end();
    if (!read) {
        log("[RenderTexture::newImage] the pixels could not be read");
        return nullptr;
    }
    auto* image = new Image;
    if (!image->initWithRawData(pixels.data(), pixels.size(), width, height, true)) {
        image->release();
        return nullptr;
    }
    return image;
}

}  // namespace engine
