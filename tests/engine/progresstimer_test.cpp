/*
 * Draws a white progress timer into a 64 x 64 frame and reads single pixels back to pin down which
 * part of it a percentage reveals. SetUp builds the scene and the timer; the drawing tests then
 * change the timer, call drawFrame and probe both sides of the expected edge. One point is one
 * pixel here, with y growing upwards.
 */
#include "engine/render/progresstimer.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace {

using engine::Color4B;
using engine::Point;
using engine::ProgressTimer;
using enginetest::DrawingTest;
using enginetest::looksLike;
using enginetest::Picture;

// A 20 x 20 white timer centred at (30, 30): covers 20..40 both ways.
class ProgressTimerTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        useFrame(64, 64, 64, 64);
        scene = engine::Scene::create();
        Picture white(20, 20, Color4B(255, 255, 255, 255));
        timer = ProgressTimer::create(engine::Sprite::createWithTexture(white.texture()));
        ASSERT_NE(timer, nullptr);
        timer->setPosition(30, 30);
        scene->addChild(timer);
    }
    // Zero tolerance: a pixel blended at an edge does not count as lit.
    bool lit(int x, int y) { return looksLike(pixelAt(x, y), 255, 255, 255, 0); }
    engine::Scene* scene = nullptr;
    ProgressTimer* timer = nullptr;
};

TEST_F(ProgressTimerTest, RadialGrowsClockwiseFromTwelveOClock) {
    EXPECT_EQ(timer->getContentSize(), engine::Size(20, 20));
    // A quarter of a turn is 90 degrees, just the upper-right quarter around the centre (30, 30).
    timer->setPercentage(25);
    drawFrame(scene);
    EXPECT_TRUE(lit(35, 35));   // upper right
    EXPECT_FALSE(lit(35, 25));  // lower right
    EXPECT_FALSE(lit(25, 25));  // lower left
    EXPECT_FALSE(lit(25, 35));  // upper left

    timer->setPercentage(62.5f);
    drawFrame(scene);
    EXPECT_TRUE(lit(35, 35));
    EXPECT_TRUE(lit(35, 25));
    // 225 degrees: the lower-left quarter is half swept (below its diagonal).
    EXPECT_TRUE(lit(28, 21));
    // Seen from the centre this pixel lies at about 260 degrees, past the 225 swept; (28, 21) lies
    // at about 190.
    EXPECT_FALSE(lit(21, 28));
    EXPECT_FALSE(lit(25, 35));

    timer->setPercentage(100);
    drawFrame(scene);
    EXPECT_TRUE(lit(21, 21));
    EXPECT_TRUE(lit(21, 38));
    EXPECT_TRUE(lit(38, 38));
}

TEST_F(ProgressTimerTest, NothingAtZeroAndPercentagesAreCut) {
    timer->setPercentage(-5);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 0);
    drawFrame(scene);
    EXPECT_FALSE(lit(35, 35));
    timer->setPercentage(140);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
}

TEST_F(ProgressTimerTest, BarGrowsFromItsMidpointAlongTheChangeRate) {
    timer->setType(ProgressTimer::Type::Bar);
    timer->setMidpoint(Point(0, 0.5f));
    // Only the width changes, and midpoint x 0 pins the left edge: 50% of 20 gives x 20..30.
    timer->setBarChangeRate(Point(1, 0));
    timer->setPercentage(50);
    drawFrame(scene);
    // The left half, at full height.
    EXPECT_TRUE(lit(21, 21));
    EXPECT_TRUE(lit(29, 39));
    EXPECT_FALSE(lit(31, 30));

    // Midpoint y 1 pins the top edge: 25% of 20 gives y 35..40, so row 36 is lit and row 34 is
    // not.
    timer->setMidpoint(Point(0.5f, 1));
    timer->setBarChangeRate(Point(0, 1));
    timer->setPercentage(25);
    drawFrame(scene);
    // The top quarter, full width, growing down.
    EXPECT_TRUE(lit(21, 38));
    EXPECT_TRUE(lit(39, 36));
    EXPECT_FALSE(lit(30, 34));
}

TEST(ProgressTimerCreate, NeedsASprite) {
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

}  // namespace
