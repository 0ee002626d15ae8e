// The scene's four layers: their order, the nodes added to them, one-shot animations placed
// on their feet and gone once played, the half-second depth sort, and a drawn frame of the
// layers and a sorted pair.
#include "battle/units/scenespritemanager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <vector>

#include "battle/units/attacktarget.h"
#include "battle/units/baseobject.h"
#include "battle/units/monster.h"
#include "battle/units/sceneobject.h"
#include "battlefield.h"
#include "engine/drawing_fixture.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"

namespace {

using engine::Point;

// A sortable object standing on a point of the test's choosing.
class Probe : public BaseObject {
public:
    // The type matters as well as the point, because the sort treats plain objects differently
    // from heroes and monsters on the same row. The pool owns the probe until a layer takes it.
    static Probe* create(int type, const Point& sortPoint) {
        auto* probe = new Probe();
        probe->init();
        probe->autorelease();
        probe->setObjectType(type);
        probe->sortPoint_ = sortPoint;
        return probe;
    }
    Point getSortPoint() override { return sortPoint_; }
    void setSortPoint(const Point& point) { sortPoint_ = point; }

private:
    Point sortPoint_;
};

SceneSpriteManager* sprites() {
    return SceneSpriteManager::sharedDirector();
}

class SceneSpriteManagerTest : public battletest::BattleField {
protected:
    void TearDown() override {
        // The manager is shared by all tests, so its layers and its sort timer must go before the
        // scene under them is torn down. Tests that never called init pass through here too, so
        // dispose has to work with no layers.
        sprites()->dispose();
        BattleField::TearDown();
    }
    static engine::Scheduler* scheduler() {
        return engine::Director::getInstance()->getScheduler();
    }
    static bool sortScheduled() {
        // The scheduler finds a timer by its target and its method together, so the same pair that
        // init scheduled has to be given here.
        return scheduler()->isScheduled(
            sprites(),
            static_cast<engine::SelSchedule>(&SceneSpriteManager::onSortSceneObjectTimer));
    }
};

TEST_F(SceneSpriteManagerTest, InitAddsFourLayersInDrawOrderAndDisposeTakesThemAway) {
    engine::Node* parent = scene();
    sprites()->init(parent);
    ASSERT_EQ(parent->getChildrenCount(), 4);
    EXPECT_EQ(parent->getChildren()[0], sprites()->getBackgroundContainer());
    EXPECT_EQ(parent->getChildren()[1], sprites()->getUnderObjectContainer());
    EXPECT_EQ(parent->getChildren()[2], sprites()->getSceneObjectContainer());
    EXPECT_EQ(parent->getChildren()[3], sprites()->getAboveObjectContainer());
    EXPECT_TRUE(sortScheduled());

    engine::Node* pieces[4] = {engine::Node::create(), engine::Node::create(),
                               engine::Node::create(), engine::Node::create()};
    sprites()->addBackground(pieces[0]);
    sprites()->addUnderObject(pieces[1]);
    sprites()->addSceneObject(pieces[2]);
    sprites()->addAboveObject(pieces[3]);
    // The pieces were added in layer order, so piece i must have ended up under child i of the
    // parent.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pieces[i]->getParent(), parent->getChildren()[i]);
    EXPECT_TRUE(sprites()->isInSceneObject(pieces[2]));
    EXPECT_FALSE(sprites()->isInSceneObject(pieces[3]));
    EXPECT_FALSE(sprites()->isInSceneObject(nullptr));
    sprites()->addSceneObject(nullptr);
    // The null passed just before is ignored, which leaves the single piece added earlier.
    EXPECT_EQ(sprites()->getSceneObjectContainer()->getChildrenCount(), 1);

    sprites()->dispose();
    EXPECT_EQ(parent->getChildrenCount(), 0);
    EXPECT_EQ(sprites()->getUnderObjectContainer(), nullptr);
    EXPECT_EQ(sprites()->getAboveObjectContainer(), nullptr);
    EXPECT_FALSE(sortScheduled());
    // The piece was in the layer a moment ago; with the layer gone the answer must be false, and
    // no old container may be consulted.
    EXPECT_FALSE(sprites()->isInSceneObject(pieces[2]));
}

// A unit that shows floating numbers.
class Numbered : public AttackTarget {
public:
    void addHP(int) override {}
    Point getPositionPoint() override { return Point(); }
    Point getHurtPoint() override { return Point(); }
};

TEST_F(SceneSpriteManagerTest, FloatingNumbersRiseOnTheAboveLayerWhileTheLayersExist) {
    Numbered unit;
    // The test installs no number handler of its own, so init has to connect the numbers to the
    // above layer. dispose has to disconnect them again, or the last call would reach a layer that
    // is gone.
    sprites()->init(scene());
    unit.playHPNumAnim(35, Point(100, 50), false);
    unit.playHPNumAnim(12, Point(10, 20), true);
    EXPECT_EQ(sprites()->getAboveObjectContainer()->getChildrenCount(), 2);
    sprites()->dispose();
    unit.playHPNumAnim(35, Point(100, 50), false);  // logged, shown nowhere
}

TEST_F(SceneSpriteManagerTest, LayerOperationsOutsideABattleSceneDoNothing) {
    engine::Node* piece = engine::Node::create();
    sprites()->addBackground(piece);
    sprites()->addUnderObject(piece);
    sprites()->addSceneObject(piece);
    sprites()->addAboveObject(piece);
    EXPECT_EQ(piece->getParent(), nullptr);
    sprites()->playAnimationAboveObject(
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
            "warriors", SceneObject::warriorAnimationFile(7), "stand_b"),
        1, Point(10, 10), 0);
    // Timer and dispose calls must also cope with empty slots, as they can be made when no layers
    // exist.
    sprites()->onSortSceneObjectTimer(0.5f);
    sprites()->disposeContainer(SceneSpriteManager::kSceneObject);
    // A null parent leaves the manager as if init had not been called: no containers and no sort
    // timer.
    sprites()->init(nullptr);
    EXPECT_EQ(sprites()->getSceneObjectContainer(), nullptr);
    EXPECT_FALSE(sortScheduled());
}

TEST_F(SceneSpriteManagerTest, ASecondInitReplacesTheLayersOfTheFirst) {
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    scene()->addChild(first);
    scene()->addChild(second);
    sprites()->init(first);
    // The second init must first take down the old layers, otherwise the first parent would keep
    // four that nothing manages. The sort timer has to be running again afterwards.
    sprites()->init(second);
    EXPECT_EQ(first->getChildrenCount(), 0);
    EXPECT_EQ(second->getChildrenCount(), 4);
    EXPECT_EQ(sprites()->getSceneObjectContainer()->getParent(), second);
    EXPECT_TRUE(sortScheduled());
}

TEST_F(SceneSpriteManagerTest, DisposeContainerEmptiesOneSlot) {
    sprites()->init(scene());
    // Kept only to compare addresses. After disposeContainer the node may be destroyed, so this
    // pointer must not be followed.
    engine::Node* under = sprites()->getUnderObjectContainer();
    sprites()->disposeContainer(SceneSpriteManager::kUnderObject);
    EXPECT_EQ(sprites()->getUnderObjectContainer(), nullptr);
    EXPECT_EQ(scene()->getChildrenCount(), 3);
    EXPECT_EQ(std::count(scene()->getChildren().begin(), scene()->getChildren().end(), under), 0);
    engine::Node* piece = engine::Node::create();
    // An emptied slot is not refilled on demand: the piece is dropped and stays without a parent
    // until a new init.
    sprites()->addUnderObject(piece);
    EXPECT_EQ(piece->getParent(), nullptr);
}

TEST_F(SceneSpriteManagerTest, AnAnimationPlaysWithItsFeetOnThePointAndLeavesWhenPlayed) {
    sprites()->init(scene());
    // warrior_7.xml, "stand_b": 16 x 16 frames with the feet at (8, 16) from the top-left, so
    // 8 points below the animation's centre.
    nak2000::NAK_AnimationAssets* assets =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
            "warriors", SceneObject::warriorAnimationFile(7), "stand_b");
    ASSERT_NE(assets, nullptr);
    // Pairs each play method with the layer it must fill. The three methods have the same
    // signature, so one loop can call them through a member pointer.
    struct Where {
        void (SceneSpriteManager::*play)(nak2000::NAK_AnimationAssets*, int, const Point&, float);
        engine::Node* layer;
    };
    const std::vector<Where> layers = {
        {&SceneSpriteManager::playAnimationUnderObject, sprites()->getUnderObjectContainer()},
        {&SceneSpriteManager::playAnimationOnSceneObject, sprites()->getSceneObjectContainer()},
        {&SceneSpriteManager::playAnimationAboveObject, sprites()->getAboveObjectContainer()},
    };
    for (const Where& where : layers) {
        (sprites()->*where.play)(assets, 2, Point(100, 200), 30);
        ASSERT_EQ(where.layer->getChildrenCount(), 1);
        auto* animation = dynamic_cast<nak2000::NAK_Animation*>(where.layer->getChildren()[0]);
        ASSERT_NE(animation, nullptr);
        // The feet are 8 below the centre, so the centre is set at 200 + 8 = 208 to put them on
        // the point.
        EXPECT_EQ(animation->getPosition(), Point(100, 208));
        EXPECT_FLOAT_EQ(animation->getRotation(), 30);
        EXPECT_TRUE(animation->isPlaying());
        EXPECT_TRUE(animation->isPlayEndRemove());
        EXPECT_EQ(animation->getLoop(), 2);
    }
    // Two loops end well within these frames, and each animation then takes itself off its layer,
    // as the remove flag checked above asks.
    frames(600);
    for (const Where& where : layers) EXPECT_EQ(where.layer->getChildrenCount(), 0);

    // Neither a null container nor null assets may add anything; the above layer stays as empty as
    // the loop left it.
    sprites()->playSceneAnimation(assets, 1, Point(), nullptr, 0);
    sprites()->playSceneAnimation(nullptr, 1, Point(), sprites()->getAboveObjectContainer(), 0);
    EXPECT_EQ(sprites()->getAboveObjectContainer()->getChildrenCount(), 0);
}

TEST_F(SceneSpriteManagerTest, EveryHalfSecondTheSortableObjectsAreOrderedByDepth) {
    sprites()->init(scene());
    // Added top to bottom of the draw order they should end in, but shuffled.
    Probe* high = Probe::create(BaseObject::kObjectHero, Point(10, 500));
    Probe* middle = Probe::create(BaseObject::kObjectMonster, Point(10, 300));
    Probe* decoration = Probe::create(BaseObject::kObjectPlain, Point(10, 260));  // middle's row
    Probe* low = Probe::create(BaseObject::kObjectHero, Point(10, 100));
    Probe* walkingIn = Probe::create(BaseObject::kObjectHero, Point(10, 0));
    // An object that may not be sorted keeps its z-order and uses up no number. The same goes for
    // a node that is no BaseObject, like plainNode, so the sorted four still get 1 to 4 without
    // gaps.
    walkingIn->setCanSort(false);
    engine::Node* plainNode = engine::Node::create();
    sprites()->addSceneObject(low);
    sprites()->addSceneObject(plainNode);
    sprites()->addSceneObject(middle);
    sprites()->addSceneObject(walkingIn);
    sprites()->addSceneObject(high);
    sprites()->addSceneObject(decoration);
    plainNode->setZOrder(7);
    walkingIn->setZOrder(100);

    engine::Scheduler* clock = scheduler();
    // 29 frames are about 0.483 s, just short of the interval; the single update after the check
    // completes the half second.
    for (int frame = 0; frame < 29; ++frame) clock->update(1.0f / 60);
    EXPECT_EQ(low->getZOrder(), 0);  // not yet half a second
    clock->update(1.0f / 60);
    EXPECT_EQ(high->getZOrder(), 1);
    // By height alone 300 would come before 260. Both lie on the row from 212 to 318, though, and
    // there a plain object goes behind the units, so it gets 2 and the monster 3.
    EXPECT_EQ(decoration->getZOrder(), 2);
    EXPECT_EQ(middle->getZOrder(), 3);
    EXPECT_EQ(low->getZOrder(), 4);
    EXPECT_EQ(plainNode->getZOrder(), 7);
    EXPECT_EQ(walkingIn->getZOrder(), 100);

    // Units move; the next sort follows them. The timer follows the engine's time scale.
    middle->setSortPoint(Point(10, 50));
    auto* moved = Probe::create(BaseObject::kObjectHero, Point(10, 900));
    sprites()->addSceneObject(moved);
    // At double speed 15 frames count as 30, which is half a second of scheduler time. The scale
    // is set back afterwards because the scheduler is shared with other tests.
    clock->setTimeScale(2);
    for (int frame = 0; frame < 15; ++frame) clock->update(1.0f / 60);
    clock->setTimeScale(1);
    EXPECT_EQ(moved->getZOrder(), 1);
    EXPECT_EQ(high->getZOrder(), 2);
    EXPECT_EQ(decoration->getZOrder(), 3);  // no unit on its row now
    EXPECT_EQ(low->getZOrder(), 4);         // on middle's new row, and higher
    EXPECT_EQ(middle->getZOrder(), 5);
}

TEST_F(SceneSpriteManagerTest, HeroesAndMonstersSortByTheirFeetOnTheField) {
    sprites()->init(scene());
    // The field's units are made on the scene node; move them onto the scene-object layer.
    auto toLayer = [](engine::Node* unit) {
        // Removing the unit drops its parent's reference, which could be the last one. The extra
        // reference keeps it alive until the new layer holds it. Passing false leaves the unit's
        // actions and timers in place.
        unit->retain();
        unit->removeFromParentAndCleanup(false);
        sprites()->addSceneObject(unit);
        unit->release();
    };
    const uint64_t upperHero = addHero(battletest::kHeroPlain, kCarmpTypePlayer, 1, 2);
    const uint64_t monster = addMonster(battletest::kMonsterStill, 1, 1);
    const uint64_t lowerHero = addHero(battletest::kHeroCharged, kCarmpTypePlayer, 3, 0);
    Warrior* lower = hero(lowerHero);
    Warrior* upper = hero(upperHero);
    Monster* walker = Monster::getMonsterByAttackTargetID(monster);
    ASSERT_TRUE(lower && upper && walker);
    // Added in the reverse of the expected order, so that the result cannot come from the order of
    // insertion.
    toLayer(lower);
    toLayer(walker);
    toLayer(upper);
    // Cells are 106 high: rows 0, 1, 2 have their centres (the units' feet) at y 53, 159 and
    // 265. A decoration 30 below the monster's feet is on its row, so behind it.
    Probe* decoration = Probe::create(BaseObject::kObjectPlain, Point(300, 129));
    sprites()->addSceneObject(decoration);
    // Calls the timer's method directly, so no frames run and the units cannot walk off their
    // cells before the check.
    sprites()->onSortSceneObjectTimer(0.5f);
    EXPECT_EQ(upper->getZOrder(), 1);
    // The decoration at 129 is lower than the monster's feet at 159 and would be drawn in front by
    // height alone. Both are on row 1, from 106 to 212, so the plain object goes behind.
    EXPECT_EQ(decoration->getZOrder(), 2);
    EXPECT_EQ(walker->getZOrder(), 3);
    EXPECT_EQ(lower->getZOrder(), 4);
}

// --- Drawn -----------------------------------------------------------------------------------

class SceneSpriteManagerDrawingTest : public enginetest::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        field_.setUp(false);
        useFrame(160, 160, 160, 160);
    }
    void TearDown() override {
        // The layers hang on the drawn scene, so they go first; the field and the drawing base
        // follow in the reverse order of SetUp.
        sprites()->dispose();
        field_.tearDown(false);
        DrawingTest::TearDown();
    }
    battletest::Field field_;
};

engine::Sprite* square(int side, const engine::Color4B& colour, const Point& centre) {
    engine::Sprite* sprite =
        engine::Sprite::createWithTexture(enginetest::Picture(side, side, colour).texture());
    // A sprite is placed by its centre, so a side of 120 at (60, 60) covers 0 to 120 on both axes.
    sprite->setPosition(centre);
    return sprite;
}

TEST_F(SceneSpriteManagerDrawingTest, LayersDrawInOrderAndTheLowerUnitInFront) {
    engine::Scene* scene = engine::Scene::create();
    sprites()->init(scene);
    // The above layer's piece is added first and the background's last: only the layers decide.
    sprites()->addAboveObject(square(20, {255, 255, 0, 255}, Point(100, 100)));
    // Two units overlapping: the one further up is added last, so that without the sort it
    // would be drawn over the lower one.
    Probe* lower = Probe::create(BaseObject::kObjectHero, Point(110, 70));
    // The probe itself stays at the origin, so the square's place is given in layer coordinates.
    // It has to match the sort point passed to create, which the probe does not work out from its
    // child.
    lower->addChild(square(60, {255, 255, 255, 255}, Point(110, 70)));
    Probe* upper = Probe::create(BaseObject::kObjectHero, Point(100, 100));
    upper->addChild(square(60, {255, 0, 0, 255}, Point(100, 100)));
    sprites()->addSceneObject(lower);
    sprites()->addSceneObject(upper);
    sprites()->addUnderObject(square(80, {0, 255, 0, 255}, Point(80, 80)));
    sprites()->addBackground(square(120, {0, 0, 255, 255}, Point(60, 60)));
    // Sorted by hand, since one drawn frame does not reach the half second. The upper unit gets
    // the smaller z-order although it was added later.
    sprites()->onSortSceneObjectTimer(0.5f);
    drawFrame(scene);
    const std::string path = enginetest::programFolder() + "battle_scenesprite_layers.png";
    ASSERT_TRUE(renderer()->saveScreenshot(path));
    std::cout << "screenshot written to " << path << std::endl;
    RecordProperty("screenshot", path);

    EXPECT_TRUE(enginetest::looksLike(pixelAt(10, 10), 0, 0, 255));       // background alone
    EXPECT_TRUE(enginetest::looksLike(pixelAt(50, 50), 0, 255, 0));       // under over it
    EXPECT_TRUE(enginetest::looksLike(pixelAt(75, 120), 255, 0, 0));      // the upper unit
    // The white square covers x 80 to 140 and y 40 to 100, the red one 70 to 130 on both axes.
    // (120, 85) lies in both, so its colour shows which is in front, while (75, 120) is in the red
    // one alone.
    EXPECT_TRUE(enginetest::looksLike(pixelAt(120, 85), 255, 255, 255));  // the lower in front
    EXPECT_TRUE(enginetest::looksLike(pixelAt(100, 100), 255, 255, 0));   // above everything
}

}  // namespace
