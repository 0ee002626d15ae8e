// The road marks of a replayed level and the drops on the ground drawn offscreen, written as a
// screenshot beside the test program. The probes look for drawn pixels on each mark and drop
// and for none away from them.
#include <algorithm>
#include <iostream>
#include <string>

#include "battle/flow/monsterroads.h"
#include "battle/flow/rewarddrops.h"
#include "battle/map/tdmapdata.h"
#include "battle/units/scenespritemanager.h"
#include "battlefield.h"
#include "engine/drawing_fixture.h"
#include "engine/scene/scene.h"

namespace {

using namespace battletest;

class RoadsAndDropsDrawingTest : public enginetest::DrawingTest, public Field {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        setUp(false);
        // The 640 x 960 field in 320 x 480 pixels.
        useFrame(320, 480, 640, 960);
    }
    void TearDown() override {
        SceneSpriteManager::sharedDirector()->dispose();
        tearDown(false);
        DrawingTest::TearDown();
    }
    // Pixels that are not the black of the cleared frame within `half` design points of a
    // design point (two design points a pixel).
    int drawnAround(const engine::Point& point, float half) const {
        const int left = std::max(0, static_cast<int>((point.x - half) / 2));
        const int right = std::min(319, static_cast<int>((point.x + half) / 2));
        const int bottom = std::max(0, static_cast<int>((point.y - half) / 2));
        const int top = std::min(479, static_cast<int>((point.y + half) / 2));
        int drawn = 0;
        for (int y = bottom; y <= top; ++y)
            for (int x = left; x <= right; ++x)
                drawn += enginetest::looksLike(pixelAt(x, y), 0, 0, 0, 10) ? 0 : 1;
        return drawn;
    }
};

TEST_F(RoadsAndDropsDrawingTest, MarksOnTheRoadAndDropsOnTheGround) {
    engine::Scene* field = engine::Scene::create();
    SceneSpriteManager::sharedDirector()->init(field);
    engine::Node* marks = engine::Node::create();
    field->addChild(marks);

    // A field whose only road runs up column 0 and along row 8 to the goal at (2, 8).
    TDMapData map;
    ASSERT_TRUE(map.parse("2_0=3:0_8=2:1_1=1:1_2=1:1_3=1:1_4=1:1_5=1:1_6=1:1_7=1:1_8=1", "", "", "",
                          "", "", "", "", ""));
    MonsterRoads* roads = new MonsterRoads();
    roads->setMapData(&map);
    roads->setRoadMarkNode(marks);
    roads->setLastLostQuest(true);
    const std::vector<ASPoint> road = roads->findMonsterRoad(ASPoint(0, 0), nullptr, nullptr);
    ASSERT_EQ(road.size(), 11u);  // 8 up, then 2 across, and the start
    roads->showMonsterMoveGridMark(road);

    RewardDrops* drops = new RewardDrops();
    drops->createNpcDeathReward(engine::Point(400, 300), RewardDrops::kGoldKind);
    drops->createNpcDeathReward(engine::Point(500, 600), RewardDrops::kItemKind);
    for (int i = 0; i < 30; ++i) drawFrame(field);  // half a second: fallen

    const std::string path = enginetest::programFolder() + "battle_roads_drops.png";
    ASSERT_TRUE(renderer()->saveScreenshot(path));
    std::cout << "screenshot written to " << path << std::endl;
    RecordProperty("screenshot", path);

    for (const ASPoint& point : road)
        EXPECT_GT(drawnAround(cellCentre(point.x, point.y), 8), 0) << point.x << "_" << point.y;
    EXPECT_GT(drawnAround(engine::Point(400, 300), 8), 0);
    EXPECT_GT(drawnAround(engine::Point(500, 600), 8), 0);
    // Column 3 below the goal row holds nothing.
    EXPECT_EQ(drawnAround(cellCentre(3, 2), 20), 0);
    EXPECT_EQ(drawnAround(cellCentre(4, 7), 20), 0);

    drops->release();
    roads->release();
}

}  // namespace
