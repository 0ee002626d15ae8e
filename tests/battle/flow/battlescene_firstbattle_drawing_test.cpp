// The first battle's nine monsters after their entrance, drawn offscreen and written as a
// screenshot beside the test program: the fixture body is a small coloured mark on black, so
// the probes look for lit pixels near each of the nine monsters and for none on a cell of the
// field left empty.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "battle/flow/battlescene.h"
#include "battle/flow/battleui.h"
#include "battle/map/grid.h"
#include "battle/map/tdmapdata.h"
#include "battle/units/monster.h"
#include "battle/units/scenespritemanager.h"
#include "battlefield.h"
#include "config/table_manager.h"
#include "engine/drawing_fixture.h"
#include "engine/font_fixture.h"
#include "engine/scene/scene.h"
#include "engine/text/labelttf.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"

namespace {

using namespace battletest;

constexpr int kMonsterRow = 10;

class FirstBattleDrawingTest : public enginetest::DrawingTest, public Field {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        setUp(false);
        engine::LabelTTF::setDefaultFontFile(enginetest::kCJKFont);
        // Half size: the 640 x 960 field in 320 x 480 pixels.
        useFrame(320, 480, 640, 960);
        Table_Manager* tables = Table_Manager::getInstance();
        tables->parseTXTData("questMapConfig.txt",
                             tableText({tableRow(27, {{0, "9999"}, {1, "q"}, {2, "1"}})}));
        tables->parseTXTData(
            "questSectionConfig.txt",
            tableText({tableRow(
                7, {{0, "74"}, {1, "s"}, {2, "1"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "9999"}})}));
        tables->parseTXTData("monsterInfo.txt",
                             tableText({monsterRow(kMonsterRow, 60, 1000000, 1, 1)}));
        provideUnitAssets(kMonsterRow);
        FubenManager::getInstance()->clearMemData();
        FubenManager::getInstance()->loadData();
        FubenManager::getInstance()->raceTimeLeft = 0;
        MainCharacter::getInstance()->lastBattleMark = 0;
        ASSERT_TRUE(MapDataManager::sharedDirector()->loadMapData("mapDatas/wave_first.mt"));
    }
    void TearDown() override {
        if (battle_ != nullptr) {
            battle_->stopBattle();
            battle_->removeFromParent();
            battle_->release();
        }
        SceneSpriteManager::sharedDirector()->dispose();
        FubenManager::getInstance()->clearMemData();
        MapDataManager::sharedDirector()->clearMapData();
        engine::LabelTTF::setDefaultFontFile("");
        tearDown(false);
        DrawingTest::TearDown();
    }

    // Lit (not black) pixels in the square of `half` design points around the design point.
    int litAround(const engine::Point& point, float half) const {
        int count = 0;
        for (int y = static_cast<int>((point.y - half) / 2); y <= (point.y + half) / 2; ++y) {
            for (int x = static_cast<int>((point.x - half) / 2); x <= (point.x + half) / 2; ++x) {
                if (x < 0 || y < 0 || x >= 320 || y >= 480) continue;
                if (!enginetest::looksLike(pixelAt(x, y), 0, 0, 0, 40)) ++count;
            }
        }
        return count;
    }

    BattleScene* battle_ = nullptr;
};

TEST_F(FirstBattleDrawingTest, TheNineMonstersStandOnTheirCellsAfterTheirEntrance) {
    engine::Scene* stage = engine::Scene::create();
    battle_ = BattleScene::create();
    battle_->retain();
    stage->addChild(battle_);
    ASSERT_TRUE(battle_->initBattle(kFirstBattleQuestId, kDungeonBattle, 0, nullptr));
    battle_->battleUI->setVisible(false);  // the field alone
    battle_->readyToBattle();
    ASSERT_EQ(battle_->tutorialMonsterIds.size(), 9u);
    for (int frame = 0; frame < 600 && battle_->tutorialMonstersArrived < 9; ++frame)
        drawFrame(stage);
    ASSERT_EQ(battle_->tutorialMonstersArrived, 9);
    drawFrame(stage);
    const std::string path = enginetest::programFolder() + "battle_first_battle_entrance.png";
    ASSERT_TRUE(renderer()->saveScreenshot(path));
    std::cout << "screenshot written to " << path << std::endl;
    RecordProperty("screenshot", path);

    for (uint64_t id : battle_->tutorialMonsterIds) {
        Monster* monster = Monster::getMonsterByAttackTargetID(id);
        ASSERT_NE(monster, nullptr);
        const engine::Point centre =
            monster->getParent()->convertToWorldSpace(monster->getCenterPoint(true));
        EXPECT_GT(litAround(centre, 60), 0) << "monster at " << centre.x << ", " << centre.y;
    }
    // Cell (2, 2), well below the monsters, stays empty.
    engine::Node* layer = SceneSpriteManager::sharedDirector()->getSceneObjectContainer();
    const engine::Point empty = layer->convertToWorldSpace(cellCentre(2, 2));
    EXPECT_EQ(litAround(empty, 50), 0);
}

}  // namespace
