// The swipe pager on a running scene: pages side by side, the offset following a followed
// finger, the release by distance (under 3 points a tap, over 50 a page, else back), a touch
// begun outside the area never followed, the clamp, and the 0.2 s move to a page.
#include "screens/common/swipepager.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "support/screen_rig.h"

namespace {

// Drives a three-page pager with touch points passed straight to it and reads the result from its
// scroll view's content offset. Pages are 100 wide, so page n is in view at x = -100 * n. Each
// test starts from the pager SetUp builds, and drag plays one whole touch, from touchBegan to
// touchEnded.
class SwipePagerTest : public screenstest::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        area = nak2000::NAK_UIContainer::create();
        area->setContentSize(engine::Size(100, 150));
        scene->addChild(area);
        ASSERT_TRUE(pager.create(area));
        for (int i = 0; i < 3; ++i) pager.addPage(nak2000::NAK_UIContainer::create());
    }
    float offsetX() const { return pager.getScrollView()->getContentOffset().x; }
    // touchEnded takes no point, so the last move decides the distance. The halfway move checks
    // that distances are taken from the start and not summed: for dx 40 the offset must change by
    // 40, not by 20 + 40.
    SwipePager::Release drag(float dx) {
        pager.touchBegan(engine::Point(50, 50), true);
        pager.touchMoved(engine::Point(50 + dx / 2, 50));
        pager.touchMoved(engine::Point(50 + dx, 50));
        return pager.touchEnded();
    }

    nak2000::NAK_UIContainer* area = nullptr;
    SwipePager pager;
};

TEST_F(SwipePagerTest, LaysThePagesSideBySide) {
    EXPECT_EQ(pager.getPageCount(), 3);
    // The scroll view's own touch handling stays off, so only the pager moves the offset.
    EXPECT_FALSE(pager.getScrollView()->isTouchEnabled());
    EXPECT_EQ(pager.getPageSize(), engine::Size(100, 150));
    EXPECT_EQ(pager.getScrollView()->getContentSize(), engine::Size(300, 150));
    EXPECT_FLOAT_EQ(pager.getContainer()->getChildren()[2]->getPositionX(), 200);
    EXPECT_FALSE(pager.create(area));
    pager.clear();
    EXPECT_EQ(pager.getPageCount(), 0);
    // With no pages left the clamp still gives 0, not -1.
    EXPECT_EQ(pager.clampPage(3), 0);
}

TEST_F(SwipePagerTest, AReleaseByDistance) {
    struct Case {
        float dx;
        SwipePager::Release release;
    };
    // Both limits are strict: -3 is already Back, and -50 is still Back while -51 is Next. A
    // leftward drag, negative dx, asks for the next page.
    const Case cases[] = {
        {0, SwipePager::Release::Tap},       {2.5f, SwipePager::Release::Tap},
        {-3, SwipePager::Release::Back},     {40, SwipePager::Release::Back},
        {-50, SwipePager::Release::Back},    {-60, SwipePager::Release::Next},
        {60, SwipePager::Release::Previous}, {-51, SwipePager::Release::Next},
    };
    for (const Case& c : cases) {
        // Each case starts on the middle page again, because a release only reports its result and
        // leaves the offset where the finger did, at -40 after dx 60.
        pager.getScrollView()->setContentOffset(engine::Point(-100, 0));
        EXPECT_EQ(drag(c.dx), c.release) << c.dx;
        EXPECT_FLOAT_EQ(offsetX(), -100 + c.dx) << c.dx;
        EXPECT_FALSE(pager.isFollowing());
    }
    // A touch begun outside the area moves nothing and asks nothing.
    pager.getScrollView()->setContentOffset(engine::Point(0, 0));
    pager.touchBegan(engine::Point(500, 500), false);
    pager.touchMoved(engine::Point(400, 500));
    EXPECT_FLOAT_EQ(offsetX(), 0);
    EXPECT_EQ(pager.touchEnded(), SwipePager::Release::None);
    EXPECT_EQ(pager.touchCancelled(), SwipePager::Release::None);
    pager.touchBegan(engine::Point(50, 50), true);
    // A cancelled touch gives Back even without movement, where touchEnded would give Tap.
    EXPECT_EQ(pager.touchCancelled(), SwipePager::Release::Back);
}

TEST_F(SwipePagerTest, ShowsAPageInAFifthOfASecond) {
    EXPECT_EQ(pager.clampPage(-1), 0);
    EXPECT_EQ(pager.clampPage(2), 2);
    EXPECT_EQ(pager.clampPage(7), 2);
    pager.showPage(2);
    runFrames(3);
    // Still on the way after three frames, so the page is not reached in one jump.
    EXPECT_GT(offsetX(), -200);
    runSeconds(0.25f);
    EXPECT_FLOAT_EQ(offsetX(), -200);
}

}  // namespace
