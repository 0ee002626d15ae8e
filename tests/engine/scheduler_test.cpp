/*
 * Runs the scheduler frame by frame and checks when callbacks fire, in which order, and with what
 * time. Clock targets note the fixture's frame counter at each firing, so the expectations are
 * lists of frame numbers, counted from 1; probe nodes write to a shared journal where order
 * matters. The scheduler holds bare pointers to its targets, so a target has to leave it before
 * its last reference goes.
 */
#include "engine/scene/scheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {

using engine::Scheduler;
using engine::SelSchedule;
using enginetest::EngineTest;
using enginetest::kFrame;

// A target that records the frames at which it fires and the time each firing received.
struct Clock : engine::Ref {
    void tick(float dt) {
        frames.push_back(*frame);
        times.push_back(dt);
    }
    void other(float) { others.push_back(*frame); }
    // Points at the fixture's counter, so it must be set before the first firing; makeClock does
    // that.
    int* frame = nullptr;
    std::vector<int> frames;
    std::vector<int> others;
    std::vector<float> times;
};

// The scheduler calls its targets through pointers to members of Ref. The cast is valid only as
// long as the selector is paired with an object that really is a Clock.
const SelSchedule kTick = static_cast<SelSchedule>(&Clock::tick);
const SelSchedule kOther = static_cast<SelSchedule>(&Clock::other);

class SchedulerTest : public EngineTest {
protected:
    // The fixture owns the one reference to each clock and gives it up in TearDown; tests must not
    // release clocks themselves.
    Clock* makeClock() {
        auto* clock = new Clock;
        clock->frame = &frame;
        clocks.push_back(clock);
        return clock;
    }
    void TearDown() override {
        for (Clock* clock : clocks) {
            // Has to come before the release, or the scheduler would be left with a pointer to a
            // destroyed clock.
            scheduler()->unscheduleAllForTarget(clock);
            clock->release();
        }
        EngineTest::TearDown();
    }
    static Scheduler* scheduler() { return director()->getScheduler(); }
    std::vector<Clock*> clocks;
};

TEST_F(SchedulerTest, SelectorsFireOnTheExpectedFrames) {
    // A frame is a sixtieth of a second, so 0.1 s is 6 frames. The repeat count is the number of
    // firings after the first: 2 repeats fire three times. A delay replaces the first interval and
    // is not added to it: 0.5 s gives frame 30, then 36 and 42. An interval shorter than a frame
    // fires once a frame, with no catching up.
    struct Case {
        const char* what;
        float interval;
        unsigned int repeat;
        float delay;
        std::vector<int> frames;
    } cases[] = {
        {"every 0.1 s", 0.1f, Scheduler::kRepeatForever, 0, {6, 12, 18, 24, 30, 36, 42}},
        {"every 0.1 s, 2 repeats", 0.1f, 2, 0, {6, 12, 18}},
        {"every 0.1 s after 0.5 s, 2 repeats", 0.1f, 2, 0.5f, {30, 36, 42}},
        {"every frame, 3 repeats", 0, 3, 0, {1, 2, 3, 4}},
        {"shorter than a frame",
         0.0001f,
         Scheduler::kRepeatForever,
         0,
         {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
          16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
          31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45}},
        {"once after 0.25 s", 0, 0, 0.25f, {15}},
    };
    for (const Case& c : cases) {
        // Each case counts its frames from 1 again.
        frame = 0;
        Clock* clock = makeClock();
        scheduler()->schedule(clock, kTick, c.interval, c.repeat, c.delay, false);
        runFrames(45);
        EXPECT_EQ(clock->frames, c.frames) << c.what;
        scheduler()->unscheduleAllForTarget(clock);
    }
}

TEST_F(SchedulerTest, AFiringReceivesTheTimeSinceTheLastOne) {
    Clock* clock = makeClock();
    scheduler()->schedule(clock, kTick, 0.1f, 1, 0.5f, false);
    runFrames(40);
    ASSERT_EQ(clock->times.size(), 2u);
    // The first firing gets the whole delay, the second only the interval. The times are sums of
    // float frame steps, hence the small tolerance.
    EXPECT_NEAR(clock->times[0], 0.5, 1e-5);
    EXPECT_NEAR(clock->times[1], 0.1, 1e-5);
}

TEST_F(SchedulerTest, ReschedulingAPendingSelectorOnlyChangesItsInterval) {
    Clock* clock = makeClock();
    scheduler()->schedule(clock, kTick, 0.1f, 1, 0.5f, false);
    runFrames(10);
    // Delay, repeat count and paused flag stay those of the first schedule.
    scheduler()->schedule(clock, kTick, 0.2f, 5, 0, true);
    EXPECT_FLOAT_EQ(scheduler()->getInterval(clock, kTick), 0.2f);
    runFrames(80);
    // The old delay still ends at frame 30; the new interval of 0.2 s adds 12 frames. The first
    // schedule's single repeat makes that the last firing, and the paused flag passed later has no
    // effect.
    EXPECT_EQ(clock->frames, (std::vector<int>{30, 42}));
}

TEST_F(SchedulerTest, TimeScaleMultipliesEveryDelta) {
    Clock* clock = makeClock();
    scheduler()->schedule(clock, kTick, 0.1f, false);
    scheduler()->setTimeScale(2);
    runFrames(9);
    // At double speed 0.1 s passes in 3 frames instead of 6.
    EXPECT_EQ(clock->frames, (std::vector<int>{3, 6, 9}));

    Clock* perFrame = makeClock();
    scheduler()->scheduleUpdate(perFrame, kTick, 0, false);
    scheduler()->setTimeScale(0.5f);
    runFrames(1);
    EXPECT_FLOAT_EQ(perFrame->times.back(), kFrame * 0.5f);

    // A negative scale is ignored and the previous one stays in force.
    scheduler()->setTimeScale(-1);
    EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 0.5f);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenArrivalBeforeIntervalSelectors) {
    std::vector<std::string> journal;
    auto* late = enginetest::Probe::make("late", &journal);
    auto* early = enginetest::Probe::make("early", &journal);
    auto* middle = enginetest::Probe::make("middle", &journal);
    auto* second = enginetest::Probe::make("second", &journal);
    for (auto* probe : {late, early, middle, second}) {
        probe->retain();
        // The probes are in no scene, and a node's selectors wait until it is entered, so this is
        // done by hand.
        probe->onEnter();
    }
    middle->schedule(static_cast<SelSchedule>(&enginetest::Probe::tick));
    late->scheduleUpdateWithPriority(5);
    early->scheduleUpdateWithPriority(-1);
    middle->scheduleUpdate();
    second->scheduleUpdate();
    runFrames(1);
    // Lower priorities run first: -1, then the two at the default in the order they were
    // scheduled, then 5. The timed selector comes last although it was scheduled before any
    // update.
    EXPECT_EQ(journal, (std::vector<std::string>{"early.update", "middle.update", "second.update",
                                                 "late.update", "middle.tick"}));
    for (auto* probe : {late, early, middle, second}) {
        probe->cleanup();
        probe->release();
    }
}

// Unschedules itself, or another clock, from inside its callback.
struct Unscheduler : engine::Ref {
    void tick(float) {
        ++calls;
        Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
        // Without a victim the callback removes itself, while the scheduler is still in the middle
        // of calling it.
        if (victim) {
            scheduler->unschedule(victim, kTick);
        } else {
            scheduler->unschedule(this, static_cast<SelSchedule>(&Unscheduler::tick));
        }
        if (addLater) scheduler->schedule(addLater, kTick, 0, false);
    }
    Clock* victim = nullptr;
    Clock* addLater = nullptr;
    int calls = 0;
};

TEST_F(SchedulerTest, CallbacksMayUnscheduleAndScheduleDuringAFrame) {
    auto* self = new Unscheduler;
    scheduler()->schedule(self, static_cast<SelSchedule>(&Unscheduler::tick), 0, false);

    auto* killer = new Unscheduler;
    Clock* victim = makeClock();
    Clock* added = makeClock();
    killer->victim = victim;
    killer->addLater = added;
    // Zero repeats means a single firing. The killer is scheduled before the victim, so in frame 1
    // it runs first and the victim never gets its turn.
    scheduler()->schedule(killer, static_cast<SelSchedule>(&Unscheduler::tick), 0, 0, 0, false);
    scheduler()->schedule(victim, kTick, 0, false);

    runFrames(3);
    EXPECT_EQ(self->calls, 1);
    EXPECT_EQ(killer->calls, 1);
    EXPECT_TRUE(victim->frames.empty());
    // Scheduled in frame 1, it first fires in frame 2.
    EXPECT_EQ(added->frames, (std::vector<int>{2, 3}));
    self->release();
    killer->release();
}

TEST_F(SchedulerTest, PausedSelectorsNeitherFireNorCountTime) {
    Clock* clock = makeClock();
    scheduler()->schedule(clock, kTick, 0.1f, false);
    runFrames(3);
    scheduler()->pauseTarget(clock);
    runFrames(10);
    scheduler()->resumeTarget(clock);
    runFrames(5);
    // Three frames count before the pause and three after it, making the 6 that 0.1 s needs: 3 +
    // 10 + 3 = 16. Had paused time counted, it would have fired right after resuming.
    EXPECT_EQ(clock->frames, (std::vector<int>{16}));
}

TEST_F(SchedulerTest, UnscheduleAllForTargetLeavesOtherTargetsAlone) {
    Clock* a = makeClock();
    Clock* b = makeClock();
    scheduler()->schedule(a, kTick, 0, false);
    scheduler()->schedule(a, kOther, 0, false);
    scheduler()->schedule(b, kTick, 0, false);
    runFrames(1);
    // Removes both of a's selectors in one call; b goes on firing in frame 2.
    scheduler()->unscheduleAllForTarget(a);
    runFrames(1);
    EXPECT_EQ(a->frames, (std::vector<int>{1}));
    EXPECT_EQ(a->others, (std::vector<int>{1}));
    EXPECT_EQ(b->frames, (std::vector<int>{1, 2}));
    EXPECT_FALSE(scheduler()->isScheduled(a, kTick));
}

TEST_F(SchedulerTest, ASelectorIsEitherAnUpdateOrTimed) {
    Clock* clock = makeClock();
    scheduler()->scheduleUpdate(clock, kTick, 0, false);
    scheduler()->schedule(clock, kTick, 0.5f, false);
    // -1 means that no timed entry exists: the schedule call was ignored because the selector is
    // already an update.
    EXPECT_FLOAT_EQ(scheduler()->getInterval(clock, kTick), -1);
    scheduler()->scheduleUpdate(clock, kTick, 3, false);
    runFrames(2);
    // One entry per frame shows that the second scheduleUpdate did not register the selector
    // twice.
    EXPECT_EQ(clock->frames, (std::vector<int>{1, 2}));
}

TEST_F(SchedulerTest, NodesSelectorsWaitUntilTheNodeRuns) {
    std::vector<std::string> journal;
    auto* probe = enginetest::Probe::make("probe", &journal);
    probe->retain();
    probe->scheduleUpdate();
    runFrames(2);
    EXPECT_TRUE(journal.empty());
    // A node that is never added to a scene runs once entered by hand.
    probe->onEnter();
    runFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe.update", "probe.update"}));
    probe->onExit();
    runFrames(1);
    // Leaving stops the updates: the journal still holds only the two entries from before.
    EXPECT_EQ(journal.size(), 2u);
    probe->cleanup();
    probe->release();
}

// The scheduler keeps no reference: the owner's stays the only one, and a target that leaves
// the scheduler as it dies (every node does) is never called after.
TEST_F(SchedulerTest, TargetsAreNotRetainedAndLeaveAsTheyDie) {
    Clock* clock = makeClock();
    scheduler()->schedule(clock, kTick, 0, false);
    scheduler()->scheduleUpdate(clock, kOther, 0, false);
    runFrames(2);
    // Still 1 with two selectors scheduled, so neither registration took a reference.
    EXPECT_EQ(clock->getReferenceCount(), 1u);

    int deaths = 0;
    auto* node = new enginetest::Counted(&deaths);
    node->onEnter();
    node->scheduleUpdate();
    runFrames(1);
    EXPECT_EQ(node->getReferenceCount(), 1u);
    node->onExit();
    node->release();
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(scheduler()->isScheduled(node, static_cast<SelSchedule>(&engine::Node::update)));
    runFrames(2);
    // The clock fired in all 2 + 1 + 2 frames; the node's death did not disturb the remaining
    // target.
    EXPECT_EQ(clock->frames.size(), 5u);
}

TEST_F(SchedulerTest, BadTimesAreHarmless) {
    Clock* clock = makeClock();
    // The negative interval and delay act as 0, so the selector fires on each update.
    scheduler()->schedule(clock, kTick, -1, Scheduler::kRepeatForever, -5, false);
    // update is called directly, with times no frame would give. Both calls still fire the
    // selector, and the negative step reaches it as 0.
    scheduler()->update(-1);
    scheduler()->update(std::nanf(""));
    EXPECT_EQ(clock->frames.size(), 2u);
    EXPECT_FLOAT_EQ(clock->times[0], 0);
    // A null target or selector must simply be turned away; returning from these calls is the
    // whole check.
    scheduler()->schedule(nullptr, kTick, 0, false);
    scheduler()->schedule(clock, nullptr, 0, false);
}

}  // namespace
