/*
 * Creates the layer node and handles its blend function, leaving the rest to the inherited loader.
 */
#include "engine/animation/colorlayerloader.h"

#include "engine/scene/colorlayer.h"

namespace engine {

ColorLayerLoader* ColorLayerLoader::create() {
    auto* loader = new ColorLayerLoader;
    loader->autorelease();
    return loader;
}

Node* ColorLayerLoader::createCCNode(Node*, AnimationReader*) {
    return ColorLayer::create(Color4B(255, 255, 255, 255));
}

void ColorLayerLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name,
                                                 const BlendFunc& blend, AnimationReader* reader) {
    auto* layer = dynamic_cast<ColorLayer*>(node);
    // Both the node's type and the name must match; a node that is no colour layer, or another
    // name, goes to the inherited handler.
    if (layer && name == "blendFunc") {
        layer->setBlendFunc(blend);
    } else {
        LayerLoader::onHandlePropTypeBlendFunc(node, parent, name, blend, reader);
    }
}

}  // namespace engine
