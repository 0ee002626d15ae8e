/*
 * Passes two properties of an animation file to the lit sprite and leaves the rest to the base
 * loader. Both setters render at once from the stored values, and CCSpriteExtend::setTexture ends
 * in the same rendering, so colour, level and texture may arrive in any order.
 */
#include "ccbext/ccspriteextendloader.h"

#include "ccbext/ccspriteextend.h"

CCSpriteExtendLoader* CCSpriteExtendLoader::create() {
    auto* loader = new CCSpriteExtendLoader;
    loader->autorelease();
    return loader;
}

engine::Node* CCSpriteExtendLoader::createCCNode(engine::Node*, engine::AnimationReader*) {
    return CCSpriteExtend::create();
}

void CCSpriteExtendLoader::onHandlePropTypeColor3(engine::Node* node, engine::Node* parent,
                                                  const std::string& name,
                                                  const engine::Color3B& color,
                                                  engine::AnimationReader* reader) {
    // The cast gives null for a null node or one of another class, which then takes the base
    // handler even if the name matches.
    auto* sprite = dynamic_cast<CCSpriteExtend*>(node);
    if (sprite && name == "lightColor") {
        sprite->setLightColor(color);
        return;
    }
    engine::SpriteLoader::onHandlePropTypeColor3(node, parent, name, color, reader);
}

// The level comes in through the angle handler, but its number is passed on without conversion.
void CCSpriteExtendLoader::onHandlePropTypeDegrees(engine::Node* node, engine::Node* parent,
                                                   const std::string& name, float degrees,
                                                   engine::AnimationReader* reader) {
    auto* sprite = dynamic_cast<CCSpriteExtend*>(node);
    if (sprite && name == "colorLevel") {
        sprite->setColorLevel(degrees);
        return;
    }
    engine::SpriteLoader::onHandlePropTypeDegrees(node, parent, name, degrees, reader);
}
