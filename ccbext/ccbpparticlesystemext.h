// The particle system of the game's effect files (class name "CCParticleSystemQuadExt"): a
// quad particle system whose texture rectangle is cut into a grid of tiles, each particle
// showing one tile at a time and moving to the next (or a random one) at a fixed interval;
// particles may have separate x and y sizes and an anchor for their quads; the four life
// stages are the engine's; emission can be switched by the "active" property. Game thread
// only.
#pragma once

#include <vector>

#include "engine/particles/particlesystemquad.h"

// The twenty accessors of life stage N.
#define CCBP_PARTICLE_STAGE_ACCESSORS(N)                           \
    float getKeyRatelife##N() const {                              \
        return keyRate(N);                                         \
    }                                                              \
    void setKeyRatelife##N(float rate) {                           \
        setKeyRate(N, rate);                                       \
    }                                                              \
    float getLife##N##_SizeX() const {                             \
        return stage(N).sizeX;                                     \
    }                                                              \
    void setLife##N##_SizeX(float value) {                         \
        setStageField(N, &engine::ParticleStage::sizeX, value);    \
    }                                                              \
    float getLife##N##_SizeY() const {                             \
        return stage(N).sizeY;                                     \
    }                                                              \
    void setLife##N##_SizeY(float value) {                         \
        setStageField(N, &engine::ParticleStage::sizeY, value);    \
    }                                                              \
    float getLife##N##_SizeXVar() const {                          \
        return stage(N).sizeXVar;                                  \
    }                                                              \
    void setLife##N##_SizeXVar(float value) {                      \
        setStageField(N, &engine::ParticleStage::sizeXVar, value); \
    }                                                              \
    float getLife##N##_SizeYVar() const {                          \
        return stage(N).sizeYVar;                                  \
    }                                                              \
    void setLife##N##_SizeYVar(float value) {                      \
        setStageField(N, &engine::ParticleStage::sizeYVar, value); \
    }                                                              \
    float getLife##N##_Spin() const {                              \
        return stage(N).spin;                                      \
    }                                                              \
    void setLife##N##_Spin(float value) {                          \
        setStageField(N, &engine::ParticleStage::spin, value);     \
    }                                                              \
    float getLife##N##_SpinVar() const {                           \
        return stage(N).spinVar;                                   \
    }                                                              \
    void setLife##N##_SpinVar(float value) {                       \
        setStageField(N, &engine::ParticleStage::spinVar, value);  \
    }                                                              \
    float getLife##N##_Speed() const {                             \
        return stage(N).speed;                                     \
    }                                                              \
    void setLife##N##_Speed(float value) {                         \
        setStageField(N, &engine::ParticleStage::speed, value);    \
    }                                                              \
    float getLife##N##_SpeedVar() const {                          \
        return stage(N).speedVar;                                  \
    }                                                              \
    void setLife##N##_SpeedVar(float value) {                      \
        setStageField(N, &engine::ParticleStage::speedVar, value); \
    }                                                              \
    const engine::Color4F& getLife##N##_Color() const {            \
        return stage(N).color;                                     \
    }                                                              \
    void setLife##N##_Color(const engine::Color4F& value) {        \
        setStageField(N, &engine::ParticleStage::color, value);    \
    }                                                              \
    const engine::Color4F& getLife##N##_ColorVar() const {         \
        return stage(N).colorVar;                                  \
    }                                                              \
    void setLife##N##_ColorVar(const engine::Color4F& value) {     \
        setStageField(N, &engine::ParticleStage::colorVar, value); \
    }

class CCBPParticleSystemExt : public engine::ParticleSystemQuad {
public:
    // The most tiles a side; a split outside 1 to this is refused with a log line.
    static constexpr int kMaxSplit = 256;

    // A new system (autoreleased), or null when the engine's initialisation fails.
    static CCBPParticleSystemExt* create();
    const char* getClassName() const override { return "CCParticleSystemQuadExt"; }

    // True restarts the system, false stops emission; nothing when it already is so.
    void setActive(bool active);

    int getSplitX() const { return splitX_; }
    void setSplitX(int split);
    int getSplitY() const { return splitY_; }
    void setSplitY(int split);
    // Seconds a particle shows one tile.
    float getIntervalTime() const { return intervalTime_; }
    void setIntervalTime(float seconds) { intervalTime_ = seconds; }
    bool getRandomFrameMode() const { return randomFrameMode_; }
    void setRandomFrameMode(bool random) { randomFrameMode_ = random; }
    bool getUseRectParticle() const { return useRectParticle_; }
    void setUseRectParticle(bool use) { useRectParticle_ = use; }
    const engine::Point& getParticleAnthorPoint() const { return particleAnchor_; }
    // Each coordinate is kept within 0 to 1.
    void setParticleAnthorPoint(const engine::Point& anchor);

    CCBP_PARTICLE_STAGE_ACCESSORS(1)
    CCBP_PARTICLE_STAGE_ACCESSORS(2)
    CCBP_PARTICLE_STAGE_ACCESSORS(3)
    CCBP_PARTICLE_STAGE_ACCESSORS(4)

    int getFrameCount() const { return frameCount_; }
    // In texture pixels: the whole rectangle, one tile (at the rectangle's origin), and the
    // origin of every tile, row by row from the rectangle's top, left to right.
    const engine::Rect& getTexturePixelRect() const { return pixelRect_; }
    const engine::Rect& getTileRect() const { return tileRect_; }
    const std::vector<engine::Point>& getTileOrigins() const { return tileOrigins_; }

    void onEnter() override;
    // Stops emission first.
    void onExit() override;
    // The whole rectangle on every quad, then the tiles cut again.
    void initTexCoordsWithRect(const engine::Rect& rect) override;

protected:
    void initParticle(engine::Particle& particle) override;
    // Moves the particle's tile on, then writes its quad: colour, corners about its anchor
    // (turned by its rotation), and its tile's texture coordinates.
    void updateQuadWithParticle(engine::Particle& particle, const engine::Point& newPosition,
                                float dt) override;

private:
    float keyRate(int stage) const { return getStage(stage).keyRate; }
    // 0 or less: 0 and off; strictly between 0 and 1: on; 1 or more: 1 and off.
    void setKeyRate(int stage, float rate);
    const engine::ParticleStage& stage(int n) const { return getStage(n); }
    template <class V>
    void setStageField(int n, V engine::ParticleStage::*field, const V& value) {
        engine::ParticleStage settings = getStage(n);
        settings.*field = value;
        setStage(n, settings);
    }
    void splitTexture();
    float pixelsWide() const;
    float pixelsHigh() const;

    int splitX_ = 1;
    int splitY_ = 1;
    float intervalTime_ = 1.0f;
    bool randomFrameMode_ = false;
    bool useRectParticle_ = false;
    engine::Point particleAnchor_ = engine::Point(0.5f, 0.5f);
    int frameCount_ = 1;
    engine::Rect pixelRect_;
    engine::Rect tileRect_;
    std::vector<engine::Point> tileOrigins_ = {engine::Point()};
};
