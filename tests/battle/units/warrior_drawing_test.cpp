// Heroes on the field drawn offscreen: a hurt hero with its health bar over its head and the
// quality mark under its feet, beside an unhurt hero that shows neither.
#include <iostream>
#include <string>

#include "battle/units/warrior.h"
#include "battlefield.h"
#include "engine/drawing_fixture.h"
#include "engine/scene/scene.h"

namespace {

using namespace battletest;

class WarriorDrawingTest : public enginetest::DrawingTest, public Field {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        setUp(false);
        // Two cells wide, one and a half high, one frame pixel a point.
        useFrame(320, 240, 320, 240);
    }
    void TearDown() override {
        tearDown(false);
        DrawingTest::TearDown();
    }
};

TEST_F(WarriorDrawingTest, AHurtHeroShowsItsBarAndItsQualityMark) {
    engine::Scene* field = engine::Scene::create();
    const uint64_t hurtID = addHero(kHeroPlain, kCarmpTypePlayer, 0, 0);
    const uint64_t wholeID = addHero(kHeroPlain, kCarmpTypePlayer, 1, 0);
    Warrior* hurt = hero(hurtID);
    Warrior* whole = hero(wholeID);
    for (Warrior* warrior : {hurt, whole}) {
        warrior->retain();
        warrior->removeFromParent();
        field->addChild(warrior);
        warrior->release();
    }
    hurt->showQualityImage();
    hurt->onHurt(3600, 0, false);  // 2400 of 6000 left: the yellow bar at 40 %
    ASSERT_NE(hurt->getHPUI(), nullptr);
    EXPECT_EQ(whole->getHPUI(), nullptr);
    drawFrame(field);
    const std::string path = enginetest::programFolder() + "battle_warrior_field.png";
    ASSERT_TRUE(renderer()->saveScreenshot(path));
    std::cout << "screenshot written to " << path << std::endl;
    RecordProperty("screenshot", path);
    // The mark (24 x 12, magenta) is centred 10 points above the feet of the hurt hero; the
    // unhurt hero has no mark.
    const engine::Point feet = hurt->getPositionPoint();
    EXPECT_TRUE(enginetest::looksLike(
        pixelAt(static_cast<int>(feet.x) - 9, static_cast<int>(feet.y) + 10), 255, 0, 255, 8));
    const engine::Point otherFeet = whole->getPositionPoint();
    EXPECT_FALSE(enginetest::looksLike(
        pixelAt(static_cast<int>(otherFeet.x) - 9, static_cast<int>(otherFeet.y) + 10), 255, 0, 255,
        8));
}

}  // namespace
