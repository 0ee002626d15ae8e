// Scene objects: the feet on the located point, named points, the health bar's colours and
// scale, the afterimage records and the glow of a dying unit; one drawn offscreen to a PNG.
#include "battle/units/sceneobject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "battle/map/grid.h"
#include "battle/units/attacktarget.h"
#include "battle/units/sceneanimation.h"
#include "battle/units/sceneimageobject.h"
#include "battle/units/scenemovehorizontalanimation.h"
#include "battle/units/scenemoveupanimation.h"
#include "engine/drawing_fixture.h"
#include "engine/io/fileutils.h"
#include "engine/render/nullrenderer.h"
#include "engine/render/texturecache.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "engine/text/labelbmfont.h"
#include "layouts/UI_battle_bloodbar.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/animation/nak_animationassetsmap.h"
#include "nak2000/animation/nak_animsprite.h"
#include "nak2000/animation/nak_compositeanimation.h"
#include "nak2000/layout/nak_uiassets.h"
#include "nak2000/timers/nak_timermanager.h"

namespace {

using engine::Point;

const std::string kAnim = KESRA_TEST_DATA_DIR "/anim/";
const std::string kSamples = std::string(KESRA_LAYOUT_SAMPLES) + "/";

class Body : public SceneObject {
public:
    // The body belongs to the autorelease pool, so tests hold a plain pointer and must not release
    // it. It stays valid until the pool is drained in tearDownFiles.
    static Body* create() {
        auto* body = new Body();
        body->init();
        body->autorelease();
        return body;
    }
};

// warrior_7.xml: 16 x 16 frames. stand_b has its feet at (8, 16), head at (8, 0) and centre at
// (8, 8) in picture pixels (y down); move_b its feet at (4, 12) and head at (4, 2).
Body* makeBody() {
    Body* body = Body::create();
    EXPECT_TRUE(body->createAnimation(
        nak2000::NAK_AnimationAssetsMap::create("warriors", SceneObject::warriorAnimationFile(7))));
    body->playAnimation("stand_b", 0);
    return body;
}

// Hands the old search paths back through the pointer, because tearDownFiles needs them to undo
// the change for later tests. Both fixtures use this pair of functions, as they have different
// base classes.
void setUpFiles(std::vector<std::string>* saved) {
    *saved = engine::FileUtils::getInstance()->getSearchPaths();
    engine::FileUtils::getInstance()->setSearchPaths({kAnim, kSamples});
    nak2000::NAK_TimerManager::initTimer(60);
    nak2000::NAK_TimerManager::removeAllTimer();
}

void tearDownFiles(const std::vector<std::string>& saved) {
    nak2000::NAK_AnimationAssetsCache::sharedDirector()->removeAllAssets();
    nak2000::NAK_UIAssetsCache::sharedDirector()->removeUIAssets(UI_battle_bloodbar::uiFileName());
    // Draining frees the bodies and nodes the test left in the pool. It comes before the timers
    // and textures are removed, so the objects that may use them go first.
    engine::AutoreleasePool::shared().drain();
    nak2000::NAK_TimerManager::removeAllTimer();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::FileUtils::getInstance()->setSearchPaths(saved);
}

class SceneObjectTest : public ::testing::Test {
protected:
    void SetUp() override { setUpFiles(&saved_); }
    void TearDown() override { tearDownFiles(saved_); }

private:
    std::vector<std::string> saved_;
};

TEST_F(SceneObjectTest, WithoutAnimationPointsAreZeroAndPlayingDoesNothing) {
    Body* body = Body::create();
    // With no animation there is no feet marker to place, so the point asked for below is (0, 0)
    // and not (30, 40).
    body->locateToPoint(Point(30, 40));
    EXPECT_EQ(body->getGravityPoint(true), Point(0, 0));
    EXPECT_EQ(body->getAnimation("stand_b"), nullptr);
    EXPECT_FALSE(body->hasAniamtion("stand_b"));
    body->playAnimation("stand_b", 0);
    // At 10 of 100 a unit would normally show a bar, but the bar is a child of the animation, and
    // here there is none to hang it on.
    body->updateSceneObjectHPUI(10, 100);
    EXPECT_EQ(body->getHPUI(), nullptr);
    EXPECT_FALSE(body->createAnimation(nullptr));
}

TEST_F(SceneObjectTest, TheFeetStandOnTheLocatedPointForEveryTimeline) {
    Body* body = makeBody();
    body->locateToPoint(Point(100, 200));
    EXPECT_EQ(body->getGravityPoint(true), Point(100, 200));
    EXPECT_EQ(body->getSortPoint(), Point(100, 200));
    // With false the answer is relative to the object itself, whose origin is the feet, so it
    // stays (0, 0) wherever the body is located.
    EXPECT_EQ(body->getGravityPoint(false), Point(0, 0));
    // 16 pixels above the feet, and 8.
    EXPECT_EQ(body->getHeadPoint(true), Point(100, 216));
    EXPECT_EQ(body->getCenterPoint(true), Point(100, 208));
    // The feet move from (8, 16) to (4, 12) in the picture, so the animation has to be shifted
    // again for them to stay at (100, 200). The head is 12 - 2 = 10 pixels above them, hence 210.
    body->playAnimation("move_b", 0);
    EXPECT_EQ(body->getGravityPoint(true), Point(100, 200));
    EXPECT_EQ(body->getHeadPoint(true), Point(100, 210));
    // A second build keeps the first animation.
    nak2000::NAK_CompositeAnimation* first = body->getObjectAnimation();
    // The call still reports success, although the new map is not used. Pointers to the first
    // animation therefore remain good.
    EXPECT_TRUE(body->createAnimation(
        nak2000::NAK_AnimationAssetsMap::create("warriors", SceneObject::warriorAnimationFile(7))));
    EXPECT_EQ(body->getObjectAnimation(), first);
}

TEST_F(SceneObjectTest, LocatingToAPointKeepsTheCellAndANullCellChangesNothing) {
    GridManager::sharedDirector()->init(5, 9);
    Body* body = makeBody();
    Grid* cell = GridManager::sharedDirector()->getGridAt(2, 3);
    body->locateToGrid(cell);
    EXPECT_EQ(body->getLocateGrid(), cell);
    EXPECT_EQ(body->getLocatePoint(), GridManager::sharedDirector()->getGridPosition(2, 3));
    // The two cells have different sources: getLocateGrid gives the last cell passed to
    // locateToGrid, while getCurrentGrid is found from the located point. They agree here and part
    // after the next locateToPoint.
    EXPECT_EQ(body->getCurrentGrid(), cell);
    body->locateToPoint(GridManager::sharedDirector()->getGridPosition(0, 0));
    EXPECT_EQ(body->getLocateGrid(), cell);
    EXPECT_EQ(body->getCurrentGrid(), GridManager::sharedDirector()->getGridAt(0, 0));
    const Point before = body->getLocatePoint();
    body->locateToGrid(nullptr);
    EXPECT_EQ(body->getLocateGrid(), cell);
    EXPECT_EQ(body->getLocatePoint(), before);
    // A point outside the grid is accepted as a location; it just has no current cell, so callers
    // of getCurrentGrid must expect null.
    body->locateToPoint(Point(-500, -500));
    EXPECT_EQ(body->getCurrentGrid(), nullptr);
}

TEST_F(SceneObjectTest, TheHealthBarShowsOneColourScaledByTheRatio) {
    Body* body = makeBody();
    // Equal values make no bar when none exists yet. The last row of the table checks the other
    // case, where a bar is already there and keeps its look.
    body->updateSceneObjectHPUI(1000, 1000);
    EXPECT_EQ(body->getHPUI(), nullptr) << "full health shows no bar";
    // The limits are strict: above 70% is green, above 30% is yellow, the rest red, so 700 of 1000
    // is yellow and 701 green. A maximum of zero is expected to show an empty red bar. The order
    // of rows matters, since the last one repeats the look left by the row before it.
    const struct {
        uint64_t health;
        uint64_t maximum;
        float scale;
        bool green, yellow, red;
    } steps[] = {
        {700, 1000, 0.7f, false, true, false},   {300, 1000, 0.3f, false, false, true},
        {701, 1000, 0.701f, true, false, false}, {301, 1000, 0.301f, false, true, false},
        {0, 1000, 0.0f, false, false, true},     {5, 0, 0.0f, false, false, true},
        {1000, 1000, 0.0f, false, false, true},  // equal values: the last look stays
    };
    for (const auto& step : steps) {
        body->updateSceneObjectHPUI(step.health, step.maximum);
        UI_battle_bloodbar* bar = body->getHPUI();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getParent(), body->getObjectAnimation());
        UI_battle_bloodbar_mc_bloodbar* colours = bar->getMc_bloodbar();
        ASSERT_NE(colours, nullptr);
        EXPECT_FLOAT_EQ(colours->getScaleX(), step.scale) << step.health << "/" << step.maximum;
        EXPECT_EQ(colours->getMc_green()->isVisible(), step.green) << step.health;
        EXPECT_EQ(colours->getMc_yellow()->isVisible(), step.yellow) << step.health;
        EXPECT_EQ(colours->getMc_red()->isVisible(), step.red) << step.health;
        // Centred over the head (in the animation's space: the feet marker at (0, -8)).
        const Point head = body->getObjectAnimation()->getPointByName(SceneObject::kHeadPoint);
        // The bar's position is its left edge, so half its width is taken off to centre it. Both
        // points are in the animation's space, which is why the marker is read from the animation
        // and not through getHeadPoint(true).
        EXPECT_EQ(bar->getPosition(), Point(head.x - bar->getContentSize().width / 2, head.y));
    }
}

TEST_F(SceneObjectTest, AfterimagesAreTakenEveryFifthDrawAndAtMostFiveKept) {
    Body* body = makeBody();
    engine::NullRenderer renderer;
    body->setVisitAfterimage(true);
    // One record on each of draws 5, 10, ..., 30; the oldest goes once there are six.
    for (int draw = 1; draw <= 30; ++draw) {
        body->visit(&renderer, engine::AffineTransform::identity());
        // Integer division counts the records: draws 1 to 4 give 0, draw 5 gives 1, draw 25 gives
        // 5, and draw 30 would give 6 but is held at 5.
        EXPECT_EQ(body->getAfterimages().size(), static_cast<size_t>(std::min(draw / 5, 5)))
            << "after draw " << draw;
    }
    EXPECT_EQ(body->getAfterimages().size(), 5u);
    // The trail draws the five records besides the body itself.
    const uint64_t quads = renderer.getQuadCount();
    // This is draw 31, not a fifth one, so the records do not change during the measurement. The
    // renderer's count keeps growing, so only the difference from the earlier value tells what
    // this draw added: five records and the body.
    body->visit(&renderer, engine::AffineTransform::identity());
    EXPECT_EQ(renderer.getQuadCount() - quads, 6u);
    body->setVisitAfterimage(false);
    body->visit(&renderer, engine::AffineTransform::identity());
    EXPECT_TRUE(body->getAfterimages().empty());
}

TEST_F(SceneObjectTest, TheDeadSkillGlowDrawsOnlyTheCurrentFrame) {
    Body* body = makeBody();
    body->updateSceneObjectHPUI(200, 1000);  // the bar is drawn too, normally
    engine::NullRenderer renderer;
    body->visit(&renderer, engine::AffineTransform::identity());
    const uint64_t normal = renderer.getQuadCount();
    // More than one quad shows that the bar really is drawn, without which the drop to a single
    // quad below would prove nothing.
    EXPECT_GT(normal, 1u);
    body->showDeadSkillEffect();
    body->visit(&renderer, engine::AffineTransform::identity());
    EXPECT_EQ(renderer.getQuadCount() - normal, 1u);
    body->hideDeadSkillEffect();
    body->visit(&renderer, engine::AffineTransform::identity());
    // The count is a running total over three draws. If a normal draw took 4 quads, it would read
    // 4, then 5 with the glow, then 9, and 9 - 4 - 1 = 4 shows that the normal drawing is back.
    EXPECT_EQ(renderer.getQuadCount() - normal - 1, normal);
}

TEST_F(SceneObjectTest, ImageObjectsSortByTheirCentreAndAnimationsByTheirFeet) {
    SceneImageObject* image = SceneImageObject::createWithFileName("warriors/a.png");
    ASSERT_NE(image, nullptr);
    image->setPosition(Point(10, 20));
    // The image's position is its lower left corner, and the picture is 16 x 16, so the centre
    // lies 8 further on both axes.
    EXPECT_EQ(image->getSortPoint(), Point(18, 28));
    EXPECT_EQ(SceneImageObject::createWithFileName("warriors/missing.png"), nullptr);

    SceneAnimation* mark = SceneAnimation::createWithAnimationAssets(
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
            "warriors", SceneObject::warriorAnimationFile(7), "stand_b"));
    ASSERT_NE(mark, nullptr);
    mark->locatePosition(Point(50, 60));
    EXPECT_EQ(mark->getSortPoint(), Point(50, 60));
    // The position is the animation's centre, 8 above the feet of stand_b. Sorting has to use the
    // feet, so the two points differ.
    EXPECT_EQ(mark->getPosition(), Point(50, 68));
    EXPECT_EQ(SceneAnimation::createWithAnimationAssets(nullptr), nullptr);
}

class SceneObjectDrawingTest : public enginetest::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        setUpFiles(&saved_);
        useFrame(160, 160, 160, 160);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the test's own objects and caches go while the
        // drawing base is still set up.
        tearDownFiles(saved_);
        DrawingTest::TearDown();
    }

private:
    std::vector<std::string> saved_;
};

TEST_F(SceneObjectDrawingTest, AHurtUnitIsDrawnWithItsBarAboveTheHead) {
    engine::Scene* scene = engine::Scene::create();
    Body* body = makeBody();
    // At scale 4 the picture is 64 points wide and high and covers x 48 to 112 and y 40 to 104.
    // The pixels read below are chosen inside its quarters, away from the edges.
    body->setScale(4);
    body->locateToPoint(Point(80, 40));
    body->updateSceneObjectHPUI(250, 1000);
    scene->addChild(body);
    drawFrame(scene);
    const std::string path = enginetest::programFolder() + "battle_sceneobject_hpbar.png";
    ASSERT_TRUE(renderer()->saveScreenshot(path));
    std::cout << "screenshot written to " << path << std::endl;
    RecordProperty("screenshot", path);
    // The body's picture (16 points at scale 4) stands on the feet at (80, 40): its top-left
    // quarter is red, its bottom-right white.
    EXPECT_TRUE(enginetest::looksLike(pixelAt(64, 90), 255, 0, 0, 8));
    EXPECT_TRUE(enginetest::looksLike(pixelAt(96, 50), 255, 255, 255, 8));
    // Something of the bar is drawn above the head (y > 40 + 64).
    int lit = 0;
    // The picture ends at y 104; starting at 106 leaves a small margin, so that its own top edge
    // is not counted as the bar.
    for (int y = 106; y < 160; ++y)
        for (int x = 0; x < 160; ++x) {
            const enginetest::Pixel p = pixelAt(x, y);
            if (p.r + p.g + p.b > 0) ++lit;
        }
    EXPECT_GT(lit, 0) << "no bar above the head";
}

}  // namespace

namespace {

// Overrides just enough to create a unit. The zero points do not matter, because playHPNumAnim
// takes the place of the number as an argument.
class Target : public AttackTarget {
public:
    void addHP(int) override {}
    Point getPositionPoint() override { return Point(); }
    Point getHurtPoint() override { return Point(); }
};

TEST_F(SceneObjectTest, HealAndDamageNumbersRiseInTheirFontsAndLeave) {
    engine::Node* layer = engine::Node::create();
    // The layer has no parent scene to enter it, so the test calls onEnter and, at the end, onExit
    // itself.
    layer->onEnter();
    AttackTarget::setHPNumLayerHandler([layer](engine::Node* number) { layer->addChild(number); });
    Target unit;
    unit.playHPNumAnim(35, Point(100, 50), true);
    unit.playHPNumAnim(35, Point(10, 20), false);
    // The handler is static and holds a plain pointer to this test's layer. Left in place, it
    // would be called by later tests after the layer is gone.
    AttackTarget::setHPNumLayerHandler(nullptr);
    ASSERT_EQ(layer->getChildrenCount(), 2);
    // Each number starts 10 above the point it was given, so (100, 50) becomes (100, 60). The flag
    // picks both the sign and the font.
    const struct {
        const char* text;
        const char* font;
        Point at;
    } expected[] = {{"+35", "fonts/monsterHPAdd.fnt", Point(100, 60)},
                    {"-35", "fonts/monsterHPLoae.fnt", Point(10, 30)}};
    for (int i = 0; i < 2; ++i) {
        engine::Node* number = layer->getChildren()[static_cast<size_t>(i)];
        EXPECT_NE(dynamic_cast<SceneMoveUpAnimation*>(number), nullptr);
        EXPECT_EQ(number->getPosition(), expected[i].at);
        EXPECT_FLOAT_EQ(number->getScaleX(), 0.65f);
        EXPECT_FLOAT_EQ(number->getScaleY(), 0.65f);
        ASSERT_EQ(number->getChildrenCount(), 1);
        auto* label = dynamic_cast<engine::LabelBMFont*>(number->getChildren()[0]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), expected[i].text);
        EXPECT_EQ(label->getFntFile(), expected[i].font);
        EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
    }
    // Risen 20 points after 0.8 s; gone 1.3 s after the start.
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Nine steps make 0.9 s, past the end of the rise, so y is 60 + 20 = 80. The later checks at
    // 1.2 s and 1.4 s stay clear of 1.3 s itself, where the rounding of added 0.1f steps could
    // decide the result.
    for (int i = 0; i < 9; ++i) scheduler->update(0.1f);
    EXPECT_NEAR(layer->getChildren()[0]->getPosition().y, 80, 0.01);
    for (int i = 0; i < 3; ++i) scheduler->update(0.1f);
    EXPECT_EQ(layer->getChildrenCount(), 2) << "still there at 1.2 s";
    for (int i = 0; i < 2; ++i) scheduler->update(0.1f);
    EXPECT_EQ(layer->getChildrenCount(), 0) << "gone at 1.4 s";
    layer->onExit();
}

TEST_F(SceneObjectTest, WithoutALayerNoNumberIsMade) {
    Target unit;
    ::testing::internal::CaptureStderr();
    unit.playHPNumAnim(5, Point(), true);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("no layer"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(SceneObjectTest, TheSkillBannerNeedsItsHeroPictureAndSlidesIn) {
    SceneMoveHorizontalAnimation* none =
        SceneMoveHorizontalAnimation::create("warriors/a.png", "warriors/missing.png");
    // The second picture is the hero's. Without it play adds nothing, even though the first
    // picture can be loaded.
    none->play(0.5f, 1.0f);
    EXPECT_EQ(none->getChildrenCount(), 0);

    engine::Node* layer = engine::Node::create();
    layer->onEnter();
    SceneMoveHorizontalAnimation* banner =
        SceneMoveHorizontalAnimation::create("warriors/missing.png", "warriors/a.png");
    layer->addChild(banner);
    banner->play(0.5f, 1.0f);
    ASSERT_EQ(banner->getChildrenCount(), 1);  // the name and the announcement did not load
    engine::Node* hero = banner->getChildren()[0];
    EXPECT_EQ(hero->getPosition(), Point(150, 25));
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // 0.6 s is past the 0.5 s given for the slide, so the hero has come from x 150 to 0. Ten more
    // steps make 1.6 s, beyond 0.5 + 1.0, and by then the banner has removed itself.
    for (int i = 0; i < 6; ++i) scheduler->update(0.1f);
    EXPECT_NEAR(hero->getPosition().x, 0, 0.01);
    EXPECT_EQ(layer->getChildrenCount(), 1);
    for (int i = 0; i < 10; ++i) scheduler->update(0.1f);
    EXPECT_EQ(layer->getChildrenCount(), 0);
    layer->onExit();
}

}  // namespace

namespace {

TEST_F(SceneObjectTest, ANewSkinKeepsTheFeetOnTheLocatedPoint) {
    Body* body = makeBody();
    body->locateToPoint(Point(40, 50));
    // The bar is made before the skin changes, so that the test can see it moved to the new head
    // point.
    body->updateSceneObjectHPUI(500, 1000);
    body->changeAnimSkin(8);
    // warrior_8's stand_b has its feet at (2, 14) and its head 10 pixels higher.
    EXPECT_EQ(body->getGravityPoint(true), Point(40, 50));
    EXPECT_EQ(body->getHeadPoint(true), Point(40, 60));
    const Point head = body->getObjectAnimation()->getPointByName(SceneObject::kHeadPoint);
    EXPECT_EQ(body->getHPUI()->getPosition().y, head.y);
    body->changeAnimSkin(99);  // no such file: the skin stays
    EXPECT_EQ(body->getHeadPoint(true), Point(40, 60));
}

}  // namespace

namespace {

// Keeps the alpha and blend function of every quad it is given.
class RecordingRenderer : public engine::NullRenderer {
public:
    // The base call keeps the quad count working. The blend function belongs to the whole call, so
    // it is repeated for each quad and both lists keep the same length and order. The bottom left
    // corner stands for the whole quad's alpha.
    void drawQuads(const engine::DrawState& state, const engine::Quad* quads,
                   std::size_t count) override {
        NullRenderer::drawQuads(state, quads, count);
        for (std::size_t i = 0; i < count; ++i) {
            alphas.push_back(quads[i].bl.color.a);
            additive.push_back(state.blend == engine::BlendFunc(engine::BlendFunc::kSrcAlpha,
                                                                engine::BlendFunc::kOne));
        }
    }
    std::vector<int> alphas;
    std::vector<bool> additive;
};

TEST_F(SceneObjectTest, TheTrailIsDrawnNewestFirstFadingBy50Additively) {
    Body* body = makeBody();
    body->setVisitAfterimage(true);
    engine::NullRenderer warmUp;
    // Twenty-five draws fill the trail with five records. They go to another renderer, so the
    // recording one sees just the 26th draw, which takes no new record.
    for (int draw = 0; draw < 25; ++draw) {
        body->visit(&warmUp, engine::AffineTransform::identity());
    }
    RecordingRenderer renderer;
    body->visit(&renderer, engine::AffineTransform::identity());
    // Five records (newest 255 down to 55), then the body itself, plain and opaque.
    EXPECT_EQ(renderer.alphas, (std::vector<int>{255, 205, 155, 105, 55, 255}));
    EXPECT_EQ(renderer.additive, (std::vector<bool>{true, true, true, true, true, false}));
    // The frame sprite is back as it was.
    nak2000::NAK_AnimSprite* sprite = body->getObjectAnimation()->getCurrentSprite();
    EXPECT_EQ(sprite->getOpacity(), 255);
    // The body has stood still throughout, so the point kept in a record is also the place the
    // sprite must return to after the trail is drawn.
    EXPECT_EQ(sprite->getPosition(), body->getAfterimages().back().localPoint);
}

}  // namespace
