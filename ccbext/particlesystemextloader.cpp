/*
 * Applies the properties of an animation file to an extended particle system. Settings that repeat
 * for each life stage stand in tables pairing a name with member-function pointers, which the
 * handlers search from the top; single settings are compared directly. Each handler first checks
 * the node's class with dynamic_cast, and a property it doesn't recognise goes on to the
 * ParticleSystemQuadLoader handler of the same property type.
 */
#include "ccbext/particlesystemextloader.h"

#include <string>

#include "ccbext/ccbpparticlesystemext.h"

namespace {

using Ext = CCBPParticleSystemExt;
using FloatSetter = void (Ext::*)(float);
using ColorSetter = void (Ext::*)(const engine::Color4F&);

// A stage setting with its variance, by the name files give it.
struct StageFloat {
    const char* name;
    FloatSetter value;
    FloatSetter variance;
};

// Makes the four rows of stage N. #N puts the digit into the name and ##N## puts it into the
// setters, so 2 gives "life2_SizeX" with setLife2_SizeX and setLife2_SizeXVar. The argument must
// be the digit itself, because # and ## use it without expanding macros. No comma follows the last
// row, so each use needs one before the next.
#define CCBP_STAGE_FLOATS(N)                                                         \
    {"life" #N "_SizeX", &Ext::setLife##N##_SizeX, &Ext::setLife##N##_SizeXVar},     \
        {"life" #N "_SizeY", &Ext::setLife##N##_SizeY, &Ext::setLife##N##_SizeYVar}, \
        {"life" #N "_Spin", &Ext::setLife##N##_Spin, &Ext::setLife##N##_SpinVar}, {  \
        "life" #N "_Speed", &Ext::setLife##N##_Speed, &Ext::setLife##N##_SpeedVar    \
    }

// Sixteen rows, four for each stage. A further stage needs setters in Ext that follow the macro's
// naming pattern.
const StageFloat kStageFloats[] = {CCBP_STAGE_FLOATS(1), CCBP_STAGE_FLOATS(2), CCBP_STAGE_FLOATS(3),
                                   CCBP_STAGE_FLOATS(4)};

// Separate from StageFloat because a member pointer's type includes the parameter, and these
// setters take a Color4F by reference.
struct StageColor {
    const char* name;
    ColorSetter value;
    ColorSetter variance;
};

// The setters all have one type, so the compiler accepts a row whose name, value and variance
// belong to different stages; keep the three in step when editing.
const StageColor kStageColors[] = {
    {"life1_Color", &Ext::setLife1_Color, &Ext::setLife1_ColorVar},
    {"life2_Color", &Ext::setLife2_Color, &Ext::setLife2_ColorVar},
    {"life3_Color", &Ext::setLife3_Color, &Ext::setLife3_ColorVar},
    {"life4_Color", &Ext::setLife4_Color, &Ext::setLife4_ColorVar},
};

// These rates have no variance, so a row holds one setter and the search is done in
// onHandlePropTypeFloat, not in onHandlePropTypeFloatVar.
const struct {
    const char* name;
    FloatSetter setter;
} kKeyRates[] = {{"keyRatelife1", &Ext::setKeyRatelife1},
                 {"keyRatelife2", &Ext::setKeyRatelife2},
                 {"keyRatelife3", &Ext::setKeyRatelife3},
                 {"keyRatelife4", &Ext::setKeyRatelife4}};

}  // namespace

ParticleSystemExtLoader* ParticleSystemExtLoader::create() {
    auto* loader = new ParticleSystemExtLoader;
    loader->autorelease();
    return loader;
}

engine::Node* ParticleSystemExtLoader::createCCNode(engine::Node*, engine::AnimationReader*) {
    return CCBPParticleSystemExt::create();
}

void ParticleSystemExtLoader::onHandlePropTypePoint(engine::Node* node, engine::Node* parent,
                                                    const std::string& name,
                                                    const engine::Point& point,
                                                    engine::AnimationReader* reader) {
    auto* system = dynamic_cast<Ext*>(node);
    if (system && name == "particleAnthorPoint") {
        system->setParticleAnthorPoint(point);
        return;
    }
    ParticleSystemQuadLoader::onHandlePropTypePoint(node, parent, name, point, reader);
}

// Tries the single name first, then the key rates. A match returns at once, so the base handler
// gets only what neither of them took.
void ParticleSystemExtLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent,
                                                    const std::string& name, float value,
                                                    engine::AnimationReader* reader) {
    if (auto* system = dynamic_cast<Ext*>(node)) {
        if (name == "intervalTime") {
            system->setIntervalTime(value);
            return;
        }
        for (const auto& rate : kKeyRates) {
            // As name is a std::string, this compares the characters and not the pointers.
            if (name == rate.name) {
                (system->*rate.setter)(value);
                return;
            }
        }
    }
    ParticleSystemQuadLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

// The class check is part of both conditions, so "splitX" on a node of another class still reaches
// the base handler in the last branch.
void ParticleSystemExtLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                      const std::string& name, int value,
                                                      engine::AnimationReader* reader) {
    auto* system = dynamic_cast<Ext*>(node);
    if (system && name == "splitX") {
        system->setSplitX(value);
    } else if (system && name == "splitY") {
        system->setSplitY(value);
    } else {
        ParticleSystemQuadLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
}

// A match sets both halves of the setting, value first. "life2_Speed" with value 10 and variance 3
// is found in the eighth row and calls setLife2_Speed(10), then setLife2_SpeedVar(3).
void ParticleSystemExtLoader::onHandlePropTypeFloatVar(engine::Node* node, engine::Node* parent,
                                                       const std::string& name, float value,
                                                       float variance,
                                                       engine::AnimationReader* reader) {
    if (auto* system = dynamic_cast<Ext*>(node)) {
        for (const StageFloat& setting : kStageFloats) {
            if (name == setting.name) {
                (system->*setting.value)(value);
                (system->*setting.variance)(variance);
                return;
            }
        }
    }
    ParticleSystemQuadLoader::onHandlePropTypeFloatVar(node, parent, name, value, variance, reader);
}

// Works like the float version but searches kStageColors, so a stage colour is recognised only
// when the file stores it as a colour with variance.
void ParticleSystemExtLoader::onHandlePropTypeColor4FVar(engine::Node* node, engine::Node* parent,
                                                         const std::string& name,
                                                         const engine::Color4F& color,
                                                         const engine::Color4F& variance,
                                                         engine::AnimationReader* reader) {
    if (auto* system = dynamic_cast<Ext*>(node)) {
        for (const StageColor& setting : kStageColors) {
            if (name == setting.name) {
                (system->*setting.value)(color);
                (system->*setting.variance)(variance);
                return;
            }
        }
    }
    ParticleSystemQuadLoader::onHandlePropTypeColor4FVar(node, parent, name, color, variance,
                                                         reader);
}

// Exactly one call results: one of the three setters, or the base handler.
void ParticleSystemExtLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                                    const std::string& name, bool value,
                                                    engine::AnimationReader* reader) {
    auto* system = dynamic_cast<Ext*>(node);
    if (system && name == "active") {
        system->setActive(value);
    } else if (system && name == "randomFrameMode") {
        system->setRandomFrameMode(value);
    } else if (system && name == "useRectParticle") {
        system->setUseRectParticle(value);
    } else {
        ParticleSystemQuadLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}
