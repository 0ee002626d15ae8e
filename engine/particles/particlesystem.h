// A particle emitter: while active it gives birth to particles at its emission rate, up to
// its total number alive at once, for its duration (-1: until stopped), and moves each
// particle every frame until its life is over. Particles fly from the source by gravity,
// speed and accelerations (gravity mode) or circle it (radius mode); their colour, size, x
// and y size, spin and (with the speed model) speed move from start values through up to
// four life stages to end values, each value with a random variance. Where particles live
// depends on the position type: free (they stay where they were born while the emitter
// moves), relative (they follow the emitter's parent) or grouped (they move with the
// emitter). The system steps itself once per frame while it runs. Subclasses draw the
// particles (`updateQuadWithParticle` for each live particle) and may extend the particle
// record. Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/base/color.h"
#include "engine/particles/particle.h"
#include "engine/scene/node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    enum class Mode { Gravity = 0, Radius = 1 };
    enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

    // A duration that lasts until the system is stopped.
    static constexpr float kDurationInfinity = -1;
    // An end size (or end radius) equal to the particle's start size.
    static constexpr float kStartSizeEqualToEndSize = -1;
    static constexpr float kStartRadiusEqualToEndRadius = -1;
    static constexpr int kStageCount = 4;
    static constexpr unsigned int kDefaultTotalParticles = 150;

    ParticleSystem();
    ~ParticleSystem() override;
    const char* getClassName() const override { return "ParticleSystem"; }
    // A system of kDefaultTotalParticles.
    bool init() override;
    virtual bool initWithTotalParticles(unsigned int count);

    // --- Running ---
    // Starts emitting afresh: the time restarts and the particles alive die at the next step.
    void resetSystem();
    // Stops emitting; the particles alive live out their lives.
    void stopSystem();
    bool isActive() const { return active_; }
    bool isFull() const { return particleCount_ == totalParticles_; }
    unsigned int getParticleCount() const { return particleCount_; }
    // Removes the system from its parent once it is stopped and its last particle died.
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    // The random numbers of the variances come from the system's own generator, so that a
    // run can be repeated.
    void setRandomSeed(uint32_t seed) { random_.seed(seed); }
    // One step of `dt` seconds: every live particle moves (or dies), then the births of the
    // step, which start at their birth values. Called once per frame.
    void update(float dt) override;

    // --- Emission ---
    virtual void setTotalParticles(unsigned int count);
    unsigned int getTotalParticles() const { return totalParticles_; }
    void setEmissionRate(float rate) { emissionRate_ = rate; }
    float getEmissionRate() const { return emissionRate_; }
    void setDuration(float duration) { duration_ = duration; }
    float getDuration() const { return duration_; }
    void setEmitterMode(Mode mode) { mode_ = mode; }
    Mode getEmitterMode() const { return mode_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    // Where particles are born, in the system's space, and how far from there at random.
    void setSourcePosition(const Point& position) { sourcePosition_ = position; }
    const Point& getSourcePosition() const { return sourcePosition_; }
    void setPosVar(const Point& variance) { posVar_ = variance; }
    const Point& getPosVar() const { return posVar_; }

    // --- Life, size, spin, colour ---
    void setLife(float life) { life_ = life; }
    float getLife() const { return life_; }
    void setLifeVar(float variance) { lifeVar_ = variance; }
    float getLifeVar() const { return lifeVar_; }
    void setStartSize(float size) { startSize_ = size; }
    float getStartSize() const { return startSize_; }
    void setStartSizeVar(float variance) { startSizeVar_ = variance; }
    float getStartSizeVar() const { return startSizeVar_; }
    void setEndSize(float size) { endSize_ = size; }
    float getEndSize() const { return endSize_; }
    void setEndSizeVar(float variance) { endSizeVar_ = variance; }
    float getEndSizeVar() const { return endSizeVar_; }
    // Separate x and y sizes, for particles drawn as rectangles.
    void setStartSizeX(float size) { startSizeX_ = size; }
    float getStartSizeX() const { return startSizeX_; }
    void setStartSizeXVar(float variance) { startSizeXVar_ = variance; }
    float getStartSizeXVar() const { return startSizeXVar_; }
    void setEndSizeX(float size) { endSizeX_ = size; }
    float getEndSizeX() const { return endSizeX_; }
    void setEndSizeXVar(float variance) { endSizeXVar_ = variance; }
    float getEndSizeXVar() const { return endSizeXVar_; }
    void setStartSizeY(float size) { startSizeY_ = size; }
    float getStartSizeY() const { return startSizeY_; }
    void setStartSizeYVar(float variance) { startSizeYVar_ = variance; }
    float getStartSizeYVar() const { return startSizeYVar_; }
    void setEndSizeY(float size) { endSizeY_ = size; }
    float getEndSizeY() const { return endSizeY_; }
    void setEndSizeYVar(float variance) { endSizeYVar_ = variance; }
    float getEndSizeYVar() const { return endSizeYVar_; }
    void setStartSpin(float degrees) { startSpin_ = degrees; }
    float getStartSpin() const { return startSpin_; }
    void setStartSpinVar(float variance) { startSpinVar_ = variance; }
    float getStartSpinVar() const { return startSpinVar_; }
    void setEndSpin(float degrees) { endSpin_ = degrees; }
    float getEndSpin() const { return endSpin_; }
    void setEndSpinVar(float variance) { endSpinVar_ = variance; }
    float getEndSpinVar() const { return endSpinVar_; }
    // Components from 0 to 1; the variance is added at random in both directions.
    void setStartColor(const Color4F& color) { startColor_ = color; }
    const Color4F& getStartColor() const { return startColor_; }
    void setStartColorVar(const Color4F& variance) { startColorVar_ = variance; }
    const Color4F& getStartColorVar() const { return startColorVar_; }
    void setEndColor(const Color4F& color) { endColor_ = color; }
    const Color4F& getEndColor() const { return endColor_; }
    void setEndColorVar(const Color4F& variance) { endColorVar_ = variance; }
    const Color4F& getEndColorVar() const { return endColorVar_; }

    // --- Direction and motion ---
    // Degrees, counter-clockwise from the x axis.
    void setAngle(float degrees) { angle_ = degrees; }
    float getAngle() const { return angle_; }
    void setAngleVar(float variance) { angleVar_ = variance; }
    float getAngleVar() const { return angleVar_; }
    // Gravity mode.
    void setGravity(const Point& gravity) { gravity_ = gravity; }
    const Point& getGravity() const { return gravity_; }
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }
    void setSpeedVar(float variance) { speedVar_ = variance; }
    float getSpeedVar() const { return speedVar_; }
    void setTangentialAccel(float accel) { tangentialAccel_ = accel; }
    float getTangentialAccel() const { return tangentialAccel_; }
    void setTangentialAccelVar(float variance) { tangentialAccelVar_ = variance; }
    float getTangentialAccelVar() const { return tangentialAccelVar_; }
    void setRadialAccel(float accel) { radialAccel_ = accel; }
    float getRadialAccel() const { return radialAccel_; }
    void setRadialAccelVar(float variance) { radialAccelVar_ = variance; }
    float getRadialAccelVar() const { return radialAccelVar_; }
    // A particle's rotation follows its direction of flight (gravity mode).
    void setRotationIsDir(bool follows) { rotationIsDir_ = follows; }
    bool getRotationIsDir() const { return rotationIsDir_; }
    // With the speed model a particle's speed follows the start speed and the stages' speeds
    // (its direction still follows gravity and the accelerations); without it the stages'
    // speeds are ignored.
    void setUseParticleSpeedModel(bool use) { speedModel_ = use; }
    bool getUseParticleSpeedModel() const { return speedModel_; }
    // Radius mode.
    void setStartRadius(float radius) { startRadius_ = radius; }
    float getStartRadius() const { return startRadius_; }
    void setStartRadiusVar(float variance) { startRadiusVar_ = variance; }
    float getStartRadiusVar() const { return startRadiusVar_; }
    void setEndRadius(float radius) { endRadius_ = radius; }
    float getEndRadius() const { return endRadius_; }
    void setEndRadiusVar(float variance) { endRadiusVar_ = variance; }
    float getEndRadiusVar() const { return endRadiusVar_; }
    // Degrees a second.
    void setRotatePerSecond(float degrees) { rotatePerSecond_ = degrees; }
    float getRotatePerSecond() const { return rotatePerSecond_; }
    void setRotatePerSecondVar(float variance) { rotatePerSecondVar_ = variance; }
    float getRotatePerSecondVar() const { return rotatePerSecondVar_; }

    // --- Life stages 1 to 4 ---
    // A stage takes part when it is enabled and its key rate lies strictly between 0 and 1;
    // stages are passed in the order of their key rates. Another stage number is refused
    // with a log line (the getter then answers a disabled stage).
    void setStage(int stage, const ParticleStage& settings);
    const ParticleStage& getStage(int stage) const;

    // --- Drawing settings ---
    // An explicit blend function stays when the texture changes (see ParticleSystemQuad).
    void setBlendFunc(const BlendFunc& blend) {
        blendFunc_ = blend;
        blendFuncSet_ = true;
    }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    // Whether drawn colours are multiplied by the particle's alpha.
    void setOpacityModifyRGB(bool modify) { opacityModifyRGB_ = modify; }
    bool isOpacityModifyRGB() const { return opacityModifyRGB_; }

protected:
    // The record of one particle; a subclass that keeps more per particle answers its own.
    virtual std::unique_ptr<Particle> newParticleRecord();
    // Gives a new particle its values; a subclass may add its own after calling this.
    virtual void initParticle(Particle& particle);
    // Called for every live particle at every step, with the position it is drawn at (in the
    // system's space) and the step's time; `currentParticleIndex` tells which particle (and
    // so which quad) it is. The base draws nothing.
    virtual void updateQuadWithParticle(Particle& particle, const Point& newPosition, float dt);
    // Called after every step.
    virtual void postStep();
    unsigned int currentParticleIndex() const { return particleIdx_; }
    // A random number from -1 to 1.
    float random11();
    Particle& particleAt(unsigned int index) { return *particles_[index]; }
    // The blend function a texture suggests, unless one was set explicitly.
    void suggestBlendFunc(const BlendFunc& blend) {
        if (!blendFuncSet_) blendFunc_ = blend;
    }
    bool isBlendFuncSet() const { return blendFuncSet_; }

private:
    void addParticle();
    void moveParticle(Particle& particle, float dt);
    void drawParticle(Particle& particle, const Point& origin, float dt);
    // Where the particles' start positions are measured from: the world position of the
    // node (Free), its position in the parent (Relative), or nothing (Grouped).
    Point emitterOrigin() const;
    void fillKeys(Particle& particle);
    void sampleKeys(Particle& particle) const;

    std::vector<std::unique_ptr<Particle>> particles_;
    unsigned int totalParticles_ = 0;
    unsigned int particleCount_ = 0;
    unsigned int particleIdx_ = 0;
    double emitCounter_ = 0;
    double elapsed_ = 0;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    std::minstd_rand random_;

    float emissionRate_ = 0;
    float duration_ = kDurationInfinity;
    Mode mode_ = Mode::Gravity;
    PositionType positionType_ = PositionType::Free;
    Point sourcePosition_;
    Point posVar_;
    float life_ = 0;
    float lifeVar_ = 0;
    float startSize_ = 0;
    float startSizeVar_ = 0;
    float endSize_ = 0;
    float endSizeVar_ = 0;
    float startSizeX_ = 0;
    float startSizeXVar_ = 0;
    float endSizeX_ = 0;
    float endSizeXVar_ = 0;
    float startSizeY_ = 0;
    float startSizeYVar_ = 0;
    float endSizeY_ = 0;
    float endSizeYVar_ = 0;
    float startSpin_ = 0;
    float startSpinVar_ = 0;
    float endSpin_ = 0;
    float endSpinVar_ = 0;
    Color4F startColor_;
    Color4F startColorVar_;
    Color4F endColor_;
    Color4F endColorVar_;
    float angle_ = 0;
    float angleVar_ = 0;
    Point gravity_;
    float speed_ = 0;
    float speedVar_ = 0;
    float tangentialAccel_ = 0;
    float tangentialAccelVar_ = 0;
    float radialAccel_ = 0;
    float radialAccelVar_ = 0;
    bool rotationIsDir_ = false;
    bool speedModel_ = false;
    float startRadius_ = 0;
    float startRadiusVar_ = 0;
    float endRadius_ = 0;
    float endRadiusVar_ = 0;
    float rotatePerSecond_ = 0;
    float rotatePerSecondVar_ = 0;
    ParticleStage stages_[kStageCount];
    BlendFunc blendFunc_ = BlendFunc::kAlphaPremultiplied;
    bool blendFuncSet_ = false;
    bool opacityModifyRGB_ = false;
};

}  // namespace engine
