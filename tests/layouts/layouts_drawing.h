// The drawing fixture of the layout tests: a layout built from its placeholder file is drawn
// alone at 640x960 and written as a screenshot beside the test program.
#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "engine/drawing_fixture.h"
#include "engine/scene/scene.h"
#include "layouts_fixture.h"

namespace layoutstest {

class SampleDrawingTest : public enginetest::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        useSampleFiles();
        useFrame(320, 480, 640, 960);
    }
    void TearDown() override {
        leaveSampleFiles();
        DrawingTest::TearDown();
    }
    // Draws the node alone, writes the frame as `name` beside the test program and checks
    // that the frame is not almost empty.
    void drawAndSave(engine::Node* layout, const std::string& name) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layout);
        drawFrame(scene);
        const std::string path = enginetest::programFolder() + name;
        ASSERT_TRUE(renderer()->saveScreenshot(path));
        std::cout << "screenshot written to " << path << std::endl;
        RecordProperty("screenshot", path);
        int lit = 0;
        for (int y = 0; y < 480; y += 4)
            for (int x = 0; x < 320; x += 4) {
                const enginetest::Pixel p = pixelAt(x, y);
                if (p.r + p.g + p.b > 0) ++lit;
            }
        EXPECT_GT(lit, 100) << name << " drew almost nothing";
    }
};

}  // namespace layoutstest
