/*
 * Turns each move of the map container into a choice of background tiles. setPosition cuts the
 * position to whole points and hands x to layOutTiles, which gets indexes from wantedTiles, turns
 * them into image names and compares these with the names laid out last. The sprites hang under
 * tileNode_, which initWithImages creates only after the names are stored.
 */
#include "screens/main/bigmapbgcontainer.h"

#include <algorithm>
#include <cstdlib>

#include "app/globlesession.h"
#include "engine/base/createautoreleased.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texturecache.h"
#include "engine/scene/director.h"

BigMapBGContainer* BigMapBGContainer::create(const std::vector<std::string>& imageNames) {
    return engine::createAutoreleased<BigMapBGContainer>(
        [&imageNames](BigMapBGContainer* container) {
            return container->initWithImages(imageNames);
        });
}

bool BigMapBGContainer::initWithImages(const std::vector<std::string>& imageNames) {
    if (!init()) return false;
    imageNames_ = imageNames;
    tileNode_ = engine::Node::create();
    addChild(tileNode_);
    return true;
}

int BigMapBGContainer::tileWidth() {
    const float width = engine::Director::getInstance()->getWinSize().width;
    return static_cast<int>(width * GlobleSession::instance()->bigMapScaleX.load());
}

// With a tile width of 960 and 8 images, x = 0 gives {0, 1}, x = -100 gives {0, 1, 2}, x = -961
// gives {1, 2, 3} and x = -6720 gives {6, 7}.
std::vector<int> BigMapBGContainer::wantedTiles(float x, int tileWidth, int imageCount) {
    std::vector<int> wanted;
    // Keeps the division below from dividing by zero.
    if (tileWidth <= 0 || imageCount <= 0) return wanted;
    const int at = static_cast<int>(x);
    int k = std::abs(at / tileWidth);
    if (at % tileWidth != 0) ++k;
    if (k >= 1 && k - 1 < imageCount) wanted.push_back(k - 1);
    if (k < imageCount) wanted.push_back(k);
    if (k + 1 < imageCount) wanted.push_back(k + 1);
    return wanted;
}

void BigMapBGContainer::setPosition(const engine::Point& position) {
    const engine::Point whole(static_cast<float>(static_cast<int>(position.x)),
                              static_cast<float>(static_cast<int>(position.y)));
    NAK_UIContainer::setPosition(whole);
    layOutTiles(whole.x);
}

void BigMapBGContainer::layOutTiles(float x) {
    // Called from the base's construction before the tiles exist.
    if (tileNode_ == nullptr) return;
    const int width = tileWidth();
    const std::vector<int> wanted = wantedTiles(x, width, static_cast<int>(imageNames_.size()));
    std::vector<std::string> names;
    names.reserve(wanted.size());
    for (int index : wanted) names.push_back(imageNames_[static_cast<size_t>(index)]);

    // Only a wanted name that is not yet shown forces a rebuild. A set that merely shrinks, as
    // from {0, 1, 2} to {0, 1}, keeps its sprites.
    const bool changed = std::any_of(names.begin(), names.end(), [this](const std::string& name) {
        return std::find(shownTiles_.begin(), shownTiles_.end(), name) == shownTiles_.end();
    });
    if (changed) {
        tileNode_->removeAllChildren();
        for (size_t i = 0; i < wanted.size(); ++i) {
            engine::Sprite* sprite = createBGSprite(names[i]);
            if (sprite == nullptr) continue;
            ++createdSprites_;
            // The place is relative to the container, so it depends on the index alone: tile 3 at
            // width 960 stands at 2880 wherever the map is scrolled.
            sprite->setPosition(static_cast<float>(wanted[i] * width), 0);
            tileNode_->addChild(sprite);
        }
    }
    shownTiles_ = std::move(names);
}

engine::Sprite* BigMapBGContainer::createBGSprite(const std::string& imageName) {
    // The engine samples every texture unsmoothed (nearest), so the tiles' seams stay sharp
    // without a switch of their own.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(imageName);
    if (texture == nullptr) {
        engine::log("[BigMapBGContainer::createBGSprite]%s does not load", imageName.c_str());
        return nullptr;
    }
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint(engine::Point(0, 0));
    GlobleSession* session = GlobleSession::instance();
    // Read when the sprite is made, so a later change of the scale reaches only tiles built after
    // it.
    sprite->setScaleX(session->bigMapScaleX.load());
    sprite->setScaleY(session->bigMapScaleY.load());
    return sprite;
}
