/*
 * Steps the director frame by frame and compares the journal that the parts of a frame write into:
 * probes note updates and draws, the renderer its begin and end, a dying object the emptying of
 * the pool. Tests put the ids of their frame hooks into a shared list, and TearDown takes hooks
 * and renderer off the director before the journal they write to is gone. The later tests cover
 * defaults, the show-all arithmetic and the delivery of application notices.
 */
#include "engine/scene/director.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/actions/moveby.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine_fixture.h"

namespace {

using engine::Director;
using engine::Point;
using engine::Rect;
using engine::ResolutionPolicy;
using engine::Size;
using enginetest::EngineTest;
using enginetest::Probe;

// Writes the frame's steps into the journal.
class JournalRenderer : public engine::Renderer {
public:
    // The journal is borrowed and must outlive the renderer; here it belongs to the fixture.
    explicit JournalRenderer(std::vector<std::string>* journal) : journal_(journal) {}
    void beginFrame() override { journal_->push_back("begin"); }
    void endFrame() override { journal_->push_back("end"); }

private:
    std::vector<std::string>* journal_;
};

// Writes its death into the journal.
class Mortal : public engine::Ref {
public:
    explicit Mortal(std::vector<std::string>* journal) : journal_(journal) {}
    // Written from the destructor, so the entry's place in the journal tells when the last
    // reference was dropped.
    ~Mortal() override { journal_->push_back("pool"); }

private:
    std::vector<std::string>* journal_;
};

class DirectorTest : public EngineTest {
protected:
    void TearDown() override {
        // A test's renderer is a local of its body and no longer exists here, so the director must
        // let go of the pointer before the base class tears down.
        director()->setRenderer(nullptr);
        // The hooks capture the fixture or locals of the test. An id that was already removed
        // during the test may come up again, so removing twice has to be harmless.
        for (int id : hooks) director()->removeFrameHook(id);
        EngineTest::TearDown();
    }
    // A scene holding a probe whose update is scheduled, run by the director.
    Probe* runProbeScene(const char* name) {
        engine::Scene* scene = engine::Scene::create();
        Probe* probe = Probe::make(name, &journal);
        scene->addChild(probe);
        director()->runWithScene(scene);
        // The probe then writes its name followed by ".update" when time advances, and its bare
        // name when it is drawn.
        probe->scheduleUpdate();
        return probe;
    }
    std::vector<std::string> journal;
    std::vector<int> hooks;
};

TEST_F(DirectorTest, AFrameRunsSchedulerHooksDrawingThenThePool) {
    JournalRenderer renderer(&journal);
    director()->setRenderer(&renderer);
    runProbeScene("draw");
    // The object's only reference belongs to the autorelease pool, so "pool" can appear no earlier
    // than the moment the pool is emptied. Had that happened right after the hooks, the entry
    // would stand before "begin".
    hooks.push_back(director()->addFrameHook([this] {
        journal.push_back("hook");
        (new Mortal(&journal))->autorelease();
    }));
    director()->mainLoop(enginetest::kFrame);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"draw.update", "hook", "begin", "draw", "end", "pool"}));
    EXPECT_EQ(director()->getTotalFrames() > 0, true);
}

TEST_F(DirectorTest, AnUndrawnFrameRunsTimeAndHooksAndDrawSceneDrawsItLater) {
    JournalRenderer renderer(&journal);
    director()->setRenderer(&renderer);
    Probe* probe = runProbeScene("draw");
    probe->runAction(engine::MoveBy::create(1, Point(60, 0)));
    hooks.push_back(director()->addFrameHook([this] { journal.push_back("hook"); }));

    // With drawing off, "begin", "draw" and "end" must be missing while updates and hooks still
    // run.
    director()->setDrawing(false);
    runFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"draw.update", "hook", "draw.update", "hook"}));
    // The action moves 60 points in one second, which is one point per frame at 60 frames a
    // second, so two undrawn frames give 2.
    EXPECT_FLOAT_EQ(probe->getPositionX(), 2);
    EXPECT_EQ(director()->getTotalFrames() >= 2, true);

    journal.clear();
    // Draws the current scene alone: no update, no hook and no time passes.
    director()->drawScene();
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "draw", "end"}));
    // Ending the director also switches drawing back on, which the test had turned off.
    director()->end();
    EXPECT_TRUE(director()->isDrawing());
}

TEST_F(DirectorTest, HooksAddedOrRemovedInsideAFrame) {
    // Both ids start at -1, meaning not registered yet. The check on later keeps the first hook
    // from adding another copy in every frame.
    int later = -1;
    int removed = -1;
    hooks.push_back(director()->addFrameHook([&] {
        journal.push_back("first");
        if (later < 0) {
            later = director()->addFrameHook([this] { journal.push_back("later"); });
            hooks.push_back(later);
        }
        // This hook was registered first, so the other one is still waiting its turn in the same
        // frame and must already be skipped. In the second frame the same id is removed again,
        // without effect.
        director()->removeFrameHook(removed);
    }));
    removed = director()->addFrameHook([this] { journal.push_back("removed"); });
    hooks.push_back(removed);
    runFrames(2);
    // Frame one gives "first" only, frame two "first" and "later": a hook added during a frame
    // waits for the next one.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "first", "later"}));
    // An empty function is refused, and -1 tells the caller that there is no hook to remove.
    EXPECT_EQ(director()->addFrameHook(nullptr), -1);
}

TEST_F(DirectorTest, AHookAddedFromAnotherThreadRunsOnTheGameThread) {
    std::thread::id ranOn;
    std::thread worker([&] {
        hooks.push_back(director()->addFrameHook([&] { ranOn = std::this_thread::get_id(); }));
    });
    // Joining before the frame runs means the hook is registered by then, and the two threads
    // never touch the hook list or ranOn at the same time.
    worker.join();
    runFrames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(DirectorTest, PausedGameKeepsDrawingButTimeStandsStill) {
    Probe* probe = runProbeScene("probe");
    probe->runAction(engine::MoveBy::create(1, Point(60, 0)));
    hooks.push_back(director()->addFrameHook([this] { journal.push_back("hook"); }));

    // Pausing stops updates and actions only, so the hook and the draw still come once per frame
    // and the probe stays at 0.
    director()->setGamePaused(true);
    runFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"hook", "probe", "hook", "probe"}));
    EXPECT_EQ(probe->getPositionX(), 0);

    journal.clear();
    director()->setGamePaused(false);
    // Stopping goes further than pausing: a frame then does nothing at all, not even hooks or
    // drawing.
    director()->stopAnimation();
    runFrames(2);
    EXPECT_TRUE(journal.empty());
    director()->startAnimation();
    runFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe.update", "hook", "probe"}));
    // One frame's worth of movement: the frames that passed while paused or stopped are not made
    // up for.
    EXPECT_FLOAT_EQ(probe->getPositionX(), 1);
}

TEST_F(DirectorTest, OneSceneOnlyAndEndInsideAFrameWaitsForItsEnd) {
    engine::Scene* scene = engine::Scene::create();
    director()->runWithScene(scene);
    // A running scene is not replaced by a second call, nor cleared by a null one.
    director()->runWithScene(engine::Scene::create());
    director()->runWithScene(nullptr);
    EXPECT_EQ(director()->getRunningScene(), scene);

    bool sceneRanInHook = false;
    hooks.push_back(director()->addFrameHook([&] {
        // Called in the middle of a frame, the end is put off until the frame is over, so code
        // later in the hook still finds the running scene.
        director()->end();
        sceneRanInHook = director()->getRunningScene() != nullptr;
    }));
    director()->mainLoop(enginetest::kFrame);
    EXPECT_TRUE(sceneRanInHook);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
}

TEST_F(DirectorTest, DefaultsAndFlags) {
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
    director()->setAnimationInterval(1.0 / 30);
    // A negative interval is ignored and the earlier 1/30 stays.
    director()->setAnimationInterval(-1);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30);
    director()->setOptimisedRendering(true);
    EXPECT_TRUE(director()->isOptimisedRendering());
    director()->getScheduler()->setTimeScale(3);
    // Ending puts the interval, the flag and the scheduler's time scale back to their defaults.
    director()->end();
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
    EXPECT_FALSE(director()->isOptimisedRendering());
    EXPECT_FLOAT_EQ(director()->getScheduler()->getTimeScale(), 1);
}

TEST_F(DirectorTest, ShowAllFitsTheDesignIntoTheFrame) {
    // The scale is the smaller of the two frame-to-design ratios, and the viewport is centred. In
    // the second row 720 / 640 is 1.125 and 1280 / 1136 about 1.127, so 1.125 wins; the height
    // becomes 1136 * 1.125 = 1278, and the 2 pixels left over are split into 1 above and 1 below.
    // In the third row the height decides, and the bars stand at the sides.
    struct Case {
        Size frame;
        Size design;
        float scale;
        Rect viewport;
    } cases[] = {
        {{640, 960}, {640, 960}, 1, {0, 0, 640, 960}},
        {{720, 1280}, {640, 1136}, 1.125f, {0, 1, 720, 1278}},
        {{768, 1024},
         {640, 960},
         1024.0f / 960,
         {(768 - 640 * (1024.0f / 960)) / 2, 0, 640 * (1024.0f / 960), 1024}},
    };
    for (const Case& c : cases) {
        director()->setFrameSize(c.frame.width, c.frame.height);
        director()->setDesignResolutionSize(c.design.width, c.design.height,
                                            ResolutionPolicy::ShowAll);
        EXPECT_EQ(director()->getWinSize(), c.design);
        EXPECT_FLOAT_EQ(director()->getViewScaleX(), c.scale);
        EXPECT_FLOAT_EQ(director()->getViewScaleY(), c.scale);
        Rect viewport = director()->getViewportRect();
        EXPECT_NEAR(viewport.origin.x, c.viewport.origin.x, 1e-3);
        EXPECT_NEAR(viewport.origin.y, c.viewport.origin.y, 1e-3);
        EXPECT_NEAR(viewport.size.width, c.viewport.size.width, 1e-3);
        EXPECT_NEAR(viewport.size.height, c.viewport.size.height, 1e-3);
    }
    // The frame's top-left pixel of the design area is the world's top-left corner.
    Point corner = director()->convertToGL(Point(director()->getViewportRect().origin.x, 0));
    // Uses the last row's setup. Frame points count y downwards and the world counts it upwards,
    // so y = 0 in the frame becomes 960.
    EXPECT_NEAR(corner.x, 0, 1e-3);
    EXPECT_NEAR(corner.y, 960, 1e-3);
    // A design size with a zero side is refused and the previous one is kept, as it would
    // otherwise mean dividing by zero.
    director()->setDesignResolutionSize(0, 960, ResolutionPolicy::ShowAll);
    EXPECT_EQ(director()->getWinSize(), Size(640, 960));
    // The size in pixels is the size in points times this factor: 640 x 960 becomes 1280 x 1920.
    // The factor is set back afterwards so that it does not carry over.
    director()->setContentScaleFactor(2);
    EXPECT_EQ(director()->getWinSizeInPixels(), Size(1280, 1920));
    director()->setContentScaleFactor(1);
}

// Each override adds its own word, so a notice sent to the wrong method shows up as a wrong or
// misplaced word.
class RecordingApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        notices.push_back("launch");
        return true;
    }
    void applicationDidEnterBackground() override { notices.push_back("background"); }
    void applicationWillEnterForeground() override { notices.push_back("foreground"); }
    void applicationWillResignActive() override { notices.push_back("resign"); }
    void applicationDidBecomeActive() override { notices.push_back("active"); }
    void applicationWillTerminate() override { notices.push_back("terminate"); }
    void applicationDidReceiveMemoryWarning() override { notices.push_back("memory"); }
    std::vector<std::string> notices;
};

TEST_F(DirectorTest, NoticesReachTheApplicationObject) {
    // No application object exists yet, and false reports that nobody received the notice.
    EXPECT_FALSE(director()->deliverApplicationNotice(engine::ApplicationNotice::MemoryWarning));
    RecordingApplication application;
    RecordingApplication second;
    // The first object constructed stays the instance; the second neither replaces it nor gets
    // notices.
    EXPECT_EQ(engine::Application::getInstance(), &application);
    using engine::ApplicationNotice;
    for (ApplicationNotice notice :
         {ApplicationNotice::LaunchFinished, ApplicationNotice::EnteredBackground,
          ApplicationNotice::WillEnterForeground, ApplicationNotice::WillResignActive,
          ApplicationNotice::DidBecomeActive, ApplicationNotice::WillTerminate,
          ApplicationNotice::MemoryWarning}) {
        EXPECT_TRUE(director()->deliverApplicationNotice(notice));
    }
    EXPECT_EQ(application.notices,
              (std::vector<std::string>{"launch", "background", "foreground", "resign", "active",
                                        "terminate", "memory"}));
    EXPECT_TRUE(second.notices.empty());
}

}  // namespace
