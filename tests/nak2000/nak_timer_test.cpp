// The widget timers against timer_sim.py, a simulation of the timer arithmetic run beside the
// test, at speed factors 1, 1.5, 2 and 3, at other counting rates and across a pause; plus
// the registry's rules: ids, removal inside handlers, completion and pause by type.
#include "nak2000/timers/nak_timer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "nak2000/timers/nak_timermanager.h"
#include "python_table.h"

namespace {

using nak2000::NAK_Timer;
using nak2000::NAK_TimerManager;

// Each scenario's firing frames as timer_sim.py prints them.
std::map<std::string, std::vector<int>> simulatedFirings() {
    std::map<std::string, std::vector<int>> table;
    for (const auto& row : naktest::pythonTable("timer_sim.py")) {
        std::vector<int>& frames = table[row[0]];
        for (size_t i = 1; i < row.size(); ++i) frames.push_back(std::stoi(row[i]));
    }
    return table;
}

// Notes which timer fired or completed, and may remove timers from inside a handler.
class Listener : public engine::Ref {
public:
    void onFire(uint64_t id) {
        fired.push_back(id);
        for (uint64_t victim : removeOnFire) NAK_Timer::removeTimerByID(victim);
    }
    void onComplete(uint64_t id) { completed.push_back(id); }
    std::vector<uint64_t> fired;
    std::vector<uint64_t> completed;
    std::vector<uint64_t> removeOnFire;
};

nak2000::SEL_TimerHandler fireHandler() {
    return static_cast<nak2000::SEL_TimerHandler>(&Listener::onFire);
}
nak2000::SEL_TimerHandler completeHandler() {
    return static_cast<nak2000::SEL_TimerHandler>(&Listener::onComplete);
}

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        NAK_TimerManager::initTimer(60);
        reset();
    }
    void TearDown() override { reset(); }
    static void reset() {
        NAK_TimerManager::removeAllTimer();
        NAK_TimerManager::setLogicSpeedTimes(1);
        for (int type = 1; type <= 3; ++type) NAK_TimerManager::setPause(type, false);
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) NAK_TimerManager::getInstance()->onTimer(1.0f / 60);
    }
    NAK_Timer* started(NAK_Timer* timer) {
        timer->setOnTimerHandle(&listener, fireHandler());
        timer->setOnTimerCompleteHandle(&listener, completeHandler());
        timer->start();
        return timer;
    }
    Listener listener;
};

// One scenario; its members start as the usual one (a battle timer that repeats without end,
// at 60 frames a second and the normal speed, never paused), and each scenario below sets the
// members in which it differs.
struct Scenario {
    std::string name;
    int interval = 0;
    int repeat = 0;
    int frameRate = 60;
    float factor = 1.0f;
    int frames = 0;
    int pauseFrom = 0;  // the battle type is paused for frames pauseFrom .. pauseTo - 1
    int pauseTo = 0;
};

// The same scenarios as timer_sim.py.
std::vector<Scenario> scenarios() {
    std::vector<Scenario> all;
    // A scenario named `name`: the usual one with `change` applied.
    auto add = [&all](const char* name, void (*change)(Scenario&)) {
        Scenario s;
        s.name = name;
        change(s);
        all.push_back(s);
    };
    add("interval1", [](Scenario& s) {
        s.interval = 1;
        s.frames = 10;
    });
    add("interval30", [](Scenario& s) {
        s.interval = 30;
        s.frames = 100;
    });
    add("interval5_speed2", [](Scenario& s) {
        s.interval = 5;
        s.factor = 2.0f;
        s.frames = 30;
    });
    add("interval5_speed3", [](Scenario& s) {
        s.interval = 5;
        s.factor = 3.0f;
        s.frames = 30;
    });
    add("interval4_speed1.5", [](Scenario& s) {
        s.interval = 4;
        s.factor = 1.5f;
        s.frames = 20;
    });
    add("rate30", [](Scenario& s) {
        s.interval = 1;
        s.frameRate = 30;
        s.frames = 20;
    });
    add("rate25_interval3", [](Scenario& s) {
        s.interval = 3;
        s.frameRate = 25;
        s.frames = 40;
    });
    add("paused", [](Scenario& s) {
        s.interval = 4;
        s.frames = 30;
        s.pauseFrom = 6;
        s.pauseTo = 12;
    });
    add("paused_speed2", [](Scenario& s) {
        s.interval = 3;
        s.factor = 2.0f;
        s.frames = 20;
        s.pauseFrom = 4;
        s.pauseTo = 9;
    });
    add("repeat3", [](Scenario& s) {
        s.interval = 2;
        s.repeat = 3;
        s.frames = 20;
    });
    add("interval0", [](Scenario& s) {
        s.interval = 0;
        s.frames = 5;
    });
    return all;
}
const std::vector<Scenario> kScenarios = scenarios();

TEST_F(TimerTest, FiresOnTheFramesTheSimulationGives) {
    const auto expected = simulatedFirings();
    ASSERT_EQ(expected.size(), std::size(kScenarios)) << "timer_sim.py did not run";
    for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.name);
        reset();
        NAK_TimerManager::setLogicSpeedTimes(scenario.factor);
        NAK_Timer* timer =
            started(NAK_Timer::createBattleTimer(scenario.interval, scenario.repeat));
        timer->setFrameRate(scenario.frameRate);
        const uint64_t id = timer->getTimerID();
        std::vector<int> firings;
        for (int frame = 1; frame <= scenario.frames; ++frame) {
            if (frame == scenario.pauseFrom) NAK_TimerManager::setPause(2, true);
            if (frame == scenario.pauseTo) NAK_TimerManager::setPause(2, false);
            const size_t before = listener.fired.size();
            frames(1);
            for (size_t i = before; i < listener.fired.size(); ++i) firings.push_back(frame);
        }
        ASSERT_TRUE(expected.count(scenario.name));
        EXPECT_EQ(firings, expected.at(scenario.name));
        if (scenario.repeat > 0) {
            EXPECT_EQ(listener.completed, std::vector<uint64_t>{id});
            EXPECT_FALSE(NAK_Timer::checkTimer(id));
        } else {
            EXPECT_TRUE(listener.completed.empty());
            EXPECT_TRUE(NAK_Timer::checkTimer(id));
        }
        listener.fired.clear();
        listener.completed.clear();
    }
}

TEST_F(TimerTest, IdsCountUpAndAreNeverReused) {
    NAK_Timer* first = NAK_Timer::createTimer(1, 0);
    NAK_Timer* second = NAK_Timer::createBulletTimer(1, 0);
    const uint64_t firstID = first->getTimerID();
    EXPECT_EQ(second->getTimerID(), firstID + 1);
    EXPECT_EQ(first->getType(), 1);
    EXPECT_EQ(second->getType(), 3);
    EXPECT_EQ(NAK_Timer::getTimerByID(firstID), first);
    EXPECT_FALSE(NAK_Timer::checkTimer(0));
    EXPECT_EQ(NAK_Timer::getTimerByID(0), nullptr);
    NAK_Timer::removeTimerByID(firstID);
    EXPECT_FALSE(NAK_Timer::checkTimer(firstID));
    NAK_Timer::removeTimerByID(firstID);  // a second removal changes nothing
    EXPECT_GT(NAK_Timer::createTimer(1, 0)->getTimerID(), second->getTimerID());
}

TEST_F(TimerTest, ATimerNeverStartedNeverFires) {
    NAK_Timer* timer = NAK_Timer::createTimer(1, 1);
    timer->setOnTimerHandle(&listener, fireHandler());
    timer->setOnTimerCompleteHandle(&listener, completeHandler());
    frames(20);
    EXPECT_TRUE(listener.fired.empty());
    EXPECT_TRUE(listener.completed.empty());
    EXPECT_EQ(timer->getTick(), 0);
    EXPECT_TRUE(NAK_Timer::checkTimer(timer->getTimerID()));
}

TEST_F(TimerTest, StopFreezesCountAndTime) {
    NAK_Timer* timer = started(NAK_Timer::createTimer(3, 0));
    frames(5);  // runs 1..5: fires on run 4
    timer->stop();
    frames(10);
    EXPECT_EQ(timer->getTick(), 5);
    timer->start();
    frames(2);  // runs 6, 7: fires on run 7
    EXPECT_EQ(listener.fired.size(), 2u);
}

TEST_F(TimerTest, TimersOfOnePassFireInCreationOrder) {
    NAK_Timer* a = started(NAK_Timer::createTimer(2, 0));
    NAK_Timer* b = started(NAK_Timer::createTimer(2, 0));
    frames(3);
    EXPECT_EQ(listener.fired, (std::vector<uint64_t>{a->getTimerID(), b->getTimerID()}));
}

TEST_F(TimerTest, AHandlerRemovingALaterTimerSkipsItInThatPass) {
    NAK_Timer* a = started(NAK_Timer::createTimer(1, 0));
    NAK_Timer* b = started(NAK_Timer::createTimer(1, 0));
    const uint64_t aID = a->getTimerID();
    const uint64_t bID = b->getTimerID();
    listener.removeOnFire = {bID};
    frames(3);
    EXPECT_EQ(listener.fired, (std::vector<uint64_t>{aID, aID}));
    EXPECT_FALSE(NAK_Timer::checkTimer(bID));
}

// The fired ids as the update-end function saw them, one entry per update.
std::vector<size_t> firedAtUpdateEnd;
const Listener* watched = nullptr;
void noteUpdateEnd() {
    firedAtUpdateEnd.push_back(watched->fired.size());
}

TEST_F(TimerTest, TheUpdateEndFunctionRunsOncePerUpdateAfterEveryTimer) {
    started(NAK_Timer::createTimer(1, 0));
    started(NAK_Timer::createTimer(1, 0));
    firedAtUpdateEnd.clear();
    watched = &listener;
    NAK_TimerManager::setUpdateEndHandler(&noteUpdateEnd);
    NAK_TimerManager::getInstance()->update();
    NAK_TimerManager::getInstance()->update();
    NAK_TimerManager::setUpdateEndHandler(nullptr);
    NAK_TimerManager::getInstance()->update();
    // Nothing fires on the first update; both timers have fired before the second one ends.
    EXPECT_EQ(firedAtUpdateEnd, (std::vector<size_t>{0, 2}));
}

TEST_F(TimerTest, AHandlerRemovingItsOwnTimerEndsItWithoutCompletion) {
    NAK_Timer* timer = started(NAK_Timer::createTimer(1, 1));
    const uint64_t id = timer->getTimerID();
    listener.removeOnFire = {id};
    frames(3);
    EXPECT_EQ(listener.fired, std::vector<uint64_t>{id});
    EXPECT_TRUE(listener.completed.empty());
    EXPECT_FALSE(NAK_Timer::checkTimer(id));
}

TEST_F(TimerTest, ATimerKeptByItsUserOutlivesRemovalButLeavesTheRegistry) {
    NAK_Timer* timer = started(NAK_Timer::createTimer(1, 0));
    timer->retain();
    const uint64_t id = timer->getTimerID();
    NAK_Timer::removeTimerByID(id);
    NAK_Timer::removeTimerByID(id);  // must not give up the user's reference as well
    EXPECT_FALSE(NAK_Timer::checkTimer(id));
    EXPECT_EQ(timer->getReferenceCount(), 1u);
    frames(3);
    EXPECT_TRUE(listener.fired.empty());
    timer->release();
}

TEST_F(TimerTest, APausedTypeHoldsTimersCreatedLater) {
    NAK_TimerManager::setPause(2, true);
    EXPECT_TRUE(NAK_TimerManager::isTimerPause(2));
    NAK_Timer* battle = started(NAK_Timer::createBattleTimer(1, 0));
    NAK_Timer* general = started(NAK_Timer::createTimer(1, 0));
    EXPECT_TRUE(battle->isPause());
    EXPECT_FALSE(general->isPause());
    frames(3);
    EXPECT_EQ(listener.fired, (std::vector<uint64_t>(2, general->getTimerID())));
    NAK_TimerManager::setPause(2, false);
    EXPECT_FALSE(battle->isPause());
}

TEST_F(TimerTest, RemoveTimersTakesOneTypeOnly) {
    const uint64_t battle = NAK_Timer::createBattleTimer(1, 0)->getTimerID();
    const uint64_t bullet = NAK_Timer::createBulletTimer(1, 0)->getTimerID();
    NAK_TimerManager::removeTimers(2);
    EXPECT_FALSE(NAK_Timer::checkTimer(battle));
    EXPECT_TRUE(NAK_Timer::checkTimer(bullet));
}

TEST_F(TimerTest, SpeedFactorsAtOrBelowZeroAreRefused) {
    NAK_TimerManager::setSpeedTimes(2);
    EXPECT_FLOAT_EQ(NAK_TimerManager::getSpeedTimes(), 2);
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 2);
    NAK_TimerManager::setSpeedTimes(0);
    NAK_TimerManager::setSpeedTimes(-1);
    NAK_TimerManager::setLogicSpeedTimes(0);
    EXPECT_FLOAT_EQ(NAK_TimerManager::getSpeedTimes(), 2);
    const uint64_t before = NAK_TimerManager::getGlobleTick();
    frames(1);
    EXPECT_EQ(NAK_TimerManager::getGlobleTick(), before + 2);
    NAK_TimerManager::setSpeedTimes(1);
}

TEST_F(TimerTest, AFrameRateOfZeroOrLessIsRefused) {
    NAK_Timer* timer = NAK_Timer::createTimer(1, 0);
    EXPECT_EQ(timer->getFrameRate(), 60);
    timer->setFrameRate(0);
    timer->setFrameRate(-5);
    EXPECT_EQ(timer->getFrameRate(), 60);
    EXPECT_EQ(NAK_TimerManager::getSystemFrameRate(), 60);
}

TEST_F(TimerTest, TheDirectorsFrameDrivesTheManager) {
    engine::Director* director = engine::Director::getInstance();
    director->end();  // a clean scheduler, as the other engine tests leave it
    NAK_TimerManager::getInstance()->startTimer();
    NAK_Timer* timer = started(NAK_Timer::createTimer(1, 0));
    for (int i = 0; i < 4; ++i) director->mainLoop(1.0f / 60);
    EXPECT_EQ(timer->getTick(), 4);
    EXPECT_EQ(listener.fired.size(), 3u);
    director->end();
}

}  // namespace
