/*
 * Puts one sprite into a sortable node whose lower left corner is its position, and sorts it by
 * the middle of the picture.
 */
#include "battle/units/sceneimageobject.h"

#include "engine/base/log.h"
#include "engine/render/sprite.h"

SceneImageObject* SceneImageObject::createWithFileName(const std::string& path) {
    engine::Sprite* sprite = engine::Sprite::create(path);
    if (!sprite) {
        engine::log("[SceneImageObject.createWithFileName] image \"%s\" does not load",
                    path.c_str());
        return nullptr;
    }
    auto* node = new SceneImageObject();
    node->init();
    node->autorelease();
    node->setAnchorPoint(engine::Point(0, 0));
    sprite->setAnchorPoint(engine::Point(0, 0));
    node->addChild(sprite);
    // getSortPoint depends on this size: a 200 x 100 image at (50, 30) sorts at (150, 80).
    node->setContentSize(sprite->getContentSize());
    return node;
}

engine::Point SceneImageObject::getSortPoint() {
    const engine::Size size = getContentSize();
    return getPosition() + engine::Point(size.width / 2, size.height / 2);
}
