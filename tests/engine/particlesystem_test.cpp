/*
 * Steps a particle system frame by frame and checks births, deaths, duration, motion and life
 * stages without drawing anything. The Capture subclass supplies its own particle records, numbers
 * each birth and copies what the system passes to the quad step. At the end of a step that copy
 * becomes the list the tests read, so it describes the latest frame only. The expected counts rest
 * on 60 frames a second.
 */
#include "engine/particles/particlesystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/scene.h"
#include "engine_fixture.h"

namespace {

using engine::Color4F;
using engine::Particle;
using engine::ParticleSystem;
using engine::Point;
using enginetest::EngineTest;

// A particle record with one more field, as a drawing subclass keeps per particle.
class Tagged : public Particle {
public:
    // The birth number, counted from 1; it tells a new particle from an earlier one that used the
    // same record.
    int generation = 0;
};

// Records what the system hands to the quad step.
class Capture : public ParticleSystem {
public:
    static Capture* make(unsigned int total) {
        auto* system = new Capture;
        // Initialising after construction matters, because by now virtual calls reach the
        // overrides below, which they would not do from a base constructor.
        system->initWithTotalParticles(total);
        system->autorelease();
        return system;
    }
    struct Seen {
        unsigned int index;
        Point position;
        Color4F color;
        float size;
        int generation;
    };
    // Filled while a step runs and empty between steps; tests read "last" instead.
    std::vector<Seen> seen;
    int births = 0;
    int steps = 0;

protected:
    // Every record has to be a Tagged, since the two overrides below cast to it without a check.
    std::unique_ptr<Particle> newParticleRecord() override { return std::make_unique<Tagged>(); }
    // Runs at each birth, also when a record is reused, so a reused record gets a new number.
    void initParticle(Particle& particle) override {
        ParticleSystem::initParticle(particle);
        static_cast<Tagged&>(particle).generation = ++births;
    }
    void updateQuadWithParticle(Particle& particle, const Point& position, float) override {
        seen.push_back(Seen{currentParticleIndex(), position, particle.color, particle.size,
                            static_cast<Tagged&>(particle).generation});
    }
    // Copies and then clears, so a step without live particles leaves "last" empty instead of
    // holding old entries.
    void postStep() override {
        ++steps;
        last = seen;
        seen.clear();
    }

public:
    std::vector<Seen> last;
};

class ParticleSystemTest : public EngineTest {
protected:
    // With 10 births a second one falls due every 6 frames, and a life of 10 seconds outlasts the
    // runs of tests that keep it. The system is autoreleased, so the scene has to hold it once it
    // is added.
    Capture* makeSystem(unsigned int total) {
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        Capture* system = Capture::make(total);
        system->setLife(10);
        system->setEmissionRate(10);
        scene->addChild(system);
        return system;
    }
    engine::Scene* scene = nullptr;
};

// Five frames are 5/60 of a second, short of the 0.1 a birth needs; the sixth brings the first.
// After 60 frames there are 10, and after 120 the rate alone would give 20, but the total stops it
// at 12.
TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsTotal) {
    Capture* system = makeSystem(12);
    runFrames(5);
    EXPECT_EQ(system->getParticleCount(), 0u);
    runFrames(1);
    EXPECT_EQ(system->getParticleCount(), 1u);
    runFrames(54);
    EXPECT_EQ(system->getParticleCount(), 10u);
    runFrames(60);
    EXPECT_EQ(system->getParticleCount(), 12u);
    EXPECT_TRUE(system->isFull());
    EXPECT_EQ(system->births, 12);
}

// Thirty frames at 10 a second give 5 particles. Index i goes with birth number i + 1, so each
// index is matched to its own record in order of birth.
TEST_F(ParticleSystemTest, ASubclassQuadUpdateSeesEveryLiveParticleWithItsOwnRecord) {
    Capture* system = makeSystem(100);
    runFrames(30);
    ASSERT_EQ(system->last.size(), 5u);
    for (unsigned int i = 0; i < system->last.size(); ++i) {
        EXPECT_EQ(system->last[i].index, i);
        EXPECT_EQ(system->last[i].generation, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(system->steps, 30);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifeAndTheirRecordsAreReused) {
    Capture* system = makeSystem(3);
    system->setLife(0.5f);
    // Six births a second make one every 10 frames.
    system->setEmissionRate(6);
    // Born at frames 10, 20, 30, each living 30 frames; a full system counts no time
    // toward the next birth.
    runFrames(39);
    EXPECT_EQ(system->getParticleCount(), 3u);
    runFrames(1);
    EXPECT_EQ(system->getParticleCount(), 2u);
    runFrames(8);
    EXPECT_EQ(system->births, 3);
    runFrames(1);
    // The fourth, born at frame 49, took the first one's record.
    EXPECT_EQ(system->getParticleCount(), 3u);
    // The second and third particles are still alive at frame 49, being due to die at 50 and 60,
    // so the fourth birth brings the count back to 3.
    EXPECT_EQ(system->births, 4);
    EXPECT_EQ(system->last.back().generation, 4);
}

// The 0.5 seconds are 30 frames: still active after the 30th, inactive after the 31st. The last of
// the 5 particles is born at frame 30 and lives 60 more, so all are gone by frame 91. A reset
// starts the birth clock afresh, with the first particle after 6 frames.
TEST_F(ParticleSystemTest, StopsAfterItsDurationAndTheParticlesLiveOut) {
    Capture* system = makeSystem(100);
    system->setDuration(0.5f);
    system->setLife(1);
    runFrames(30);
    EXPECT_TRUE(system->isActive());
    runFrames(1);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 5u);
    runFrames(60);
    EXPECT_EQ(system->getParticleCount(), 0u);
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    runFrames(6);
    EXPECT_EQ(system->getParticleCount(), 1u);
}

TEST_F(ParticleSystemTest, ResetKillsTheLiveParticlesAndStopHaltsBirths) {
    Capture* system = makeSystem(100);
    runFrames(30);
    system->resetSystem();
    // One frame is too short for a new birth, so a count of 0 means that the old particles are
    // gone.
    runFrames(1);
    EXPECT_EQ(system->getParticleCount(), 0u);
    runFrames(29);
    system->stopSystem();
    unsigned int count = system->getParticleCount();
    runFrames(30);
    // The count can be compared exactly because nobody dies within these 30 frames; only a birth
    // could change it.
    EXPECT_EQ(system->getParticleCount(), count);
}

TEST_F(ParticleSystemTest, AFinishedSystemRemovesItselfWhenAsked) {
    Capture* system = makeSystem(100);
    system->setLife(0.1f);
    system->setDuration(0.1f);
    system->setAutoRemoveOnFinish(true);
    // Life and duration are 6 frames each, so 20 frames are ample. Removal may destroy the system,
    // so only the scene is asked afterwards.
    runFrames(20);
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

TEST_F(ParticleSystemTest, GravityModeMovesAtTheSpeedAndAngle) {
    Capture* system = makeSystem(1);
    system->setPositionType(ParticleSystem::PositionType::Grouped);
    system->setSpeed(60);
    system->setAngle(90);
    // A birth is due every 1/1000 of a second, less than one frame, so the particle appears at
    // once; the total of 1 prevents more.
    system->setEmissionRate(1000);
    runFrames(61);
    ASSERT_EQ(system->last.size(), 1u);
    // Born at the first frame, moved 60 frames up at 60 points a second.
    EXPECT_NEAR(system->last[0].position.x, 0, 1e-3);
    EXPECT_NEAR(system->last[0].position.y, 60, 1e-2);
}

TEST_F(ParticleSystemTest, RadiusModeCirclesTheSource) {
    Capture* system = makeSystem(1);
    system->setPositionType(ParticleSystem::PositionType::Grouped);
    system->setEmitterMode(ParticleSystem::Mode::Radius);
    system->setStartRadius(50);
    // A marker instead of a real radius: the particle keeps its start radius of 50 for life.
    system->setEndRadius(ParticleSystem::kStartRadiusEqualToEndRadius);
    system->setRotatePerSecond(90);
    system->setEmissionRate(1000);
    // Checking every frame, over a turn of about 45 degrees, shows that the distance holds on the
    // way and not just at the end.
    for (int i = 0; i < 30; ++i) {
        runFrames(1);
        ASSERT_EQ(system->last.size(), 1u);
        EXPECT_NEAR(system->last[0].position.getLength(), 50, 1e-2);
    }
}

TEST_F(ParticleSystemTest, ALifeStageIsReachedAtItsKeyRate) {
    Capture* system = makeSystem(1);
    system->setLife(1);
    system->setEmissionRate(1000);
    system->setStartColor(Color4F(1, 0, 0, 1));
    system->setEndColor(Color4F(0, 0, 1, 1));
    system->setStartSize(10);
    system->setEndSize(10);
    engine::ParticleStage stage;
    stage.keyRate = 0.25f;
    stage.enabled = true;
    stage.color = Color4F(0, 1, 0, 1);
    stage.sizeX = 30;
    // Only stage 2 is set, so the particle runs from start to stage to end in two stretches.
    system->setStage(2, stage);
    // Born at the first frame; a quarter of its life is 15 frames later.
    runFrames(16);
    ASSERT_EQ(system->last.size(), 1u);
    EXPECT_NEAR(system->last[0].color.g, 1, 1e-3);
    EXPECT_NEAR(system->last[0].color.r, 0, 1e-3);
    EXPECT_NEAR(system->last[0].size, 30, 1e-2);
    // Half way from the stage to the end.
    runFrames(22);
    // At 37 frames of age the particle is at 0.617 of its life, and the middle between 0.25 and 1
    // is 0.625. Green is then about 0.51 and the size about 20.2, hence the wider tolerances.
    EXPECT_NEAR(system->last[0].color.g, 0.5f, 0.02f);
    EXPECT_NEAR(system->last[0].color.b, 0.5f, 0.02f);
    EXPECT_NEAR(system->last[0].size, 20, 0.5f);

    // Index 5 must not end up written to stage 0.
    system->setStage(5, stage);
    EXPECT_FALSE(system->getStage(0).enabled);
}

TEST_F(ParticleSystemTest, FreeParticlesStayWhereTheyWereBorn) {
    Capture* system = makeSystem(1);
    system->setEmissionRate(1000);
    runFrames(1);
    ASSERT_EQ(system->last.size(), 1u);
    system->setPosition(100, 0);
    runFrames(1);
    // The system moved 100 to the right while the particle stayed, so seen from the system it is
    // at -100. Once grouped, the particle goes with the system and the offset is back to 0.
    EXPECT_NEAR(system->last[0].position.x, -100, 1e-3);
    system->setPositionType(ParticleSystem::PositionType::Grouped);
    runFrames(1);
    EXPECT_NEAR(system->last[0].position.x, 0, 1e-3);
}

}  // namespace
