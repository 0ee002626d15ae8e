// Makes sprites for the animation-file reader; knows "displayFrame", "flip" and "blendFunc"
// and passes every other property (colour, opacity, placement) on to the node loader. Game
// thread only.
#pragma once

#include "engine/animation/nodeloader.h"

namespace engine {

class SpriteLoader : public NodeLoader {
public:
    static SpriteLoader* create();
    const char* getClassName() const override { return "SpriteLoader"; }
    Node* createCCNode(Node* parent, AnimationReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                     SpriteFrame* frame, AnimationReader* reader) override;
    void onHandlePropTypeFlip(Node* node, Node* parent, const std::string& name, bool flipX,
                              bool flipY, AnimationReader* reader) override;
    void onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name,
                                   const BlendFunc& blend, AnimationReader* reader) override;
};

}  // namespace engine
