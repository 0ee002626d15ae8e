/*
 * Creates sprites and applies three of their properties, each arriving through its own handler. A
 * handler acts only when the node really is a Sprite and the name matches; otherwise the call
 * continues, unchanged, in NodeLoader.
 */
#include "engine/animation/spriteloader.h"

#include "engine/render/sprite.h"

namespace engine {

SpriteLoader* SpriteLoader::create() {
    auto* loader = new SpriteLoader;
    loader->autorelease();
    return loader;
}

// The sprite starts without a frame and is not added to the parent here; its picture comes later
// through "displayFrame".
Node* SpriteLoader::createCCNode(Node*, AnimationReader*) {
    return Sprite::create();
}

void SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                               SpriteFrame* frame, AnimationReader* reader) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (sprite && name == "displayFrame") {
        sprite->setDisplayFrame(frame);
    } else {
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
    }
}

void SpriteLoader::onHandlePropTypeFlip(Node* node, Node* parent, const std::string& name,
                                        bool flipX, bool flipY, AnimationReader* reader) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (sprite && name == "flip") {
        // One property carries both axes and both are set each time, so a false clears an earlier
        // flip on that axis.
        sprite->setFlipX(flipX);
        sprite->setFlipY(flipY);
    } else {
        NodeLoader::onHandlePropTypeFlip(node, parent, name, flipX, flipY, reader);
    }
}

void SpriteLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name,
                                             const BlendFunc& blend, AnimationReader* reader) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (sprite && name == "blendFunc") {
        sprite->setBlendFunc(blend);
    } else {
        NodeLoader::onHandlePropTypeBlendFunc(node, parent, name, blend, reader);
    }
}

}  // namespace engine
