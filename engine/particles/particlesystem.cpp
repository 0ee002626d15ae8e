/*
 * Simulates particles in a pool of records made ahead of time, of which the first particleCount_
 * are alive. Each update ages, moves and draws the live ones, swaps the dead behind the live
 * range, and then spends saved-up time on births. A birth draws its random values once, including
 * those at the key points of the particle's life; later steps only interpolate between them by the
 * fraction of life spent. Gravity mode integrates a velocity, while radius mode computes the
 * position from an angle and a radius.
 */
#include "engine/particles/particlesystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

float radians(float degrees) {
    return degrees * kPi / 180;
}

float degrees(float radians) {
    return radians * 180 / kPi;
}

float clamp01(float value) {
    return std::max(0.0f, std::min(value, 1.0f));
}

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// A birth or a death within this many seconds of a step's time counts as due in that step,
// so that rates that are whole numbers of frames give their births on the expected frame.
constexpr double kTimeTolerance = 1e-6;

// getStage answers by reference, so its fallback has to outlive the call.
const ParticleStage kNoStage;

}  // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init() {
    return initWithTotalParticles(kDefaultTotalParticles);
}

bool ParticleSystem::initWithTotalParticles(unsigned int count) {
    Node::init();
    setTotalParticles(count);
    // Stepped by the scheduler once per frame, paused while the system is not running.
    scheduleUpdateWithPriority(1);
    return true;
}

// --- Running ---

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    // The records are only marked as spent here; update takes them out of the live range, which
    // keeps all removal in one place.
    for (unsigned int i = 0; i < particleCount_; ++i) particles_[i]->timeToLive = 0;
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

// Growing adds records behind the live range; shrinking destroys those past the new count, live or
// not. With 10 alive, a count of 6 leaves the first 6 alive. newParticleRecord is virtual, so the
// pool is filled from init rather than the constructor, where a subclass's override would not be
// reached.
void ParticleSystem::setTotalParticles(unsigned int count) {
    std::size_t had = particles_.size();
    particles_.resize(count);
    for (std::size_t i = had; i < count; ++i) particles_[i] = newParticleRecord();
    totalParticles_ = count;
    particleCount_ = std::min(particleCount_, count);
}

void ParticleSystem::setStage(int stage, const ParticleStage& settings) {
    if (stage < 1 || stage > kStageCount) {
        log("[ParticleSystem::setStage] no stage %d (stages are 1 to %d)", stage, kStageCount);
        return;
    }
    stages_[stage - 1] = settings;
}

const ParticleStage& ParticleSystem::getStage(int stage) const {
    if (stage < 1 || stage > kStageCount) {
        log("[ParticleSystem::getStage] no stage %d (stages are 1 to %d)", stage, kStageCount);
        return kNoStage;
    }
    return stages_[stage - 1];
}

// Shifts the generator's output to start at zero, scales it to 0 to 1 and stretches that to -1 to
// 1, so a draw halfway through the span gives 0. Each call advances the generator, so adding or
// removing a draw anywhere changes what a given seed produces afterwards.
float ParticleSystem::random11() {
    double span = static_cast<double>(random_.max() - random_.min());
    return static_cast<float>((random_() - random_.min()) / span * 2 - 1);
}

std::unique_ptr<Particle> ParticleSystem::newParticleRecord() {
    return std::make_unique<Particle>();
}

// --- Birth ---

void ParticleSystem::addParticle() {
    if (particleCount_ >= totalParticles_) return;
    Particle& particle = *particles_[particleCount_];
    initParticle(particle);
    ++particleCount_;
}

Point ParticleSystem::emitterOrigin() const {
    switch (positionType_) {
        case PositionType::Free:
            return convertToWorldSpace(Point(0, 0));
        case PositionType::Relative:
            return getPosition();
        case PositionType::Grouped:
            break;
    }
    return Point();
}

void ParticleSystem::initParticle(Particle& p) {
    // A variance larger than the life can give a negative sum, which becomes zero. Such a particle
    // is drawn once at birth and dies in the next step.
    p.life = std::max(0.0f, life_ + lifeVar_ * random11());
    p.timeToLive = p.life;
    p.pos = Point(sourcePosition_.x + posVar_.x * random11(),
                  sourcePosition_.y + posVar_.y * random11());
    p.startPos = emitterOrigin();
    // The keys must be filled first, as the birth values and the launch speed below are read from
    // key 0.
    fillKeys(p);
    p.color = p.keyColor[0];
    p.size = p.keySize[0];
    p.sizeX = p.keySizeX[0];
    p.sizeY = p.keySizeY[0];
    p.rotation = p.keySpin[0];

    float direction = radians(angle_ + angleVar_ * random11());
    if (mode_ == Mode::Gravity) {
        p.dir = Point(std::cos(direction), std::sin(direction)) * p.keySpeed[0];
        p.radialAccel = radialAccel_ + radialAccelVar_ * random11();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * random11();
        // Directions run counter-clockwise and rotations clockwise, hence the sign: flying
        // straight up at 90 degrees gives a rotation of -90.
        if (rotationIsDir_) p.rotation = -degrees(direction);
    } else {
        float start = startRadius_ + startRadiusVar_ * random11();
        float end = endRadius_ == kStartRadiusEqualToEndRadius
                        ? start
                        : endRadius_ + endRadiusVar_ * random11();
        p.radius = start;
        // Radius change per second: from 100 to 20 over a life of 4 seconds is -20. A zero life
        // would divide by zero.
        p.deltaRadius = p.life > 0 ? (end - start) / p.life : 0;
        p.angle = direction;
        // Held in radians a second, since moveParticle adds it straight to the angle.
        p.degreesPerSecond = radians(rotatePerSecond_ + rotatePerSecondVar_ * random11());
        p.centre = p.pos;
        p.pos = p.centre + Point(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    p.tileIndex = 0;
    p.tileTime = 0;
    p.rotateAroundSelf = false;
}

// Writes the birth key, the usable stages sorted by key rate, and the death key. Stages at 0.7 and
// 0.3 give the key times 0, 0.3, 0.7, 1 and a keyCount of 4. The key arrays have room for
// kStageCount stages plus birth and death, so a larger kStageCount needs a larger kMaxKeys too.
void ParticleSystem::fillKeys(Particle& p) {
    auto color = [this](const Color4F& base, const Color4F& variance) {
        return Color4F(
            clamp01(base.r + variance.r * random11()), clamp01(base.g + variance.g * random11()),
            clamp01(base.b + variance.b * random11()), clamp01(base.a + variance.a * random11()));
    };
    auto size = [this](float base, float variance) {
        return std::max(0.0f, base + variance * random11());
    };
    auto endSize = [&size](float start, float base, float variance) {
        // The marker copies this particle's own birth size, variance included, so its size does
        // not drift towards a second random value.
        return base == kStartSizeEqualToEndSize ? start : size(base, variance);
    };

    int keys = 0;
    p.keyTime[0] = 0;
    p.keyColor[0] = color(startColor_, startColorVar_);
    p.keySize[0] = size(startSize_, startSizeVar_);
    p.keySizeX[0] = size(startSizeX_, startSizeXVar_);
    p.keySizeY[0] = size(startSizeY_, startSizeYVar_);
    p.keySpin[0] = startSpin_ + startSpinVar_ * random11();
    p.keySpeed[0] = speed_ + speedVar_ * random11();
    ++keys;

    const ParticleStage* order[kStageCount];
    int staged = 0;
    for (const ParticleStage& stage : stages_) {
        if (stage.enabled && stage.keyRate > 0 && stage.keyRate < 1) order[staged++] = &stage;
    }
    // The stable sort keeps stages with equal key rates in the order of their numbers.
    std::stable_sort(order, order + staged, [](const ParticleStage* a, const ParticleStage* b) {
        return a->keyRate < b->keyRate;
    });
    for (int i = 0; i < staged; ++i) {
        const ParticleStage& stage = *order[i];
        p.keyTime[keys] = stage.keyRate;
        p.keyColor[keys] = color(stage.color, stage.colorVar);
        p.keySizeX[keys] = size(stage.sizeX, stage.sizeXVar);
        p.keySizeY[keys] = size(stage.sizeY, stage.sizeYVar);
        // A square particle takes the stage's x size.
        p.keySize[keys] = p.keySizeX[keys];
        p.keySpin[keys] = stage.spin + stage.spinVar * random11();
        p.keySpeed[keys] = stage.speed + stage.speedVar * random11();
        ++keys;
    }

    p.keyTime[keys] = 1;
    p.keyColor[keys] = color(endColor_, endColorVar_);
    p.keySize[keys] = endSize(p.keySize[0], endSize_, endSizeVar_);
    p.keySizeX[keys] = endSize(p.keySizeX[0], endSizeX_, endSizeXVar_);
    p.keySizeY[keys] = endSize(p.keySizeY[0], endSizeY_, endSizeYVar_);
    p.keySpin[keys] = endSpin_ + endSpinVar_ * random11();
    // There is no end speed setting, so the speed of the last stage, or of birth without stages,
    // is held until death.
    p.keySpeed[keys] = p.keySpeed[keys - 1];
    ++keys;
    p.keyCount = keys;
}

// Finds the pair of keys around the fraction of life spent and blends them. With key times 0, 0.3,
// 0.7, 1, a life of 2 and 1 second left, f is 0.5, k stops at 1 and t is (0.5 - 0.3) / 0.4 = 0.5.
// The search ends at the last pair, so k + 1 stays a valid key.
void ParticleSystem::sampleKeys(Particle& p) const {
    float f = p.life > 0 ? 1 - p.timeToLive / p.life : 1;
    f = clamp01(f);
    int k = 0;
    while (k + 2 < p.keyCount && f > p.keyTime[k + 1]) ++k;
    float span = p.keyTime[k + 1] - p.keyTime[k];
    float t = span > 0 ? clamp01((f - p.keyTime[k]) / span) : 1;
    const Color4F& from = p.keyColor[k];
    const Color4F& to = p.keyColor[k + 1];
    p.color = Color4F(lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t),
                      lerp(from.a, to.a, t));
    p.size = std::max(0.0f, lerp(p.keySize[k], p.keySize[k + 1], t));
    p.sizeX = std::max(0.0f, lerp(p.keySizeX[k], p.keySizeX[k + 1], t));
    p.sizeY = std::max(0.0f, lerp(p.keySizeY[k], p.keySizeY[k + 1], t));
    if (!(rotationIsDir_ && mode_ == Mode::Gravity)) {
        p.rotation = lerp(p.keySpin[k], p.keySpin[k + 1], t);
    }
    if (speedModel_ && mode_ == Mode::Gravity) {
        float speed = lerp(p.keySpeed[k], p.keySpeed[k + 1], t);
        float length = p.dir.getLength();
        // Rescaling changes the speed and keeps the heading; a zero velocity has no heading and is
        // left alone.
        if (length > 0) p.dir = p.dir * (speed / length);
    }
}

// --- Step ---

void ParticleSystem::update(float dt) {
    // A NaN added to the emission counter or to a particle's time would never leave it again.
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    // A step may remove the system from its parent (auto-remove) and so release it.
    retain();
    // The node does not move during a step, so its origin is found once, not per particle.
    const Point origin = emitterOrigin();
    particleIdx_ = 0;
    while (particleIdx_ < particleCount_) {
        Particle& p = *particles_[particleIdx_];
        p.timeToLive -= dt;
        if (p.timeToLive > kTimeTolerance) {
            moveParticle(p, dt);
            drawParticle(p, origin, dt);
            ++particleIdx_;
            continue;
        }
        // The dead particle's record goes to the end of the live ones, to be reborn.
        if (particleIdx_ != particleCount_ - 1) {
            std::swap(particles_[particleIdx_], particles_[particleCount_ - 1]);
        }
        // The index is not advanced, because its slot now holds the particle swapped in, which has
        // not been stepped yet.
        --particleCount_;
        if (particleCount_ == 0 && autoRemoveOnFinish_ && !active_) {
            unscheduleUpdate();
            if (getParent()) getParent()->removeChild(this, true);
            // This may destroy the system, so no member may be touched after it.
            release();
            return;
        }
    }

    // Particles born in this step start at their birth values: they move from the next one.
    if (active_ && emissionRate_ > 0) {
        // Seconds between two births. At 20 births a second a step of 0.1 has an interval of 0.05
        // and gives two.
        double rate = 1.0 / emissionRate_;
        // A full system saves no time, so a freed place is not followed by a burst of overdue
        // births.
        if (particleCount_ < totalParticles_) emitCounter_ += dt;
        while (particleCount_ < totalParticles_ && emitCounter_ + kTimeTolerance >= rate) {
            // Set before the birth so that the drawing hook sees the index of the slot addParticle
            // fills.
            particleIdx_ = particleCount_;
            addParticle();
            drawParticle(*particles_[particleIdx_], origin, 0);
            emitCounter_ -= rate;
        }
        elapsed_ += dt;
        if (duration_ != kDurationInfinity && duration_ + kTimeTolerance < elapsed_) stopSystem();
    }
    postStep();
    release();
}

void ParticleSystem::moveParticle(Particle& p, float dt) {
    if (mode_ == Mode::Gravity) {
        Point radial;
        float distance = p.pos.getLength();
        // For a particle at (3, 4) radial is (0.6, 0.8) and tangential, a quarter turn
        // counter-clockwise from it, is (-0.8, 0.6). At the origin both stay zero, which avoids a
        // division by zero.
        if (distance > 0) radial = p.pos * (1 / distance);
        Point tangential(-radial.y, radial.x);
        Point accel = radial * p.radialAccel + tangential * p.tangentialAccel + gravity_;
        p.dir = p.dir + accel * dt;
        // Sampled between acceleration and movement, so that with the speed model the corrected
        // speed already applies to this step's move.
        sampleKeys(p);
        p.pos = p.pos + p.dir * dt;
        if (rotationIsDir_ && p.dir != Point()) {
            p.rotation = -degrees(std::atan2(p.dir.y, p.dir.x));
        }
    } else {
        sampleKeys(p);
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // Computed afresh from the centre each step, so rounding errors do not pull the particle
        // off its circle.
        p.pos = p.centre + Point(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
}

// Subtracts how far the emitter has moved since the birth. If it went from x 100 to x 130, a free
// particle at x 5 is drawn at -25 and so remains at 105 in an unscaled, unrotated world. Only the
// drawn position is shifted; p.pos keeps feeding the motion.
void ParticleSystem::drawParticle(Particle& p, const Point& origin, float dt) {
    // A grouped particle has no origin to follow: its start and the origin are both zero.
    Point drawn = positionType_ == PositionType::Grouped ? p.pos : p.pos - (origin - p.startPos);
    updateQuadWithParticle(p, drawn, dt);
}

void ParticleSystem::updateQuadWithParticle(Particle&, const Point&, float) {}

void ParticleSystem::postStep() {}

}  // namespace engine
