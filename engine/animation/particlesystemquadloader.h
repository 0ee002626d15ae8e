// Makes quad particle systems for the animation-file reader and gives them the particle
// settings by name ("emitterMode", "positionType", "posVar", "gravity", "emissionRate",
// "duration", "totalParticles", each of "life", "startSize", "endSize", "startSpin",
// "endSpin", "angle", "speed", "tangentialAccel", "radialAccel", "startRadius", "endRadius",
// "rotatePerSecond", "startSizeX", "endSizeX", "startSizeY", "endSizeY" with its variance,
// "startColor" and "endColor" with theirs, "blendFunc", "texture", "rotationIsDir",
// "useParticleSpeedModel"); other properties go on to the node loader. Game thread only.
#pragma once

#include "engine/animation/nodeloader.h"

namespace engine {

class ParticleSystemQuadLoader : public NodeLoader {
public:
    // The most particles a file may ask for; a larger "totalParticles" is refused with a log
    // line (the system keeps its count), so a file cannot make the reader allocate without
    // bound.
    static constexpr int kMaxFileParticles = 10000;

    static ParticleSystemQuadLoader* create();
    const char* getClassName() const override { return "ParticleSystemQuadLoader"; }
    Node* createCCNode(Node* parent, AnimationReader* reader) override;

    void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name,
                                        int value, AnimationReader* reader) override;
    void onHandlePropTypePoint(Node* node, Node* parent, const std::string& name,
                               const Point& point, AnimationReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                               AnimationReader* reader) override;
    void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                 AnimationReader* reader) override;
    void onHandlePropTypeFloatVar(Node* node, Node* parent, const std::string& name, float value,
                                  float variance, AnimationReader* reader) override;
    void onHandlePropTypeColor4FVar(Node* node, Node* parent, const std::string& name,
                                    const Color4F& color, const Color4F& variance,
                                    AnimationReader* reader) override;
    void onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name,
                                   const BlendFunc& blend, AnimationReader* reader) override;
    void onHandlePropTypeTexture(Node* node, Node* parent, const std::string& name,
                                 Texture2D* texture, AnimationReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               AnimationReader* reader) override;
};

}  // namespace engine
