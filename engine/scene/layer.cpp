/*
 * Ties touch registration to a node's life in the scene. The touch flag records the wish, and the
 * layer is registered with the director's dispatcher while it is both enabled and running: onEnter
 * and onExit handle the one change, setTouchEnabled the other.
 */
#include "engine/scene/layer.h"

#include "engine/scene/director.h"
#include "engine/scene/touchdispatcher.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer;
    layer->init();
    layer->autorelease();
    return layer;
}

bool Layer::init() {
    ColorNode::init();
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::onEnter() {
    // Registers ahead of the children, which enter inside ColorNode::onEnter.
    if (touchEnabled_) registerWithTouchDispatcher();
    ColorNode::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) unregisterFromTouchDispatcher();
    ColorNode::onExit();
}

void Layer::setTouchEnabled(bool enabled) {
    // An unchanged value must not register the layer a second time.
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    // Outside the scene the flag is enough, as onEnter acts on it later.
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterFromTouchDispatcher();
    }
}

void Layer::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kDefaultTouchPriority,
                                                                       true);
}

void Layer::refreshTouchRegistration() {
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    // Without this check a layer that takes no touches would become registered by the refresh.
    if (!dispatcher->isRegistered(this)) return;
    dispatcher->removeDelegate(this);
    // A virtual call, so a subclass's current terms are the ones used.
    registerWithTouchDispatcher();
}

void Layer::unregisterFromTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

}  // namespace engine
