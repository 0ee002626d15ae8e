// Makes extended particle systems for the animation-file reader (class name
// "CCParticleSystemQuadExt"). Besides the engine's particle settings it knows
// "particleAnthorPoint", "intervalTime", "keyRatelife1" to "keyRatelife4", "splitX",
// "splitY", the stage settings "life1_SizeX" ... "life4_Color" (with their variances),
// "active", "randomFrameMode" and "useRectParticle". Game thread only.
#pragma once

#include "engine/animation/particlesystemquadloader.h"

class ParticleSystemExtLoader : public engine::ParticleSystemQuadLoader {
public:
    static ParticleSystemExtLoader* create();
    const char* getClassName() const override { return "ParticleSystemExtLoader"; }
    engine::Node* createCCNode(engine::Node* parent, engine::AnimationReader* reader) override;
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const std::string& name,
                               const engine::Point& point,
                               engine::AnimationReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& name,
                               float value, engine::AnimationReader* reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const std::string& name,
                                 int value, engine::AnimationReader* reader) override;
    void onHandlePropTypeFloatVar(engine::Node* node, engine::Node* parent, const std::string& name,
                                  float value, float variance,
                                  engine::AnimationReader* reader) override;
    void onHandlePropTypeColor4FVar(engine::Node* node, engine::Node* parent,
                                    const std::string& name, const engine::Color4F& color,
                                    const engine::Color4F& variance,
                                    engine::AnimationReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& name,
                               bool value, engine::AnimationReader* reader) override;
};
