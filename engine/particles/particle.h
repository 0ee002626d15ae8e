// One live particle of a particle system and the settings of one life stage. A particle is
// born with its values at a few key points of its life (birth, the enabled stages, death)
// and moves between them linearly. A system that needs more per particle derives its own
// record from Particle and makes it in `ParticleSystem::newParticleRecord`. Plain values;
// game thread only.
#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

// The settings of one intermediate stage of a particle's life: from the start values the
// particle moves to these at the key rate (a fraction of its life), then on to the next stage
// or the end values.
class ParticleStage {
public:
    float keyRate = 0;
    bool enabled = false;
    Color4F color;
    Color4F colorVar;
    float sizeX = 0;
    float sizeXVar = 0;
    float sizeY = 0;
    float sizeYVar = 0;
    float spin = 0;
    float spinVar = 0;
    float speed = 0;
    float speedVar = 0;
};

class Particle {
public:
    // Birth, up to four stages, death.
    static constexpr int kMaxKeys = 6;

    virtual ~Particle() = default;

    // Where the particle is, relative to the system's source, and where the system stood at
    // the particle's birth (for free and relative positions).
    Point pos;
    Point startPos;
    Color4F color;
    float size = 0;
    float sizeX = 0;
    float sizeY = 0;
    // Degrees, clockwise.
    float rotation = 0;
    float timeToLive = 0;
    float life = 0;

    // Gravity mode: velocity and accelerations.
    Point dir;
    float radialAccel = 0;
    float tangentialAccel = 0;
    // Radius mode: the centre the particle circles (where it was born), its angle (radians)
    // and radius around it, and their changes a second.
    Point centre;
    float angle = 0;
    float degreesPerSecond = 0;
    float radius = 0;
    float deltaRadius = 0;

    // The values at the key points of the particle's life (fractions from 0 to 1).
    int keyCount = 0;
    float keyTime[kMaxKeys] = {};
    Color4F keyColor[kMaxKeys];
    float keySize[kMaxKeys] = {};
    float keySizeX[kMaxKeys] = {};
    float keySizeY[kMaxKeys] = {};
    float keySpin[kMaxKeys] = {};
    float keySpeed[kMaxKeys] = {};

    // For systems whose texture is cut into tiles: the tile shown, the seconds left on it,
    // and whether a rotated particle turns about its own centre.
    unsigned int tileIndex = 0;
    float tileTime = 0;
    bool rotateAroundSelf = false;
};

}  // namespace engine
