// A selected hero's move marks and attack range drawn offscreen, written as a screenshot beside
// the test program. The probes read the dominant colour of each kind of mark: green on a cell
// the hero may take, red on one that would close the road, blue inside the range only, and
// nothing far from the hero.
#include <iostream>
#include <string>

#include "battle/flow/battlescene.h"
#include "battle/flow/monsterroads.h"
#include "battle/map/tdmapdata.h"
#include "battle/units/scenespritemanager.h"
#include "battlefield.h"
#include "engine/drawing_fixture.h"
#include "engine/scene/scene.h"

namespace {

using namespace battletest;

class DeploymentDrawingTest : public enginetest::DrawingTest, public Field {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        setUp(false);
        useFrame(320, 480, 640, 960);  // two design points a pixel
    }
    void TearDown() override {
        SceneSpriteManager::sharedDirector()->dispose();
        MapDataManager::sharedDirector()->clearMapData();
        tearDown(false);
        DrawingTest::TearDown();
    }
    enginetest::Pixel at(const engine::Point& point) const {
        return pixelAt(static_cast<int>(point.x / 2), static_cast<int>(point.y / 2));
    }
};

TEST_F(DeploymentDrawingTest, MoveMarksAndTheAttackRangeAroundASelectedHero) {
    // The wall of row 6 has one gap, at (2, 6), entered from below through (2, 5): a hero on
    // either would close the only road.
    const std::string file =
        "<mapData><gridNum>5,9</gridNum><GridType>0_0=3:4_8=2:0_2=1:1_2=1:3_2=1:4_2=1"
        "</GridType></mapData>";
    ASSERT_TRUE(
        MapDataManager::sharedDirector()->loadMapDataFromBuffer(file.data(), file.size(), "m"));
    engine::Scene* field = engine::Scene::create();
    SceneSpriteManager::sharedDirector()->init(field);
    BattleScene* scene = BattleScene::create();
    field->addChild(scene);
    scene->getMonsterRoads()->setMapData(MapDataManager::sharedDirector()->getCurrentMapData());
    scene->battleState = BattleScene::kStateFighting;
    scene->movesEnabled = true;
    scene->moveSteps = 3;

    // Range 150: the disc reaches the cells next to the hero, not those two away.
    Warrior* hero = WarriorManager::sharedDirector()->createWarrior(
        kHeroInterval, 150, kHeroAttack, kHeroDefence, kHeroMoveArea, kHeroPlain, 4,
        kCarmpTypePlayer, false);
    Grid* cell = GridManager::sharedDirector()->getGridAt(2, 4);
    hero->locateToGrid(cell);
    SceneSpriteManager::sharedDirector()->addSceneObject(hero);
    scene->warriorGridMap[cell->getKey()] = hero->getAttackTargetID();
    scene->prepareMoveWarrior(cell);
    ASSERT_EQ(scene->selectedWarriorId, hero->getAttackTargetID());
    ASSERT_EQ(scene->blockingGridList.size(), 2u);
    scene->showWarriorAttackRange(hero->getAttackTargetID());
    drawFrame(field);

    const std::string path = enginetest::programFolder() + "battle_deployment_marks.png";
    ASSERT_TRUE(renderer()->saveScreenshot(path));
    std::cout << "screenshot written to " << path << std::endl;
    RecordProperty("screenshot", path);

    const enginetest::Pixel free = at(cellCentre(0, 4));  // two away, out of range
    EXPECT_GT(free.g, free.r) << free;
    EXPECT_GT(free.g, free.b) << free;
    const enginetest::Pixel closing = at(cellCentre(2, 6));
    EXPECT_GT(closing.r, closing.g) << closing;
    EXPECT_GT(closing.r, closing.b) << closing;
    // The corner between the hero's cell and its neighbours lies in the range, off every mark.
    const engine::Point centre = cellCentre(2, 4);
    const enginetest::Pixel range = at(engine::Point(centre.x + 53, centre.y + 53));
    EXPECT_GT(range.b, range.r) << range;
    EXPECT_GT(range.b, range.g) << range;
    EXPECT_TRUE(enginetest::looksLike(at(cellCentre(4, 8)), 0, 0, 0, 10));
    EXPECT_TRUE(enginetest::looksLike(at(cellCentre(0, 0)), 0, 0, 0, 10));

    scene->hideWarriorAttackRange();
    scene->hideWarriorMoveGridMark();
}

}  // namespace
