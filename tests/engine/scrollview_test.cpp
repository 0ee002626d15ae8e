/*
 * Drives a scroll view with injected touches and whole engine frames, then reads back its offset,
 * its zoom and the calls its delegate received. Most tests build the view with makeView(), move
 * finger 1 through touch() or drag(), and run frames wherever a glide, a spring back or an
 * animation needs time to pass. Offsets follow the content's left edge, so scrolling towards the
 * right end makes x more negative. The delegate is a counter in the fixture, which makes its
 * counts start at zero for each test.
 */
#include "engine/ui/scrollview.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/touch.h"
#include "engine/scene/touchdelegate.h"
#include "engine/scene/touchdispatcher.h"
#include "engine/ui/scrollviewdelegate.h"
#include "engine_fixture.h"

namespace {

using engine::Point;
using engine::ScrollView;
using engine::Size;
using engine::TouchPhase;
using enginetest::EngineTest;

// Counts the reports of the view, so that a test can tell how often it was told and not only where
// the content ended.
class Counter : public engine::ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
    int scrolls = 0;
    int zooms = 0;
};

// Claims every touch, after the scroll view, to show that the view lets touches through.
class Below : public engine::TouchDelegate {
public:
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class ScrollViewTest : public EngineTest {
protected:
    // A 200 x 200 view at the origin of a running scene over content 1000 x 200.
    ScrollView* makeView(ScrollView::Direction direction) {
        auto* scene = engine::Scene::create();
        director()->runWithScene(scene);
        ScrollView* view = ScrollView::create(Size(200, 200));
        // Content 1000 wide in a view 200 wide gives x offsets from 0 down to 200 - 1000 = -800,
        // the limits the tests below rely on.
        view->setContentSize(Size(1000, 200));
        view->setDirection(direction);
        // The view gets a pointer to a member of the fixture, so the counter must outlive the
        // calls the view makes to it.
        view->setDelegate(&counter);
        scene->addChild(view);
        return view;
    }
    static void touch(TouchPhase phase, float x, float y) {
        director()->getTouchDispatcher()->injectTouch(phase, 1, Point(x, y));
    }
    // Drags finger 1 from (x, 100) by `dx` a frame for `steps` frames, without lifting it.
    float drag(float x, float dx, int steps) {
        // One frame runs after each move, which spreads the drag over time instead of making it a
        // single jump. The last x is returned because the finger is still down: a caller that
        // wants a fling or a spring back must send Ended there itself.
        touch(TouchPhase::Began, x, 100);
        for (int i = 0; i < steps; ++i) {
            x += dx;
            touch(TouchPhase::Moved, x, 100);
            runFrames(1);
        }
        return x;
    }
    Counter counter;
};

TEST_F(ScrollViewTest, AFlungContentDeceleratesAndStops) {
    ScrollView* view = makeView(ScrollView::Direction::Horizontal);
    // Three moves of -20 take the finger from 150 to 90, and the content follows it by -60.
    float x = drag(150, -20, 3);
    EXPECT_EQ(view->getContentOffset(), Point(-60, 0));
    touch(TouchPhase::Ended, x, 100);
    float last = view->getContentOffset().x;
    int moving = 0;
    for (int i = 0; i < 200; ++i) {
        runFrames(1);
        float now = view->getContentOffset().x;
        EXPECT_LE(now, last);
        // Equal offsets are allowed, since the content rests for the later frames; only the frames
        // that moved it are counted.
        if (now < last) ++moving;
        last = now;
    }
    // It glided for about a second and came to rest inside the content.
    EXPECT_GT(moving, 30);
    EXPECT_LT(moving, 100);
    // The finger itself accounted for just 60 points, so passing -300 proves the glide, while -800
    // is the far edge it must not cross.
    EXPECT_LT(last, -300);
    EXPECT_GE(last, -800);
    // The drag was reported too, so there are more reports than gliding frames.
    EXPECT_GT(counter.scrolls, moving);
}

TEST_F(ScrollViewTest, ABounceableViewSpringsBackFromPastTheEdge) {
    ScrollView* view = makeView(ScrollView::Direction::Horizontal);
    float x = drag(20, 25, 4);
    // Pulled 100 points right, held at the inset of a fifth of the view.
    EXPECT_EQ(view->getContentOffset(), Point(40, 0));
    touch(TouchPhase::Ended, x, 100);
    // The spring back needs frames to run; 30 are enough for it to land on exactly 0.
    runFrames(30);
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));
}

TEST_F(ScrollViewTest, WithoutBounceADragStopsAtTheEdge) {
    ScrollView* view = makeView(ScrollView::Direction::Horizontal);
    view->setBounceable(false);
    drag(20, 25, 4);
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));
    // A program may still place the content anywhere.
    view->setContentOffset(Point(50, 0));
    EXPECT_EQ(view->getContentOffset(), Point(50, 0));
}

TEST_F(ScrollViewTest, WithoutOverScrollEveryOffsetStaysWithinTheContent) {
    ScrollView* view = makeView(ScrollView::Direction::Horizontal);
    view->setOverScrollEnabled(false);
    view->setContentOffset(Point(50, 0));
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));
    // The target is limited for an animated scroll as well: -5000 becomes -800, and the drag of
    // 150 points further left that follows cannot move it on.
    view->setContentOffset(Point(-5000, 0), true);
    runFrames(20);
    EXPECT_EQ(view->getContentOffset(), Point(-800, 0));
    drag(20, -30, 5);
    EXPECT_EQ(view->getContentOffset(), Point(-800, 0));
}

TEST_F(ScrollViewTest, AnAnimatedScrollArrivesExactlyAndReportsEveryFrame) {
    ScrollView* view = makeView(ScrollView::Direction::Horizontal);
    view->setContentOffset(Point(-300, 0), true);
    // Taken after the call, so that only reports from the ten frames below are counted.
    int before = counter.scrolls;
    runFrames(4);
    EXPECT_GT(view->getContentOffset().x, -300);
    EXPECT_LT(view->getContentOffset().x, 0);
    runFrames(6);
    EXPECT_EQ(view->getContentOffset(), Point(-300, 0));
    EXPECT_GE(counter.scrolls - before, 9);
}

TEST_F(ScrollViewTest, AHorizontalViewIgnoresVerticalMovesAndTinyJitter) {
    ScrollView* view = makeView(ScrollView::Direction::Horizontal);
    touch(TouchPhase::Began, 100, 100);
    // The finger goes 60 points up but only 4 sideways. The vertical part does not count in this
    // direction, and 4 is too little to start a scroll.
    touch(TouchPhase::Moved, 96, 160);
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));
    EXPECT_FALSE(view->isTouchMoved());
    // Now 20 points from the start at 100. The offset becomes the full -20, so the 4 points
    // ignored before are not lost.
    touch(TouchPhase::Moved, 80, 160);
    EXPECT_EQ(view->getContentOffset(), Point(-20, 0));
    EXPECT_TRUE(view->isTouchMoved());
    touch(TouchPhase::Ended, 80, 160);
    EXPECT_FALSE(view->isTouchMoved());
}

TEST_F(ScrollViewTest, TakesTouchesInsideWithoutSwallowingThem) {
    ScrollView* view = makeView(ScrollView::Direction::Horizontal);
    Below below;
    // Registered at 5 and swallowing, this delegate is served after the view, so its count rises
    // only if the view claimed the touch without swallowing it.
    director()->getTouchDispatcher()->addTargetedDelegate(&below, 5, true);
    touch(TouchPhase::Began, 100, 100);
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(below.began, 1);
    touch(TouchPhase::Ended, 100, 100);

    touch(TouchPhase::Began, 300, 100);
    EXPECT_FALSE(view->isDragging());
    touch(TouchPhase::Ended, 300, 100);

    view->setVisible(false);
    touch(TouchPhase::Began, 100, 100);
    EXPECT_FALSE(view->isDragging());
    touch(TouchPhase::Ended, 100, 100);
    // The delegate is a local object, so it has to leave the dispatcher before the test returns.
    director()->getTouchDispatcher()->removeDelegate(&below);
}

TEST_F(ScrollViewTest, ChangingThePriorityRegistersAgain) {
    ScrollView* view = makeView(ScrollView::Direction::Horizontal);
    Below first;
    director()->getTouchDispatcher()->addTargetedDelegate(&first, 3, true);
    view->setTouchPriority(4);
    EXPECT_TRUE(director()->getTouchDispatcher()->isRegistered(view));
    touch(TouchPhase::Began, 100, 100);
    // The swallowing delegate at 3 now comes first.
    EXPECT_FALSE(view->isDragging());
    touch(TouchPhase::Ended, 100, 100);
    director()->getTouchDispatcher()->removeDelegate(&first);
}

TEST_F(ScrollViewTest, ZoomKeepsTheCentreInPlace) {
    ScrollView* view = makeView(ScrollView::Direction::Both);
    view->setContentOffset(Point(-100, 0));
    // With the offset at -100, the middle of the view lies over x = 200 of the content. The same
    // content point must still be there after the zoom.
    Point centre = view->getContainer()->convertToNodeSpace(Point(100, 100));
    view->setZoomScale(2);
    EXPECT_EQ(view->getZoomScale(), 2);
    EXPECT_EQ(counter.zooms, 1);
    Point after = view->getContainer()->convertToNodeSpace(Point(100, 100));
    EXPECT_NEAR(after.x, centre.x, 1e-3);
    EXPECT_NEAR(after.y, centre.y, 1e-3);
}

TEST_F(ScrollViewTest, TwoFingersZoomWithinTheLimits) {
    ScrollView* view = makeView(ScrollView::Direction::Both);
    view->setMaxScale(1.5f);
    view->setMinScale(0.5f);
    auto* dispatcher = director()->getTouchDispatcher();
    dispatcher->injectTouch(TouchPhase::Began, 1, Point(80, 100));
    dispatcher->injectTouch(TouchPhase::Began, 2, Point(120, 100));
    // The fingers were 40 apart and are now 80 apart, which asks for a scale of 2 and is held at
    // 1.5. One point apart, as in the next move, asks for far less than 0.5 and is held there.
    dispatcher->injectTouch(TouchPhase::Moved, 2, Point(160, 100));
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.5f);
    dispatcher->injectTouch(TouchPhase::Moved, 2, Point(81, 100));
    EXPECT_FLOAT_EQ(view->getZoomScale(), 0.5f);
    dispatcher->injectTouch(TouchPhase::Ended, 1, Point(80, 100));
    dispatcher->injectTouch(TouchPhase::Ended, 2, Point(81, 100));
    EXPECT_FALSE(view->isDragging());
}

}  // namespace
