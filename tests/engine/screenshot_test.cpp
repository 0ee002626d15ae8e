// The screenshot of a small scene, written as a PNG beside the test program for a person to
// open, and a golden picture of a scene that shows most drawing nodes at once.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "drawing_fixture.h"
#include "engine/render/drawnode.h"
#include "engine/render/progresstimer.h"
#include "engine/render/scale9sprite.h"
#include "engine/render/sprite.h"
#include "engine/render/spriteframe.h"
#include "engine/scene/colorlayer.h"
#include "engine/scene/scene.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Point;
using engine::Rect;
using engine::Size;
using enginetest::DrawingTest;
using enginetest::Picture;
using enginetest::programFolder;

// A scene of 48 x 48 points that uses the drawing nodes: a background, a rotated and
// scaled sprite, a grey one, a stretched nine-slice panel, a radial timer, an additive
// glow and a segment.
engine::Scene* buildScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create(Color4B(20, 30, 60, 255)));

    engine::Texture2D* atlas = enginetest::quarters().texture();

    engine::Scale9Sprite* panel = engine::Scale9Sprite::createWithSpriteFrame([atlas] {
        engine::SpriteFrame* frame = engine::SpriteFrame::create("", Rect(0, 0, 8, 8));
        frame->setTexture(atlas);
        return frame;
    }());
    panel->setPreferredSize(Size(40, 12));
    panel->setAnchorPoint(Point(0, 0));
    panel->setPosition(4, 2);
    scene->addChild(panel);

    engine::Sprite* turned = engine::Sprite::createWithTexture(atlas);
    turned->setPosition(14, 30);
    turned->setScale(2);
    turned->setRotation(30);
    scene->addChild(turned);

    engine::Sprite* grey = engine::Sprite::createWithTexture(atlas);
    grey->setPosition(38, 38);
    grey->setShaderEffect(4);
    scene->addChild(grey);

    Picture white(12, 12, Color4B(255, 255, 255, 255));
    engine::Sprite* dial = engine::Sprite::createWithTexture(white.texture());
    dial->setColor(Color3B(255, 200, 0));
    engine::ProgressTimer* timer = engine::ProgressTimer::create(dial);
    timer->setPercentage(70);
    timer->setPosition(36, 22);
    scene->addChild(timer);

    engine::Sprite* glow = engine::Sprite::createWithTexture(white.texture());
    glow->setPosition(40, 22);
    glow->setColor(Color3B(0, 60, 120));
    glow->setBlendFunc(engine::BlendFunc(engine::BlendFunc::kOne, engine::BlendFunc::kOne));
    scene->addChild(glow);

    engine::DrawNode* line = engine::DrawNode::create();
    line->drawSegment(Point(4, 45), Point(30, 40), 1, engine::Color4F(1, 1, 1, 1));
    scene->addChild(line);
    return scene;
}

class ScreenshotTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        useFrame(96, 96, 48, 48);
    }
};

TEST_F(ScreenshotTest, WritesTheFrameAsAPNGBesideTheTestProgram) {
    drawFrame(buildScene());
    std::string path = programFolder() + "screenshot_small_scene.png";
    ASSERT_TRUE(renderer()->saveScreenshot(path));
    std::cout << "screenshot written to " << path << std::endl;
    RecordProperty("screenshot", path);

    int width = 0;
    int height = 0;
    std::vector<uint8_t> png;
    ASSERT_TRUE(enginetest::readPNG(path, &width, &height, &png));
    EXPECT_EQ(width, 96);
    EXPECT_EQ(height, 96);
    // The file holds the frame as drawn, top row first, opaque.
    EXPECT_EQ(png, frameRGBA());
    for (std::size_t i = 3; i < png.size(); i += 4) ASSERT_EQ(png[i], 255);
    // The panel's bottom-left corner is blue: the last rows, near the left.
    std::size_t at = (static_cast<std::size_t>(95 - 6) * 96 + 10) * 4;
    EXPECT_TRUE(enginetest::looksLike({png[at], png[at + 1], png[at + 2], png[at + 3]}, 0, 0, 255));
}

TEST_F(ScreenshotTest, SceneMatchesItsGoldenPicture) {
    drawFrame(buildScene());
    std::vector<uint8_t> frame = frameRGBA();
    std::string golden = std::string(KESRA_TEST_DATA_DIR) + "/golden_drawing_scene.png";
    // Making the golden picture again after a deliberate change of the drawing:
    //   KESRA_WRITE_GOLDEN=1 test_engine --gtest_filter='*SceneMatchesItsGoldenPicture'
    if (std::getenv("KESRA_WRITE_GOLDEN")) {
        ASSERT_TRUE(renderer()->saveScreenshot(golden));
    }

    int width = 0;
    int height = 0;
    std::vector<uint8_t> expected;
    ASSERT_TRUE(enginetest::readPNG(golden, &width, &height, &expected)) << golden;
    ASSERT_EQ(width, 96);
    ASSERT_EQ(height, 96);
    ASSERT_EQ(expected.size(), frame.size());
    // Other GL implementations round edges and filtering a little differently: a pixel
    // counts as different beyond 16 in a component, and 1 % of them may differ.
    std::size_t different = 0;
    for (std::size_t i = 0; i < frame.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(frame[i + c] - expected[i + c]) > 16) {
                ++different;
                break;
            }
        }
    }
    EXPECT_LE(different, frame.size() / 4 / 100)
        << different << " pixels differ from " << golden << "; the frame is written beside "
        << "the test program as golden_drawing_scene.actual.png";
    if (different > frame.size() / 4 / 100) {
        renderer()->saveScreenshot(programFolder() + "golden_drawing_scene.actual.png");
    }
}

}  // namespace
