// The battle's map view drawn offscreen: two background strips, an image object and the start
// and end marks of mapview_draw.mt, written as a screenshot beside the test program. The
// probes look for each strip's colour, the image's yellow and the marks' red and white where
// the map puts them.
#include <algorithm>
#include <iostream>
#include <string>

#include "battle/flow/battlescene.h"
#include "battle/map/tdmapdata.h"
#include "battle/units/scenespritemanager.h"
#include "battlefield.h"
#include "engine/drawing_fixture.h"
#include "engine/scene/scene.h"

namespace {

using namespace battletest;

class MapViewDrawingTest : public enginetest::DrawingTest, public Field {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        setUp(false);
        auto* files = engine::FileUtils::getInstance();
        std::vector<std::string> paths = files->getSearchPaths();
        paths.insert(paths.begin(), KESRA_TEST_DATA_DIR "/mapview/");
        files->setSearchPaths(paths);
        // The 640 x 960 window in 320 x 480 pixels: two design points a pixel.
        useFrame(320, 480, 640, 960);
    }
    void TearDown() override {
        SceneSpriteManager::sharedDirector()->dispose();
        tearDown(false);
        DrawingTest::TearDown();
    }
    enginetest::Pixel at(float x, float y) const {
        return pixelAt(static_cast<int>(x / 2), static_cast<int>(y / 2));
    }
};

TEST_F(MapViewDrawingTest, StripsAnImageAndTheMarks) {
    ASSERT_TRUE(MapDataManager::sharedDirector()->loadMapData("mapDatas/mapview_draw.mt"));
    engine::Scene* window = engine::Scene::create();
    BattleScene* scene = BattleScene::create();
    window->addChild(scene);
    scene->initScene();
    scene->initSceneContentSize();
    scene->addMapImage();
    scene->addGridTypeDisplayObject();
    scene->addMapBG();
    for (int i = 0; i < 3; ++i) drawFrame(window);

    const std::string path = enginetest::programFolder() + "battle_mapview.png";
    ASSERT_TRUE(renderer()->saveScreenshot(path));
    std::cout << "screenshot written to " << path << std::endl;
    RecordProperty("screenshot", path);

    // The second strip listed (green) at the bottom, the first (blue) on it.
    EXPECT_TRUE(enginetest::looksLike(at(20, 100), 0, 90, 0, 6)) << at(20, 100);
    EXPECT_TRUE(enginetest::looksLike(at(20, 900), 0, 0, 120, 6)) << at(20, 900);
    // The rock (60 x 40) at (55 + 200, 9 x 106 - 400 - 40) = (255, 514).
    EXPECT_TRUE(enginetest::looksLike(at(255 + 30, 514 + 20), 255, 255, 0, 6))
        << at(255 + 30, 514 + 20);
    EXPECT_TRUE(enginetest::looksLike(at(255 - 10, 514 + 20), 0, 0, 120, 6));
    // The start mark (red) on the cell (2, 8), the goal (white) on (2, 0), 16 points wide.
    const engine::Point start = cellCentre(2, 8);
    const engine::Point goal = cellCentre(2, 0);
    EXPECT_TRUE(enginetest::looksLike(at(start.x, start.y), 255, 0, 0, 6)) << at(start.x, start.y);
    EXPECT_TRUE(enginetest::looksLike(at(goal.x, goal.y), 255, 255, 255, 6)) << at(goal.x, goal.y);
    EXPECT_TRUE(enginetest::looksLike(at(goal.x + 20, goal.y), 0, 90, 0, 6));
}

}  // namespace
