#include "nak2000/widgets/nak_uiloader.h"

#include <algorithm>

#include "engine/base/createautoreleased.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/render/texturecache.h"

namespace nak2000 {

NAK_UILoader* NAK_UILoader::createWithSize(float width, float height) {
    return engine::createAutoreleased<NAK_UILoader>([&](NAK_UILoader* loader) {
        if (!loader->init()) return false;
        loader->setContentSize(engine::Size(width, height));
        return true;
    });
}

NAK_UILoader::~NAK_UILoader() {
    unLoad();
}

const char* NAK_UILoader::endingOf(int kind) {
    switch (kind) {
        case kUILoaderJPG:
            return ".jpg";
        case kUILoaderRGBAJPG:
            return ".webp";
        case kUILoaderPNG:
            return ".png";
        case kUILoaderPVR:
            return ".pvr";
        case kUILoaderPVRCCZ:
            return ".pvr.ccz";
        default:
            return nullptr;
    }
}

void NAK_UILoader::loadImage(const std::string& baseName, int kind) {
    const char* ending = endingOf(kind);
    const std::string path = baseName.empty() || !ending ? std::string() : baseName + ending;
    if (path.empty()) {
        removeAllChildren();
        path_.clear();
        return;
    }
    if (path == path_) return;
    removeAllChildren();
    path_ = path;
    auto* sprite = new engine::Sprite;
    // A file that does not load leaves the sprite empty; the path stays, so the same request
    // does not retry. The pixels are decoded when the picture is first drawn: a list of many
    // rows decodes the icons of the rows in sight, not all of them.
    if (!sprite->initWithFileDecodedWhenDrawn(path)) sprite->init();
    sprite->autorelease();
    addChild(sprite);
    setDisplaySpritePosition(sprite);
}

void NAK_UILoader::unLoad() {
    // The picture's texture is evicted under the key it is cached by, the file its path
    // resolved to when it loaded, without asking the file system again.
    std::string key = path_;
    if (engine::Sprite* sprite = getChildSprite()) {
        if (sprite->getTexture() && !sprite->getTexture()->getFilePath().empty())
            key = sprite->getTexture()->getFilePath();
    }
    removeAllChildren();
    if (path_.empty()) return;
    engine::TextureCache::getInstance()->removeTextureForKey(key);
    path_.clear();
}

engine::Sprite* NAK_UILoader::getChildSprite() const {
    return dynamic_cast<engine::Sprite*>(engine::Node::getChildAt(0));
}

void NAK_UILoader::setDisplaySpritePosition(engine::Sprite* sprite) {
    if (!sprite) return;
    const engine::Size box = getContentSize();
    const engine::Size picture = sprite->getContentSize();
    if (picture.width > box.width || picture.height > box.height) {
        const float scale = std::min(box.width / picture.width, box.height / picture.height);
        sprite->setScaleX(scale);
        sprite->setScaleY(scale);
    }
    sprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
    sprite->setPosition(box.width * 0.5f, box.height * 0.5f);
}

void NAK_UILoader::setOpacity(uint8_t opacity) {
    NAK_UIBaseNodeRGBA::setOpacity(opacity);
    for (engine::Node* child : getChildren()) {
        if (auto* tinted = dynamic_cast<engine::ColorNode*>(child)) tinted->setOpacity(opacity);
    }
}

}  // namespace nak2000
