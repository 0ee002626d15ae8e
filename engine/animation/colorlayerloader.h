// Makes colour layers (white and opaque until the file says otherwise) for the
// animation-file reader; knows "blendFunc" and passes every other property on to the layer
// loader. Game thread only.
#pragma once

#include "engine/animation/layerloader.h"

namespace engine {

class ColorLayerLoader : public LayerLoader {
public:
    static ColorLayerLoader* create();
    const char* getClassName() const override { return "ColorLayerLoader"; }
    Node* createCCNode(Node* parent, AnimationReader* reader) override;
    void onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name,
                                   const BlendFunc& blend, AnimationReader* reader) override;
};

}  // namespace engine
