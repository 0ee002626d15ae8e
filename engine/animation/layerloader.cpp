/*
 * Builds a Layer for each request and applies one flag itself; a flag with another name, or one
 * aimed at a node that is not a Layer, falls through to NodeLoader's handler, which may log it.
 */
#include "engine/animation/layerloader.h"

#include "engine/scene/layer.h"

namespace engine {

LayerLoader* LayerLoader::create() {
    auto* loader = new LayerLoader;
    loader->autorelease();
    return loader;
}

Node* LayerLoader::createCCNode(Node*, AnimationReader*) {
    return Layer::create();
}

void LayerLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name,
                                        bool value, AnimationReader* reader) {
    auto* layer = dynamic_cast<Layer*>(node);
    if (layer && name == "touchEnabled") {
        layer->setTouchEnabled(value);
    } else {
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}

}  // namespace engine
