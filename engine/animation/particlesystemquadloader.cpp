/*
 * Turns the reader's property callbacks, one handler for each kind of value, into setter calls on
 * the particle system that createCCNode made. A handler casts the node, compares the property name
 * and either calls a setter or hands the unchanged arguments to the same handler of NodeLoader, so
 * a node of another type and an unknown name take the same way out. The loader adds no fields of
 * its own; what is read ends up in the node. Labelled and plain integers are range-checked first,
 * while floats, points, colours and blend factors are passed on as they come.
 */
#include "engine/animation/particlesystemquadloader.h"

#include "engine/base/log.h"
#include "engine/particles/particlesystemquad.h"

namespace engine {

namespace {

using FloatSetter = void (ParticleSystem::*)(float);

// The settings that come as a value and its variance.
struct FloatPair {
    // Compared by content with the reader's property name, so spelling and case must match
    // exactly.
    const char* name;
    // Both setters are members of the base ParticleSystem, so a row works for whatever node passes
    // the handler's cast, not only for quad systems.
    FloatSetter value;
    FloatSetter variance;
};

// Searched from the top by onHandlePropTypeFloatVar, and the first match ends the search, so a
// second row with the same name would never be reached. Whole names are compared, which keeps
// "startSize" apart from "startSizeX". A further float with a variance needs only a row here.
const FloatPair kFloatPairs[] = {
    {"life", &ParticleSystem::setLife, &ParticleSystem::setLifeVar},
    {"startSize", &ParticleSystem::setStartSize, &ParticleSystem::setStartSizeVar},
    {"endSize", &ParticleSystem::setEndSize, &ParticleSystem::setEndSizeVar},
    {"startSpin", &ParticleSystem::setStartSpin, &ParticleSystem::setStartSpinVar},
    {"endSpin", &ParticleSystem::setEndSpin, &ParticleSystem::setEndSpinVar},
    {"angle", &ParticleSystem::setAngle, &ParticleSystem::setAngleVar},
    {"speed", &ParticleSystem::setSpeed, &ParticleSystem::setSpeedVar},
    {"tangentialAccel", &ParticleSystem::setTangentialAccel,
     &ParticleSystem::setTangentialAccelVar},
    {"radialAccel", &ParticleSystem::setRadialAccel, &ParticleSystem::setRadialAccelVar},
    {"startRadius", &ParticleSystem::setStartRadius, &ParticleSystem::setStartRadiusVar},
    {"endRadius", &ParticleSystem::setEndRadius, &ParticleSystem::setEndRadiusVar},
    {"rotatePerSecond", &ParticleSystem::setRotatePerSecond,
     &ParticleSystem::setRotatePerSecondVar},
    {"startSizeX", &ParticleSystem::setStartSizeX, &ParticleSystem::setStartSizeXVar},
    {"endSizeX", &ParticleSystem::setEndSizeX, &ParticleSystem::setEndSizeXVar},
    {"startSizeY", &ParticleSystem::setStartSizeY, &ParticleSystem::setStartSizeYVar},
    {"endSizeY", &ParticleSystem::setEndSizeY, &ParticleSystem::setEndSizeYVar},
};

}  // namespace

// The new loader is handed to autorelease, so the caller does not delete it and must retain it to
// keep it.
ParticleSystemQuadLoader* ParticleSystemQuadLoader::create() {
    auto* loader = new ParticleSystemQuadLoader;
    loader->autorelease();
    return loader;
}

// Neither argument is used: the node is returned unattached and with its default settings, and the
// handlers below fill it in afterwards.
Node* ParticleSystemQuadLoader::createCCNode(Node*, AnimationReader*) {
    return ParticleSystemQuad::create();
}

void ParticleSystemQuadLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent,
                                                              const std::string& name, int value,
                                                              AnimationReader* reader) {
    auto* system = dynamic_cast<ParticleSystem*>(node);
    if (system && name == "emitterMode") {
        // The cast to Mode checks nothing, so the range is tested before it. A value of 2 is
        // logged and the system keeps its mode; it is not offered to NodeLoader, because the name
        // was already recognised.
        if (value == 0 || value == 1) {
            system->setEmitterMode(static_cast<ParticleSystem::Mode>(value));
        } else {
            log("[ParticleSystemQuadLoader] unknown emitter mode %d ignored", value);
        }
    } else if (system && name == "positionType") {
        // Same guard for three positions: 0, 1 and 2 are cast and set, while -1 or 3 leaves the
        // current type in place.
        if (value >= 0 && value <= 2) {
            system->setPositionType(static_cast<ParticleSystem::PositionType>(value));
        } else {
            log("[ParticleSystemQuadLoader] unknown position type %d ignored", value);
        }
    } else {
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
    }
}

void ParticleSystemQuadLoader::onHandlePropTypePoint(Node* node, Node* parent,
                                                     const std::string& name, const Point& point,
                                                     AnimationReader* reader) {
    auto* system = dynamic_cast<ParticleSystem*>(node);
    if (system && name == "posVar") {
        system->setPosVar(point);
    } else if (system && name == "gravity") {
        system->setGravity(point);
    } else {
        NodeLoader::onHandlePropTypePoint(node, parent, name, point, reader);
    }
}

// Matches only the floats that have no variance. A "life" arriving as a plain float would go to
// NodeLoader, because kFloatPairs is consulted only in onHandlePropTypeFloatVar.
void ParticleSystemQuadLoader::onHandlePropTypeFloat(Node* node, Node* parent,
                                                     const std::string& name, float value,
                                                     AnimationReader* reader) {
    auto* system = dynamic_cast<ParticleSystem*>(node);
    if (system && name == "emissionRate") {
        system->setEmissionRate(value);
    } else if (system && name == "duration") {
        system->setDuration(value);
    } else {
        NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
    }
}

void ParticleSystemQuadLoader::onHandlePropTypeInteger(Node* node, Node* parent,
                                                       const std::string& name, int value,
                                                       AnimationReader* reader) {
    auto* system = dynamic_cast<ParticleSystem*>(node);
    if (system && name == "totalParticles") {
        // Negative counts need a test of their own: -1 passes the upper limit, and the cast to
        // unsigned below would turn it into a huge count. With both tests, 0 and 10000 are
        // accepted and 10001 is refused.
        if (value < 0) {
            log("[ParticleSystemQuadLoader] negative particle count %d ignored", value);
        } else if (value > kMaxFileParticles) {
            log("[ParticleSystemQuadLoader] particle count %d ignored (at most %d)", value,
                kMaxFileParticles);
        } else {
            system->setTotalParticles(static_cast<unsigned int>(value));
        }
    } else {
        NodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
}

// Looks the name up in kFloatPairs and calls the two setters of the row through member pointers.
// For "speed" with 120 and 20 this is setSpeed(120), then setSpeedVar(20).
void ParticleSystemQuadLoader::onHandlePropTypeFloatVar(Node* node, Node* parent,
                                                        const std::string& name, float value,
                                                        float variance, AnimationReader* reader) {
    if (auto* system = dynamic_cast<ParticleSystem*>(node)) {
        for (const FloatPair& pair : kFloatPairs) {
            if (name == pair.name) {
                (system->*pair.value)(value);
                (system->*pair.variance)(variance);
                // Leaving here keeps a matched property away from the NodeLoader call below, which
                // is reached only when the cast failed or no row matched.
                return;
            }
        }
    }
    NodeLoader::onHandlePropTypeFloatVar(node, parent, name, value, variance, reader);
}

// The colours are matched by hand because the setters in kFloatPairs take a single float.
void ParticleSystemQuadLoader::onHandlePropTypeColor4FVar(Node* node, Node* parent,
                                                          const std::string& name,
                                                          const Color4F& color,
                                                          const Color4F& variance,
                                                          AnimationReader* reader) {
    auto* system = dynamic_cast<ParticleSystem*>(node);
    if (system && name == "startColor") {
        system->setStartColor(color);
        system->setStartColorVar(variance);
    } else if (system && name == "endColor") {
        system->setEndColor(color);
        system->setEndColorVar(variance);
    } else {
        NodeLoader::onHandlePropTypeColor4FVar(node, parent, name, color, variance, reader);
    }
}

void ParticleSystemQuadLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent,
                                                         const std::string& name,
                                                         const BlendFunc& blend,
                                                         AnimationReader* reader) {
    auto* system = dynamic_cast<ParticleSystem*>(node);
    if (system && name == "blendFunc") {
        system->setBlendFunc(blend);
    } else {
        NodeLoader::onHandlePropTypeBlendFunc(node, parent, name, blend, reader);
    }
}

void ParticleSystemQuadLoader::onHandlePropTypeTexture(Node* node, Node* parent,
                                                       const std::string& name, Texture2D* texture,
                                                       AnimationReader* reader) {
    // This cast asks for ParticleSystemQuad, where the other handlers accept any ParticleSystem,
    // so a system that is not a quad one has its "texture" passed to NodeLoader.
    auto* system = dynamic_cast<ParticleSystemQuad*>(node);
    if (system && name == "texture") {
        system->setTexture(texture);
    } else {
        NodeLoader::onHandlePropTypeTexture(node, parent, name, texture, reader);
    }
}

void ParticleSystemQuadLoader::onHandlePropTypeCheck(Node* node, Node* parent,
                                                     const std::string& name, bool value,
                                                     AnimationReader* reader) {
    auto* system = dynamic_cast<ParticleSystem*>(node);
    if (system && name == "rotationIsDir") {
        system->setRotationIsDir(value);
    } else if (system && name == "useParticleSpeedModel") {
        system->setUseParticleSpeedModel(value);
    } else {
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}

}  // namespace engine
