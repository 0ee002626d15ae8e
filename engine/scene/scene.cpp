/*
 * Builds an autoreleased scene; init sets up the node base first, then sizes it from the director.
 */
#include "engine/scene/scene.h"

#include "engine/scene/director.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new Scene;
    scene->init();
    scene->autorelease();
    return scene;
}

bool Scene::init() {
    Node::init();
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
