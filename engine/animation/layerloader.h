// Makes layers for the animation-file reader; knows "touchEnabled" and passes every other
// property on to the node loader. Game thread only.
#pragma once

#include "engine/animation/nodeloader.h"

namespace engine {

class LayerLoader : public NodeLoader {
public:
    static LayerLoader* create();
    const char* getClassName() const override { return "LayerLoader"; }
    Node* createCCNode(Node* parent, AnimationReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               AnimationReader* reader) override;
};

}  // namespace engine
