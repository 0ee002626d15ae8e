/*
 * Checks which delegates TouchDispatcher offers a touch to, in what order, and how a touch runs
 * from began to ended or cancelled. Recorder delegates write the phases they receive into one
 * shared journal, so a single list shows both the receivers and their order. Touches are injected
 * by phase, finger id and position; a delegate sees the later phases of a touch only if it claimed
 * the began phase. The last part runs a layer in a real scene, where being registered depends on
 * both the touch flag and the scene running.
 */
#include "engine/scene/touchdispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/touch.h"
#include "engine/scene/touchdelegate.h"
#include "engine_fixture.h"

namespace {

using engine::Event;
using engine::Point;
using engine::Touch;
using engine::TouchDispatcher;
using engine::TouchPhase;
using enginetest::EngineTest;

// Writes "name:phase" for each phase it receives; claims began touches when told to.
class Recorder : public engine::TouchDelegate {
public:
    // The journal is borrowed, not owned, and must outlive the recorder.
    Recorder(std::string name, bool claims, std::vector<std::string>* journal)
        : name_(std::move(name)), claims_(claims), journal_(journal) {}
    bool ccTouchBegan(Touch* touch, Event* event) override {
        // Recorded before answering, so a began phase that is offered but not claimed shows up
        // too.
        record(touch, event);
        return claims_;
    }
    void ccTouchMoved(Touch* touch, Event* event) override { record(touch, event); }
    void ccTouchEnded(Touch* touch, Event* event) override { record(touch, event); }
    void ccTouchCancelled(Touch* touch, Event* event) override { record(touch, event); }
    Point last;

private:
    void record(Touch* touch, Event* event) {
        // Gives entries such as "high:1". The numbers are 1 for began, 2 for ended, 3 for moved
        // and 4 for cancelled.
        journal_->push_back(name_ + ":" + std::to_string(event->getPhaseNumber()));
        last = touch->getLocation();
    }
    std::string name_;
    bool claims_;
    std::vector<std::string>* journal_;
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    TouchDispatcher dispatcher;
    std::vector<std::string> journal;
};

TEST_F(TouchDispatcherTest, RoutesByPriorityAndSwallowFlag) {
    // In the first case "high" claims and swallows, so "low" never hears of the touch. In the
    // third it swallows but does not claim, so the flag has no effect and "low" gets the whole
    // touch. The expected lists follow the order of injection: 1, 3, 2.
    struct Case {
        const char* what;
        bool highClaims;
        bool highSwallows;
        bool lowClaims;
        std::vector<std::string> expected;
    } cases[] = {
        {"a swallowing claimer hides the touch from later delegates",
         true,
         true,
         true,
         {"high:1", "high:3", "high:2"}},
        {"a claimer that does not swallow shares the touch",
         true,
         false,
         true,
         {"high:1", "low:1", "high:3", "low:3", "high:2", "low:2"}},
        {"a swallowing delegate that does not claim passes the touch on",
         false,
         true,
         true,
         {"high:1", "low:1", "low:3", "low:2"}},
        {"nobody claims: only the began phase is offered",
         false,
         false,
         false,
         {"high:1", "low:1"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        // The recorders live for one round of the loop, and removeAllDelegates() at its end
        // empties the dispatcher before they go out of scope.
        Recorder low("low", c.lowClaims, &journal);
        Recorder high("high", c.highClaims, &journal);
        // Registered lowest priority first, to show the order comes from the priority.
        dispatcher.addTargetedDelegate(&low, 1, false);
        // A smaller number means an earlier turn: "high" with 0 is asked before "low" with 1,
        // although it was added later.
        dispatcher.addTargetedDelegate(&high, 0, c.highSwallows);
        dispatcher.injectTouch(1, 7, 10, 20);
        dispatcher.injectTouch(3, 7, 11, 21);
        dispatcher.injectTouch(2, 7, 12, 22);
        EXPECT_EQ(journal, c.expected) << c.what;
        dispatcher.removeAllDelegates();
    }
}

TEST_F(TouchDispatcherTest, EqualPrioritiesGoInRegistrationOrder) {
    Recorder first("first", false, &journal);
    Recorder second("second", false, &journal);
    dispatcher.addTargetedDelegate(&first, 0, true);
    dispatcher.addTargetedDelegate(&second, 0, true);
    // Adding the same delegate again must not make it receive touches twice; the journal has
    // "second:1" once.
    dispatcher.addTargetedDelegate(&second, 0, true);
    // Neither recorder claims, so the swallow flag does not stop the touch and both are asked.
    dispatcher.injectTouch(TouchPhase::Began, 1, Point(0, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"first:1", "second:1"}));
}

TEST_F(TouchDispatcherTest, TouchesCarryTheirLocationsAndBadPhasesAreIgnored) {
    Recorder claimer("claimer", true, &journal);
    dispatcher.addTargetedDelegate(&claimer, 0, true);
    // Finger 4 has no began phase yet, so there is no touch to move and nothing reaches the
    // delegate.
    dispatcher.injectTouch(3, 4, 1, 1);  // moved before began
    dispatcher.injectTouch(9, 4, 1, 1);  // no such phase
    EXPECT_TRUE(journal.empty());

    dispatcher.injectTouch(TouchPhase::Began, 4, Point(100, 200));
    dispatcher.injectTouch(TouchPhase::Moved, 4, Point(110, 190));
    EXPECT_EQ(claimer.last, Point(110, 190));
    // A second began of a finger that is down cancels the first touch.
    dispatcher.injectTouch(TouchPhase::Began, 4, Point(50, 50));
    dispatcher.injectTouch(TouchPhase::Cancelled, 4, Point(50, 50));
    // The second began yields two entries, "claimer:4" for the old touch and then "claimer:1" for
    // the new one. The last entry comes from the explicit cancel, after which no touch is active.
    EXPECT_EQ(journal, (std::vector<std::string>{"claimer:1", "claimer:3", "claimer:4", "claimer:1",
                                                 "claimer:4"}));
    EXPECT_EQ(dispatcher.getActiveTouchCount(), 0);
}

TEST_F(TouchDispatcherTest, ADestroyedDelegateLeavesTheDispatcher) {
    // Allocated with new so that it can be destroyed in the middle of a touch it has claimed.
    // Neither delegate swallows, so both take part in that touch.
    auto* gone = new Recorder("gone", true, &journal);
    Recorder stays("stays", true, &journal);
    dispatcher.addTargetedDelegate(gone, 0, false);
    dispatcher.addTargetedDelegate(&stays, 1, false);
    dispatcher.injectTouch(1, 1, 0, 0);
    // Nothing unregisters it by hand; its destruction has to do that. Otherwise the ended phase
    // below would be sent through a dangling pointer.
    delete gone;
    dispatcher.injectTouch(2, 1, 0, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"gone:1", "stays:1", "stays:2"}));
}

TEST(TouchLocation, PreviousAndStartLocations) {
    Touch touch;
    touch.setTouchInfo(1, 5, 5);
    // The first call set the start location; each further call makes the current location the
    // previous one. After the third the delta is (10 - 8, 9 - 9) = (2, 0), measured from the
    // previous location, not from the start.
    touch.setTouchInfo(1, 8, 9);
    touch.setTouchInfo(1, 10, 9);
    EXPECT_EQ(touch.getStartLocation(), Point(5, 5));
    EXPECT_EQ(touch.getPreviousLocation(), Point(8, 9));
    EXPECT_EQ(touch.getDelta(), Point(2, 0));
}

// A layer that claims touches inside its content and converts them into its own space.
class TapLayer : public engine::Layer {
public:
    static TapLayer* create() {
        auto* layer = new TapLayer;
        layer->init();
        // The reference from new is handed to the autorelease pool, so the layer lasts past the
        // next drain only if something retains it, as a parent node does.
        layer->autorelease();
        return layer;
    }
    bool ccTouchBegan(Touch* touch, Event*) override {
        // Subtracts the layer's position here: a touch at (150, 130) on a layer at (100, 100)
        // becomes (50, 30).
        Point local = convertTouchToNodeSpace(touch);
        began.push_back(local);
        return true;
    }
    std::vector<Point> began;
};

class LayerTouchTest : public EngineTest {};

TEST_F(LayerTouchTest, ALayerTakesTouchesWhileRunningWithTouchEnabled) {
    director()->setFrameSize(640, 960);
    // Set before the layer is created, because the layer takes its content size from the design
    // resolution.
    director()->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::ShowAll);
    engine::Scene* scene = engine::Scene::create();
    TapLayer* layer = TapLayer::create();
    EXPECT_EQ(layer->getContentSize(), engine::Size(640, 960));
    layer->setPosition(100, 100);
    // On a layer that is not running yet this is just remembered. Registration follows once the
    // scene runs, which the two isRegistered() checks around runWithScene() show.
    layer->setTouchEnabled(true);
    TouchDispatcher* dispatcher = director()->getTouchDispatcher();
    EXPECT_FALSE(dispatcher->isRegistered(layer));
    scene->addChild(layer);
    director()->runWithScene(scene);
    EXPECT_TRUE(dispatcher->isRegistered(layer));
    dispatcher->injectTouch(TouchPhase::Began, 1, Point(150, 130));
    dispatcher->injectTouch(TouchPhase::Ended, 1, Point(150, 130));
    ASSERT_EQ(layer->began.size(), 1u);
    EXPECT_EQ(layer->began[0], Point(50, 30));
    // On a running layer the flag takes effect at once, without waiting for the scene to end.
    layer->setTouchEnabled(false);
    EXPECT_FALSE(dispatcher->isRegistered(layer));
}

}  // namespace
