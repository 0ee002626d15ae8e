// Makes lit sprites for the animation-file reader (class name "CCSpriteExtend"): the colour
// "lightColor" and the angle-typed "colorLevel" are its own, every other property goes to
// the sprite loader. Game thread only.
#pragma once

#include "engine/animation/spriteloader.h"

class CCSpriteExtendLoader : public engine::SpriteLoader {
public:
    static CCSpriteExtendLoader* create();
    const char* getClassName() const override { return "CCSpriteExtendLoader"; }
    engine::Node* createCCNode(engine::Node* parent, engine::AnimationReader* reader) override;
    void onHandlePropTypeColor3(engine::Node* node, engine::Node* parent, const std::string& name,
                                const engine::Color3B& color,
                                engine::AnimationReader* reader) override;
    void onHandlePropTypeDegrees(engine::Node* node, engine::Node* parent, const std::string& name,
                                 float degrees, engine::AnimationReader* reader) override;
};
